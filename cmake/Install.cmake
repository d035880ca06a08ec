# Install rules and the Debian package: the executable, the cursor picture in the game's data folder, the
# desktop entry (which starts the game in that folder), the icons, the AppStream metainfo and a man page.
include(GNUInstallDirs)

set(QV_HOMEPAGE_URL "https://quorvane.org" CACHE STRING "Project site; the metainfo's screenshots live under img/")
set(QV_MAINTAINER "Quorvane team <team@quorvane.org>" CACHE STRING "Maintainer of the Debian package")

include(cmake/Version.cmake)

set(_dist ${PROJECT_SOURCE_DIR}/dist)
set(_out ${CMAKE_BINARY_DIR}/dist)
set(QV_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/quorvane)
# The folders the install makes are 0755 whatever the umask of whoever installs or packages (0002 gave the
# package group-writable folders).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                               WORLD_READ WORLD_EXECUTE)

configure_file(${_dist}/quorvane.metainfo.xml.in ${_out}/${QV_APP_ID}.metainfo.xml @ONLY)
configure_file(${_dist}/quorvane.6 ${_out}/quorvane.6 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
# Compressed as Debian's policy has it (-n: no name or time stamp, so every build makes the same bytes).
foreach(_f quorvane.6 changelog)
  set(_src ${_out}/${_f})
  if(_f STREQUAL "changelog")
    set(_src ${_dist}/changelog)
  endif()
  add_custom_command(OUTPUT ${_out}/${_f}.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${_src} > ${_out}/${_f}.gz
    DEPENDS ${_src} VERBATIM)
  list(APPEND _qv_gz ${_out}/${_f}.gz)
endforeach()
add_custom_target(qv_dist ALL DEPENDS ${_qv_gz})

option(QV_INSTALL_STRIPPED "Install the executable stripped as Debian strips it (scripts/package)" OFF)
install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(QV_INSTALL_STRIPPED)
  # What dh_strip does: no symbols or debug info, and no compiler notes (.comment, .note).
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvane\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(FILES ${CMAKE_BINARY_DIR}/test.bmp DESTINATION ${QV_DATA_SUBDIR})
foreach(_size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/assets/gen/icon-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${QV_APP_ID}.png)
endforeach()
install(FILES ${_out}/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_out}/quorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_dist}/copyright ${_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)

# The desktop entry names the executable and the data folder by absolute path, so it is written when the
# prefix is known: at install time (cmake --install --prefix, or the package's /usr).
install(CODE "
  set(QV_INSTALL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(QV_INSTALL_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${QV_DATA_SUBDIR}\")
  set(QV_APP_ID \"${QV_APP_ID}\")
  configure_file(\"${_dist}/quorvane.desktop.in\" \"${_out}/${QV_APP_ID}.desktop\" @ONLY)
")
install(FILES ${_out}/${QV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The Debian package: scripts/package builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${QV_VERSION})
set(CPACK_PACKAGE_CONTACT "${QV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QV_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action game about one well-timed punch")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Run, jump and punch the figure near the end of the stage: the stage counts
as cleared only if the punch lands while the clock reads 00:10.000 to
00:10.983. Too early or too late, or a fall off the stage, and the run fails.")
# The libraries from what the executable links; the other packages from dist/runtime-packages, which
# scripts/setup reads too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_dist}/runtime-packages)
file(STRINGS ${_dist}/runtime-packages _relations REGEX "^[^#]")
set(_qv_Depends)
set(_qv_Recommends)
foreach(_line IN LISTS _relations)
  if(NOT _line MATCHES "^(Depends|Recommends): +([^ ].*)$")
    message(FATAL_ERROR "dist/runtime-packages: not a Depends or Recommends line: ${_line}")
  endif()
  list(APPEND _qv_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
list(JOIN _qv_Depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN _qv_Recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package installs to the configured prefix, /usr for scripts/package. It is installed under DESTDIR with
# that prefix, so the desktop entry names the real folders, not CPack's staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

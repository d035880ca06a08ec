# The Windows download: quorvane-<version>-win64.zip with the stripped executable, the cursor picture, a
# short README and the licence notice, built by the target qv_zip (scripts/package --windows). The zip is CMake's own (libarchive),
# so the cross build needs no archiver of its own.
include(cmake/Version.cmake)

set(QV_ZIP ${CMAKE_BINARY_DIR}/quorvane-${QV_VERSION}-win64.zip)
set(_stage ${CMAKE_BINARY_DIR}/zip)
# Notepad before Windows 10 1809 shows a text with bare line feeds as one line.
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/README.txt.in ${CMAKE_BINARY_DIR}/zip-readme/README.txt
  @ONLY NEWLINE_STYLE CRLF)
# The licence notice, the same as the Debian package's copyright file.
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/zip-readme/COPYRIGHT.txt @ONLY
  NEWLINE_STYLE CRLF)

add_custom_command(OUTPUT ${QV_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage} ${QV_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}
  # No symbols or debug info: a player has no use for them, and they are most of an unstripped build.
  COMMAND ${CMAKE_STRIP} --strip-all -o ${_stage}/quorvane.exe $<TARGET_FILE:quorvane>
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/test.bmp ${CMAKE_BINARY_DIR}/zip-readme/README.txt
          ${CMAKE_BINARY_DIR}/zip-readme/COPYRIGHT.txt ${_stage}
  # The files at the top of the zip: Windows' "Extract all" makes the folder itself.
  COMMAND ${CMAKE_COMMAND} -E chdir ${_stage} ${CMAKE_COMMAND} -E tar cf ${QV_ZIP} --format=zip
          quorvane.exe test.bmp README.txt COPYRIGHT.txt
  DEPENDS quorvane ${CMAKE_BINARY_DIR}/test.bmp ${CMAKE_BINARY_DIR}/zip-readme/README.txt
          ${CMAKE_BINARY_DIR}/zip-readme/COPYRIGHT.txt
  COMMENT "Packing ${QV_ZIP}"
  VERBATIM)
add_custom_target(qv_zip DEPENDS ${QV_ZIP})

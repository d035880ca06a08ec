# package_relations_check.cmake -- cmake -DCONFIG=CPackConfig.cmake -DLIST=dist/runtime-packages -P this: the
# Debian package depends on and recommends every package of the list that scripts/setup's play set installs,
# alternatives and all, and nothing else besides the libraries, which dpkg-shlibdeps adds when it is built.
include(${CONFIG})
file(STRINGS ${LIST} lines REGEX "^[^#]")
set(want_DEPENDS)
set(want_RECOMMENDS)
foreach(line IN LISTS lines)
  if(line MATCHES "^Depends: +(.*)$")
    list(APPEND want_DEPENDS "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Recommends: +(.*)$")
    list(APPEND want_RECOMMENDS "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(relation DEPENDS RECOMMENDS)
  string(REPLACE ", " ";" have "${CPACK_DEBIAN_PACKAGE_${relation}}")
  if(NOT have STREQUAL want_${relation})
    message(FATAL_ERROR "the package's ${relation} is '${CPACK_DEBIAN_PACKAGE_${relation}}'; "
                        "dist/runtime-packages has '${want_${relation}}'")
  endif()
endforeach()
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}; Recommends: ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")

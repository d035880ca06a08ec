# The game's Korean texts are CP949 byte strings. Clang knows no execution character set but UTF-8, so a Clang
# build (the browser's) compiles copies of the game's sources converted to CP949 instead, with the copies'
# folders ahead of the originals on the include path; the bytes of every text are those the other builds have.
function(qv_cp949_copies)
  set(_from ${PROJECT_SOURCE_DIR}/src)
  set(_to ${CMAKE_BINARY_DIR}/cp949/src)
  file(GLOB_RECURSE _files RELATIVE ${_from} CONFIGURE_DEPENDS ${_from}/*.cpp ${_from}/*.h)
  set(_outputs)
  foreach(_file ${_files})
    get_filename_component(_dir ${_to}/${_file} DIRECTORY)
    add_custom_command(OUTPUT ${_to}/${_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
      COMMAND iconv -f UTF-8 -t CP949 -o ${_to}/${_file} ${_from}/${_file}
      DEPENDS ${_from}/${_file}
      VERBATIM)
    list(APPEND _outputs ${_to}/${_file})
  endforeach()
  add_custom_target(qv_cp949_sources DEPENDS ${_outputs})
  foreach(_target ${ARGN})
    get_target_property(_sources ${_target} SOURCES)
    get_target_property(_source_dir ${_target} SOURCE_DIR)
    set(_copied)
    foreach(_src ${_sources})
      if(NOT IS_ABSOLUTE ${_src})
        set(_src ${_source_dir}/${_src})
      endif()
      file(RELATIVE_PATH _rel ${_from} ${_src})
      list(APPEND _copied ${_to}/${_rel})
    endforeach()
    set_target_properties(${_target} PROPERTIES SOURCES "${_copied}")
    get_target_property(_includes ${_target} INCLUDE_DIRECTORIES)
    set(_copied_includes)
    foreach(_inc ${_includes})
      file(RELATIVE_PATH _rel ${_from} ${_inc})
      if(NOT _rel MATCHES "^\\.\\.")
        list(APPEND _copied_includes ${_to}/${_rel})
      endif()
    endforeach()
    target_include_directories(${_target} BEFORE PUBLIC ${_copied_includes})
    # The copies' texts are not UTF-8, which Clang would warn of.
    target_compile_options(${_target} PRIVATE -Wno-invalid-source-encoding)
    add_dependencies(${_target} qv_cp949_sources)
  endforeach()
endfunction()

# FontSubset.cmake -- the page's font: the face that the desktop's rule picks (font_file_fontconfig.cpp, run on
# the build machine as qv_fontfile, so the two cannot drift apart), cut down by fonttools' pyftsubset to the
# glyphs the game draws: printable ASCII (its numbers and texts) and every other character in its sources under
# src/ (its Korean texts). The hinting instructions and the .notdef outline stay: each glyph is the desktop's,
# and a character the subset lacks still draws as the missing-glyph shape.
#
#   QV_PACKED_FONT_PATH                     where the page's packed data holds it (font_file_packed.cpp opens it)
#   qv_font_subset(TARGET name OUTPUT file) builds it into file, with a target of that name

set(QV_PACKED_FONT_PATH "/fonts/korean.ttf")

find_program(QV_PYFTSUBSET pyftsubset)

# The tool that names the font runs here, on the build machine: a cross build makes it a project of its own.
if(CMAKE_CROSSCOMPILING)
  if(NOT TARGET qv_fontfile_host)
    include(ExternalProject)
    ExternalProject_Add(qv_fontfile_host
      SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/fontfile
      BINARY_DIR ${CMAKE_BINARY_DIR}/tools/fontfile-host
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/tools/fontfile-host/qv_fontfile)
  endif()
elseif(NOT TARGET qv_fontfile)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../tools/fontfile ${CMAKE_BINARY_DIR}/tools/fontfile)
endif()

function(qv_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;OUTPUT" "")
  if(NOT ARG_TARGET OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "qv_font_subset(TARGET name OUTPUT file)")
  endif()
  if(NOT QV_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset (Debian's fonttools) subsets the page's font: scripts/setup web installs it")
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(tool ${CMAKE_BINARY_DIR}/tools/fontfile-host/qv_fontfile)
    set(tool_target qv_fontfile_host)
  else()
    set(tool $<TARGET_FILE:qv_fontfile>)
    set(tool_target qv_fontfile)
  endif()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/font_subset_step.cmake)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH checkout)
  file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${checkout}/src/*)
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DFONT_FILE_TOOL=${tool} -DPYFTSUBSET=${QV_PYFTSUBSET}
            -DGAME_SOURCES=${checkout}/src -DOUTPUT=${ARG_OUTPUT} -P ${script}
    DEPENDS ${tool_target} ${script} ${game_sources}
    COMMENT "Subsetting the desktop's font to the glyphs the game draws"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${ARG_OUTPUT})
endfunction()

# font_subset_step.cmake -- the build step of qv_font_subset (FontSubset.cmake), run as cmake -P with
# FONT_FILE_TOOL, PYFTSUBSET, GAME_SOURCES (the game's src/) and OUTPUT.

execute_process(COMMAND ${FONT_FILE_TOOL} OUTPUT_VARIABLE found RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT found MATCHES "^([^\n]+)\n([0-9]+)\n$")
  message(FATAL_ERROR "No font to subset: ${FONT_FILE_TOOL} found none (status ${status})")
endif()
set(font ${CMAKE_MATCH_1})
set(index ${CMAKE_MATCH_2})

# The game's characters beyond ASCII, as the sources spell them (UTF-8): every run of bytes outside printable
# ASCII and the line ends and tabs is whole characters.
file(GLOB_RECURSE sources ${GAME_SOURCES}/*)
set(text "")
foreach(source IN LISTS sources)
  file(READ ${source} content)
  string(REGEX MATCHALL "[^\t\r\n -~]+" runs "${content}")
  string(APPEND text ${runs})
endforeach()
if(text STREQUAL "")
  message(FATAL_ERROR "No text beyond ASCII in ${GAME_SOURCES}: the game's Korean texts are missing")
endif()
set(text_file ${OUTPUT}.chars)
file(WRITE ${text_file} "${text}")

# Hinting kept (the default, said here because the glyphs depend on it), the .notdef outline too.
execute_process(
  COMMAND ${PYFTSUBSET} ${font} --font-number=${index} --unicodes=U+0020-007E --text-file=${text_file}
          --hinting --notdef-glyph --notdef-outline --output-file=${OUTPUT}.part
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pyftsubset failed on ${font} (status ${status})")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})

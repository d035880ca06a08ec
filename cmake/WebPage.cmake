# The page: quorvane.js, quorvane.wasm and quorvane.data (the files the game opens: the cursor picture, and the
# font cut down to the glyphs the game draws), and dist/web/index.html beside them. `cmake --install` puts the
# four into one folder (scripts/package --web).
#
# The game's loop never returns: Asyncify lets the message pump hand the browser its turn in the middle of it.
# Only the pump's two waits unwind the stack, and no function pointer lies on the way to them, so indirect calls
# are left uninstrumented (a smaller, faster program).
#
# A Win32 program tells a resource's number from its name by the pointer's value (IS_INTRESOURCE: below 65536), as
# the system never maps the lowest 64 KB. WebAssembly's memory starts at 0, so the program's data starts at 64 KB:
# no string the program holds can pass for a number.
include(${CMAKE_CURRENT_LIST_DIR}/FontSubset.cmake)
target_link_options(quorvane PRIVATE
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT "-sASYNCIFY_IMPORTS=[qv_web_next_frame,qv_web_wait]"
  -sENVIRONMENT=web -sGLOBAL_BASE=65536 -sINITIAL_MEMORY=33554432 -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sFORCE_FILESYSTEM
  "-sEXPORTED_RUNTIME_METHODS=[FS,ENV,addRunDependency,removeRunDependency]"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/test.bmp@/test.bmp"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/packed/korean.ttf@${QV_PACKED_FONT_PATH}")
qv_font_subset(TARGET qv_page_font OUTPUT ${CMAKE_BINARY_DIR}/packed/korean.ttf)
add_dependencies(quorvane qv_assets qv_page_font)
# The packed files are taken in at the link.
set_property(TARGET quorvane APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/test.bmp
                                                          ${CMAKE_BINARY_DIR}/packed/korean.ttf)
set_target_properties(quorvane PROPERTIES SUFFIX ".js")
install(FILES ${PROJECT_SOURCE_DIR}/dist/web/index.html ${CMAKE_BINARY_DIR}/quorvane.js
              ${CMAKE_BINARY_DIR}/quorvane.wasm ${CMAKE_BINARY_DIR}/quorvane.data
        DESTINATION .)

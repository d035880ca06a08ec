# The browser build with Debian's emscripten, through its own toolchain file. Its linker runs JavaScript tools
# that need node's Debian module path (acorn), which a node from elsewhere does not search: it is given to the
# configure step's checks and to every link.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# WebFreetype.cmake -- FreeType for the browser build: a static library compiled from Debian's source of the
# system's own libfreetype6, which `scripts/setup web` fetched and unpacked with Debian's patches applied, so that
# the page's glyphs are the desktop's. Gives qv_freetype (the library with its FT_FREETYPE_H include folders).
# Downloads nothing.
#
# What decides a one-bit glyph of a TrueType face is the source's own ftoption.h as Debian patched it (the
# bytecode interpreter, its default version), which FreeType's build reads as it is; that is why its own CMake
# project is built here rather than a list of our own. The compression and shaping libraries that Debian links
# are left out: a bare .ttf needs none of them, and the browser has none to find.

if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_qv_web_cache "$ENV{XDG_CACHE_HOME}/quorvane/web")
else()
  set(_qv_web_cache "$ENV{HOME}/.cache/quorvane/web")
endif()
set(QV_FREETYPE_SOURCE "${_qv_web_cache}/freetype-source" CACHE PATH
    "Debian's FreeType source, unpacked (scripts/setup web puts it in the cache folder)")

if(NOT EXISTS "${QV_FREETYPE_SOURCE}/CMakeLists.txt" OR
   NOT EXISTS "${QV_FREETYPE_SOURCE}/include/freetype/config/ftoption.h")
  message(FATAL_ERROR
    "No FreeType source in ${QV_FREETYPE_SOURCE}. The browser build compiles Debian's source of the system's "
    "libfreetype6, which `scripts/setup web` fetches into that folder (with XDG_CACHE_HOME as this configure "
    "has it); or set QV_FREETYPE_SOURCE to an unpacked one.")
endif()

foreach(_qv_dependency ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${_qv_dependency} ON CACHE BOOL "The browser build's FreeType links no ${_qv_dependency}" FORCE)
endforeach()
set(SKIP_INSTALL_ALL ON)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory("${QV_FREETYPE_SOURCE}" "${CMAKE_BINARY_DIR}/freetype" EXCLUDE_FROM_ALL SYSTEM)
add_library(qv_freetype ALIAS freetype)

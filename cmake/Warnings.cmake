# Warnings on, and clean: every target of ours calls qv_warnings. scripts/test builds with QV_WERROR, so a new
# warning fails it; an ordinary build leaves it off, so a newer compiler's new warnings never stop a player.
option(QV_WERROR "Treat the compiler's warnings in our targets as errors" OFF)

function(qv_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${QV_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter
                                             $<$<BOOL:${QV_WERROR}>:-Werror>)
  endif()
endfunction()

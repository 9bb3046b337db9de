# Warnings apply to our own targets only; library headers come in as system includes.
function(tenfold_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(TENFOLD_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# tenfold_library(NAME SOURCES ... DEPS ... PRIVATE_DEPS ...)
function(tenfold_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    tenfold_warnings(${name})
    tenfold_use_pch(${name} tenfold_std_pch)
endfunction()

# tenfold_minigame(NAME SOURCES ... DEPS ...): a minigame's library, which the game links
# along with every other minigame the build has; its record goes in app/game_content.cpp.
function(tenfold_minigame name)
    tenfold_library(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TENFOLD_MINIGAMES ${name})
endfunction()

# Precompiled headers (GCC) for the unoptimised (sanitizer) build. The standard library's
# headers take longer to parse than most of our files take to compile, and GoogleTest's as
# long again in every test file. Each set is built once a build and reused by every target;
# only outside headers go in, so editing our own never rebuilds them.
# Optimised builds go without: GCC 12's false -Warray-bounds and -Wrestrict on strings move
# to other files once the headers come precompiled, and warnings are errors in CI. ccache
# caches no file built on a precompiled header (short of its sloppiness settings), so a
# build through a compiler launcher goes without too.
option(TENFOLD_PCH "Precompile the standard library's and GoogleTest's headers (GCC, Debug)" ON)
set(TENFOLD_PCH_ON OFF)
if(TENFOLD_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(TENFOLD_PCH_ON ON)
endif()

set(TENFOLD_STD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <random> <set> <span> <string> <string_view> <typeindex> <unordered_map>
    <variant> <vector>)

# tenfold_pch(NAME HEADERS ... [LINKS ...]): a target that only builds a precompiled header,
# with the flags of our own targets.
function(tenfold_pch name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    if(NOT TENFOLD_PCH_ON)
        return()
    endif()
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    tenfold_warnings(${name})
endfunction()

# tenfold_use_pch(TARGET FROM): TARGET's files start from FROM's precompiled header.
function(tenfold_use_pch target from)
    if(TENFOLD_PCH_ON)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

tenfold_pch(tenfold_std_pch HEADERS ${TENFOLD_STD_HEADERS})

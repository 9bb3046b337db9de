# The test programs' own: the standard headers and GoogleTest's.
tenfold_pch(tenfold_test_pch HEADERS ${TENFOLD_STD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
    LINKS GTest::gtest GTest::gmock)
if(TENFOLD_SANITIZE AND TARGET tenfold_test_pch)
    target_compile_definitions(tenfold_test_pch PRIVATE TENFOLD_SANITIZED=1)
endif()

# tenfold_test(NAME SOURCES ... DEPS ...): one GoogleTest target per area, discovered by CTest.
function(tenfold_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    tenfold_warnings(${name})
    if(TENFOLD_SANITIZE)
        target_compile_definitions(${name} PRIVATE TENFOLD_SANITIZED=1)
    endif()
    tenfold_use_pch(${name} tenfold_test_pch)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    # gtest_discover_tests flattens a list-valued ENVIRONMENT into one variable and stray
    # properties, so the environment is set on the discovered tests afterwards.
    set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${env_file}"
        "if(DEFINED ${name}_TESTS)\n"
        "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT "
        "[==[SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;TENFOLD_BIN_DIR=${PROJECT_BINARY_DIR}]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()

# Every library comes from Debian's archive (scripts/install-deps). Optional ones are
# found here once so that each folder only links the imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG QUIET)
find_package(glm CONFIG QUIET)

# Bullet's own BulletConfig.cmake is broken on Debian: go through pkg-config.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
    find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
    add_library(Recast::${lib} UNKNOWN IMPORTED)
    set_target_properties(Recast::${lib} PROPERTIES
        IMPORTED_LOCATION ${RECAST_${lib}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

find_package(SDL2 CONFIG QUIET)
find_package(SDL2_ttf CONFIG QUIET)
# Debian's precompiled stb (PNG writing for screenshots): link -lstb, no _IMPLEMENTATION define.
pkg_check_modules(STB QUIET IMPORTED_TARGET stb)

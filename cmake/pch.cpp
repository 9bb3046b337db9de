// Each precompiled header of precompiled.cmake is built beside this empty file.

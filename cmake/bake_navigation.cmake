# Bakes the navigation meshes of the game's own scenes into OUT, beside the executable, so a
# player's first visit to a level loads its mesh instead of building it. A ten-level autoplay
# plays every minigame once and leaves each mesh in its data folder.
# cmake -DTENFOLD=<the executable> -DOUT=<folder> -P bake_navigation.cmake
set(work "${OUT}.baking")
# The run must build every mesh itself, not find last build's.
file(REMOVE_RECURSE "${OUT}" "${work}")
execute_process(
    COMMAND "${TENFOLD}" --headless --seed 1 --autoplay win --levels 10 --data "${work}"
    RESULT_VARIABLE result
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "baking the navigation meshes: tenfold ended with ${result}\n${errors}")
endif()
file(GLOB meshes "${work}/navmesh/navmesh-*.bin")
if(NOT meshes)
    message(FATAL_ERROR "baking the navigation meshes: the run built none")
endif()
file(MAKE_DIRECTORY "${OUT}")
file(COPY ${meshes} DESTINATION "${OUT}")
file(REMOVE_RECURSE "${work}")

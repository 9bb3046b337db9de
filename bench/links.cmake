# Libraries each benchmark program links, by program name. One line per program.
set(BENCH_LINKS_bench_core engine_scene)
set(BENCH_LINKS_bench_nav engine_nav Recast::Recast Recast::Detour Recast::DetourCrowd)
set(BENCH_LINKS_bench_store engine_store SQLite::SQLite3)
set(BENCH_LINKS_bench_anim engine_anim)
set(BENCH_LINKS_bench_tween engine_tween)
set(BENCH_LINKS_bench_ui engine_ui)
set(BENCH_LINKS_bench_physics engine_physics PkgConfig::BULLET)
set(BENCH_LINKS_bench_startup tenfold_runner)

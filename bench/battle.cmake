# Headless battles: battle_run fights one battle and prints how it went; bench_battle measures the
# battle's frames per second (the step and the drawing pass on a null canvas).
if(TARGET zt_combat)
  add_executable(battle_run ${CMAKE_CURRENT_LIST_DIR}/battle_run.cpp)
  target_link_libraries(battle_run PRIVATE zt_combat)

  add_executable(bench_battle ${CMAKE_CURRENT_LIST_DIR}/bench_battle.cpp)
  target_link_libraries(bench_battle PRIVATE zt_combat)
  target_compile_definitions(bench_battle PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()
# The heaviest frame of a battle as the game shows it: the real canvas, text and a gamma ramp.
if(TARGET zt_combat)
  add_executable(bench_battle_frame ${CMAKE_CURRENT_LIST_DIR}/bench_battle_frame.cpp)
  target_link_libraries(bench_battle_frame PRIVATE zt_combat)
  target_compile_definitions(bench_battle_frame PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()
# The all-pairs tournament of the offered classes, computer-flown, on up to four threads: the win table,
# the shares of pairings won and the frames per battle.
if(TARGET zt_combat)
  find_package(Threads REQUIRED)
  add_executable(bench_tournament ${CMAKE_CURRENT_LIST_DIR}/bench_tournament.cpp)
  target_link_libraries(bench_tournament PRIVATE zt_combat Threads::Threads)
  target_compile_definitions(bench_tournament PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()

# Start-up: the main form's creation and display initialisation with the default game folder, up to
# the first presented frame.
if(TARGET zt_shell)
  add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
  target_link_libraries(bench_startup PRIVATE zt_shell)
  target_compile_definitions(bench_startup PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()

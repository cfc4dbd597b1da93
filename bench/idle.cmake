# The real game idle on its main menu under Xvfb (no GPU): share of a core, peak memory, launch to the
# first presented frame, at two screen sizes. Needs Xvfb at run time and XTest to leave the intro.
find_package(X11)
if(TARGET Vaskaran AND X11_FOUND AND X11_XTest_FOUND)
  add_library(bench_idle_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/bench_idle_probe.cpp)
  target_link_libraries(bench_idle_probe PRIVATE ${CMAKE_DL_LIBS})
  add_executable(bench_idle ${CMAKE_CURRENT_LIST_DIR}/bench_idle.cpp ${CMAKE_CURRENT_LIST_DIR}/IdleProcess.cpp)
  target_link_libraries(bench_idle PRIVATE X11::X11 X11::Xtst)
  target_compile_definitions(bench_idle PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}"
                                                ZT_BENCH_PROBE="$<TARGET_FILE:bench_idle_probe>")
  add_dependencies(bench_idle Vaskaran bench_idle_probe)
endif()

# The present path: the gamma ramp pass, the headless display and the SDL display with a ramp.
add_executable(bench_present ${CMAKE_CURRENT_LIST_DIR}/bench_present.cpp)
target_link_libraries(bench_present PRIVATE zt_platform)

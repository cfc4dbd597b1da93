# The frame drawing benchmark: a battle-like scene drawn into the 800 x 600 back surface.
add_executable(bench_draw ${CMAKE_CURRENT_LIST_DIR}/bench_draw.cpp)
target_link_libraries(bench_draw PRIVATE zt_platform)
target_compile_definitions(bench_draw PRIVATE ZT_BENCH_FONT_DIR="${ZT_GAME_DIR}/fonts")

# The campaign frame: the star map with its three overlays, the side panel and the star-system window of
# a location with nine planets and nine fleets, on the real canvas with the default game folder's pictures
# and fonts.
if(TARGET zt_campaign AND TARGET zt_test_support)
  add_executable(bench_campaign_frame ${CMAKE_CURRENT_LIST_DIR}/bench_campaign_frame.cpp)
  target_link_libraries(bench_campaign_frame PRIVATE zt_campaign zt_test_support)
  target_compile_definitions(bench_campaign_frame PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()

# The campaign step: the tutorial with 50 extra patrol fleets at speed 10, the frame's work before drawing.
if(TARGET zt_campaign AND TARGET zt_test_support)
  add_executable(bench_campaign_step ${CMAKE_CURRENT_LIST_DIR}/bench_campaign_step.cpp)
  target_link_libraries(bench_campaign_step PRIVATE zt_campaign zt_test_support)
  target_compile_definitions(bench_campaign_step PRIVATE ZT_BENCH_GAME_DIR="${ZT_GAME_DIR}")
endif()

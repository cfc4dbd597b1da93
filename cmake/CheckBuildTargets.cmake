# What the play and test commands build: the play command's target makes the programs and the game
# folder and no test executable; the test command's (everything) makes the tests too.
#   cmake -DZT_BUILD_DIR=<build> -DZT_NINJA=<ninja> -P cmake/CheckBuildTargets.cmake
# Each row: target; a pattern its commands must contain; a pattern they must not contain ("" for none).
cmake_minimum_required(VERSION 3.25)
set(rows
    "zt_play|game/Vaskaran|tests/[a-z]+/[a-z]+_tests"
    "zt_play|game/Options|gtest"
    "zt_play|artgen|bench_"
    "zt_play|GameData.cmake|shell_tests"
    "all|shell_tests|"
    "all|core_tests|")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 target)
  list(GET fields 1 needed)
  list(GET fields 2 refused)
  execute_process(COMMAND ${ZT_NINJA} -C ${ZT_BUILD_DIR} -t commands ${target}
                  OUTPUT_VARIABLE commands RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ninja cannot list the commands of ${target}")
  endif()
  if(NOT commands MATCHES "${needed}")
    message(FATAL_ERROR "${target} does not build ${needed}")
  endif()
  # CMake's if() evaluates every operand, and an empty pattern does not compile.
  if(NOT refused STREQUAL "")
    if(commands MATCHES "${refused}")
      message(FATAL_ERROR "${target} builds what it should not: ${refused}")
    endif()
  endif()
endforeach()
message(STATUS "play and test targets as expected")

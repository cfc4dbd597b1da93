# Lays the shipped text data into a game folder:
#   cmake -DZT_DATA_SOURCE=<gamedata folder> -DZT_GAME_DIR=<game folder> -P cmake/GameData.cmake
# Shipped data is copied when it differs. The player's files ("config.ini", the saves index and what
# the slot folders hold, the screenshots) are written only where they are missing: a rebuild never
# replaces a setting or a save. The slot folders that the shipped index lists are made (the game never
# creates them), and so are saves/ and screenshots/.
cmake_minimum_required(VERSION 3.25)
foreach(var ZT_DATA_SOURCE ZT_GAME_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GameData.cmake needs -D${var}=...")
  endif()
endforeach()

set(ZT_PLAYER_FILES "^(config\\.ini|saves/.*|screenshots/.*)$")

file(GLOB_RECURSE files RELATIVE ${ZT_DATA_SOURCE} ${ZT_DATA_SOURCE}/*)
list(REMOVE_ITEM files CMakeLists.txt)
foreach(rel IN LISTS files)
  set(src ${ZT_DATA_SOURCE}/${rel})
  set(dst ${ZT_GAME_DIR}/${rel})
  get_filename_component(dir ${dst} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  if(rel MATCHES "${ZT_PLAYER_FILES}")
    if(NOT EXISTS ${dst})
      file(COPY_FILE ${src} ${dst})
    endif()
  else()
    file(COPY_FILE ${src} ${dst} ONLY_IF_DIFFERENT)
  endif()
endforeach()

set(folders ${ZT_GAME_DIR}/saves ${ZT_GAME_DIR}/screenshots)
file(STRINGS ${ZT_DATA_SOURCE}/saves/saves.kvl sections REGEX "^\\[SAVE[0-9]+\\]")
foreach(section IN LISTS sections)
  string(REGEX REPLACE "^\\[SAVE([0-9]+)\\].*" "save\\1" slot "${section}")
  list(APPEND folders ${ZT_GAME_DIR}/saves/${slot})
endforeach()
file(MAKE_DIRECTORY ${folders})

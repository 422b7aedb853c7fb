# The sounds are synthesised at build time; the heroes' table says which voices there are.
set(sounds_tool ${PROJECT_SOURCE_DIR}/tools/codegen/sounds.py)
add_custom_command(
  OUTPUT sounds.stamp
  COMMAND Python3::Interpreter -B ${sounds_tool} ${PROJECT_SOURCE_DIR}/data ${ASSETS_DIR}/sound
  COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
  DEPENDS ${sounds_tool} ${PROJECT_SOURCE_DIR}/tools/codegen/table_files.py
          ${PROJECT_SOURCE_DIR}/data/Stc/Table/static_npc.tbl
  COMMENT "Synthesising the sounds")
add_custom_target(sounds ALL DEPENDS sounds.stamp)

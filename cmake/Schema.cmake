# The analytics batch schema becomes "analytics/logger/batch/batch_generated.h".
find_program(FLATC flatc REQUIRED)
set(schema ${PROJECT_SOURCE_DIR}/src/analytics/logger/batch/batch.fbs)
set(schema_folder ${CMAKE_BINARY_DIR}/generated/analytics/logger/batch)
add_custom_command(OUTPUT ${schema_folder}/batch_generated.h
  COMMAND ${FLATC} --cpp --scoped-enums --reflect-names --no-warnings -o ${schema_folder} ${schema}
  DEPENDS ${schema})
add_custom_target(batch_schema DEPENDS ${schema_folder}/batch_generated.h)
add_dependencies(quillory_game batch_schema)

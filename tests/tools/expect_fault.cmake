# Runs the level checker on a language with one fault, which it must list and end in failure.
execute_process(COMMAND ${TOOL} check ${FOLDER} RESULT_VARIABLE code OUTPUT_VARIABLE listing ERROR_QUIET)
if(code EQUAL 0 OR NOT listing MATCHES "straight apostrophe")
  message(FATAL_ERROR "The checker ended with ${code} on a faulty grid:\n${listing}")
endif()

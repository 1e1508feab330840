# Runs `duelpitch --boot` and checks its exit code and that its progress lines come in order (log lines may
# come between them).
execute_process(COMMAND ${PROGRAM} --boot RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "duelpitch --boot ended with ${result}: ${output}${errors}")
endif()
set(expected "essentials loaded\n.*logged in as [0-9a-f-]+\nload succeeded \\(server stack fixture-stack\\)\n.*stopped at InitializeGame\n")
if(NOT output MATCHES "${expected}")
  message(FATAL_ERROR "the progress lines are missing or out of order: ${output}")
endif()

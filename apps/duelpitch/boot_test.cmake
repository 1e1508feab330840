# string(JSON) and empty list elements kept.
cmake_minimum_required(VERSION 3.19)
include(${CMAKE_CURRENT_LIST_DIR}/log_faults.cmake)

# Runs `duelpitch --boot` and checks its exit code, that its progress lines come in order on standard error and
# that standard output holds only JSON log lines.
execute_process(COMMAND ${PROGRAM} --boot RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "duelpitch --boot ended with ${result}: ${output}${errors}")
endif()
set(expected "^essentials loaded\nlogged in as [0-9a-f-]+\nload succeeded \\(server stack fixture-stack\\)\nmain menu shown\n$")
if(NOT errors MATCHES "${expected}")
  message(FATAL_ERROR "the progress lines are missing or out of order: ${errors}")
endif()
string(REGEX REPLACE "(^|\n)\\{[^\n]*" "" non_json "${output}")
string(STRIP "${non_json}" non_json)
if(NOT non_json STREQUAL "")
  message(FATAL_ERROR "standard output holds more than JSON log lines: ${non_json}")
endif()
# The built-in remote-config and customer-support settings carry no credentials: expected, so no error line of theirs.
if(output MATCHES "\"level\":\"(Error|Fatal)\"[^\n]*(RemoteConfigData|CustomerSupportData)"
   OR output MATCHES "(RemoteConfigData|CustomerSupportData)[^\n]*\"level\":\"(Error|Fatal)\"")
  message(FATAL_ERROR "a missing settings asset is logged as an error: ${output}")
endif()
# No Error or Fatal line beyond the expected offline ones.
check_log_faults("${output}")
# Every part of the login's wiring is built: a part left out logs "InitializeGame left out <part>".
string(REGEX MATCHALL "InitializeGame left out [^\"]*" left_out "${output}")
if(left_out)
  message(FATAL_ERROR "the login's wiring left parts out: ${left_out}")
endif()

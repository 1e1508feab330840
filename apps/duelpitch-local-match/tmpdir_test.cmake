# Runs `duelpitch-local-match` under each kind of TMPDIR (cmake/tmpdir_cases.cmake) with a --logs folder that is a
# file: unset and empty TMPDIR pass the check and reach the refusal of --logs (64); the others end the run before
# anything starts (78), saying the run's logs could not be kept there.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tmpdir_cases.cmake)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/local-match-tmpdir-test")
file(MAKE_DIRECTORY "${scratch}")
dp_check_tmpdir(PROGRAM ${PROGRAM} ARGUMENTS --logs ${scratch}/tmpdir-file SCRATCH ${scratch}
  USABLE_CODE 64 USABLE_LINE "--logs ${scratch}/tmpdir-file is not a folder" REFUSED_CODE 78
  NOT_STARTED "logs in|strings tables|--logs")
# Without --logs the run's own logs would have gone there: the line says so, and no "logs in" line claims them.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=/proc ${PROGRAM} RESULT_VARIABLE code OUTPUT_VARIABLE output
  ERROR_VARIABLE output TIMEOUT 60)
if(NOT code EQUAL 78 OR NOT output MATCHES "^TMPDIR=/proc cannot be written: the run's logs could not be kept there\n$")
  message(SEND_ERROR "TMPDIR=/proc without --logs: expected 78 and the line alone, got ${code}: ${output}")
endif()
file(REMOVE_RECURSE "${scratch}")

# Runs `duelpitch` with --help and with bad command lines, and --join to a port where nothing listens: each case's
# exit code and the line it must print (standard output and standard error together).
set(join_ids "--match m1 --player a --team-a a --team-b b")
set(cases
  "--help|0|usage: duelpitch"
  "-h|0|--join HOST:PORT"
  "--bogus|64|unknown option --bogus"
  "--bogus 1|64|unknown option --bogus"
  "--boot --bogus|64|unknown option --bogus"
  "--boot --join 127.0.0.1:1|64|--boot takes no other option, not --join"
  "--join|64|missing value after --join"
  "--join 127.0.0.1|64|--join takes HOST:PORT, not 127.0.0.1"
  "--join 127.0.0.1:1|64|--join needs --match"
  "--join 127.0.0.1:1 ${join_ids}|1|nothing answered at 127.0.0.1:1")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 shown)
  list(GET fields 1 expected_code)
  list(GET fields 2 expected_line)
  separate_arguments(arguments UNIX_COMMAND "${shown}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DUELPITCH_ACCESS_TOKEN=token-a ${PROGRAM} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
  string(FIND "${output}" "${expected_line}" found)
  if(NOT code STREQUAL expected_code OR found EQUAL -1)
    message(SEND_ERROR "duelpitch ${shown}: expected ${expected_code} and \"${expected_line}\", got ${code}: ${output}")
  endif()
endforeach()

# Runs `duelpitch` with --help and with bad command lines, --join to a port where nothing listens, and --replay of a
# missing file, a folder, a file every read of which fails, a device, a FIFO nobody writes and a damaged one: each
# case's exit code and the line it must print (standard output and standard error together).
set(join_ids "--match m1 --player a --team-a a --team-b b")
set(damaged "${CMAKE_CURRENT_BINARY_DIR}/options-test-damaged.vrp")
file(WRITE "${damaged}" "not a replay")
# A FIFO nobody writes: opening it would wait for a writer for ever.
set(fifo "${CMAKE_CURRENT_BINARY_DIR}/options-test-fifo.vrp")
file(REMOVE "${fifo}")
execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo ${fifo} failed: ${made}")
endif()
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
  "--join 127.0.0.1:1 ${join_ids} --connect-timeout 0|64|--connect-timeout takes milliseconds from 1 to 600000"
  "--boot --connect-timeout 300|64|--boot takes no other option, not --connect-timeout"
  "--join 127.0.0.1:1 ${join_ids} --connect-timeout 300|1|nothing answered at 127.0.0.1:1"
  "--server|64|missing value after --server"
  "--server 127.0.0.1|64|--server takes HOST:PORT, not 127.0.0.1"
  "--server 127.0.0.1:1 --boot|64|--server takes no other option"
  "--play|64|--play goes with --server"
  "--play-tournament|64|--play-tournament goes with --server"
  "--server 127.0.0.1:1 --play --play-friendly|64|--play, --play-tournament, --play-friendly, --accept-friendly and --refuse-friendly go one at a time"
  "--accept-friendly|64|--accept-friendly goes with --server"
  "--server 127.0.0.1:1 --match m1|64|--server takes no other option but --player"
  "--replay|64|missing value after --replay"
  "--replay x.vrp --boot|64|--replay takes no other option, not --boot"
  "--replay x.vrp --match m1|64|--replay takes no other option, not --match"
  "--replay ${CMAKE_CURRENT_BINARY_DIR}/missing.vrp|1|cannot read the replay file: "
  "--replay ${CMAKE_CURRENT_BINARY_DIR}|1|is a folder"
  "--replay /proc/self/mem|1|/proc/self/mem cannot be read"
  "--replay /dev/zero|1|/dev/zero is not a regular file"
  "--replay ${fifo}|1|options-test-fifo.vrp is not a regular file"
  "--replay ${damaged}|1|options-test-damaged.vrp is damaged")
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
file(REMOVE "${damaged}" "${fifo}")

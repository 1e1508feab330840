# Runs `duelpitch-local-match --logs DIR` with folders that cannot keep the logs (and an empty name): each is refused
# before anything starts, with the exit code of a bad option and a line naming it, and no "logs in" line claims logs
# there.
# The empty name is a case: a list keeps its empty elements.
cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0054 NEW)
set(not_a_folder "${CMAKE_CURRENT_BINARY_DIR}/local-match-logs-file")
file(WRITE "${not_a_folder}" "kept")
set(dangling "${CMAKE_CURRENT_BINARY_DIR}/local-match-logs-dangling")
set(nowhere "${CMAKE_CURRENT_BINARY_DIR}/local-match-logs-nowhere")
file(REMOVE "${dangling}" "${nowhere}")
file(CREATE_LINK "${nowhere}" "${dangling}" SYMBOLIC)
set(cases
  "|--logs takes a folder, not an empty name"
  "/proc/duelpitch-logs|--logs /proc/duelpitch-logs cannot be made: "
  "/proc|--logs /proc cannot be written: "
  "${not_a_folder}|--logs ${not_a_folder} is not a folder"
  "${dangling}|--logs ${dangling} is a symbolic link to ${nowhere}, which does not exist")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 folder)
  list(GET fields 1 expected_line)
  execute_process(COMMAND ${PROGRAM} --logs "${folder}" RESULT_VARIABLE code OUTPUT_VARIABLE output
    ERROR_VARIABLE output TIMEOUT 60)
  string(FIND "${output}" "${expected_line}" found)
  if(NOT code STREQUAL "64" OR found EQUAL -1)
    message(SEND_ERROR "--logs ${folder}: expected 64 and \"${expected_line}\", got ${code}: ${output}")
  endif()
  # The run's first step prints where the clients' strings come from: nothing of it may have started.
  if(output MATCHES "(^|\n)logs in|strings tables")
    message(SEND_ERROR "--logs ${folder}: started or claimed logs there: ${output}")
  endif()
endforeach()
file(READ "${not_a_folder}" kept)
if(NOT kept STREQUAL "kept")
  message(SEND_ERROR "the file named as the logs folder was changed: ${kept}")
endif()
file(REMOVE "${not_a_folder}" "${dangling}")
if(EXISTS "${nowhere}")
  message(SEND_ERROR "the link's target was made: ${nowhere}")
endif()

# Runs `duelpitch --new-player` through the whole onboarding and checks its exit code, that its lines come in order
# on standard error, that the fake backend recorded each step once and that it logs no Error or Fatal line beyond the
# expected offline ones; then the same account stopped in the middle and run again, resuming at the step the backend
# holds; then an account whose preferences and whose record are damaged, and bad command lines.
cmake_minimum_required(VERSION 3.19)
include(${CMAKE_CURRENT_LIST_DIR}/log_faults.cmake)

set(boot "^essentials loaded\nlogged in as [0-9a-f-]+\nload succeeded \\(server stack fixture-stack\\)\n")
set(in_match "tutorial step: welcome\ntutorial step: hold your phone\ntutorial step: first kick\n"
  "tutorial step: swipe to shoot\ntutorial step: kick explanation\ntutorial step: learn to score\n"
  "tutorial step: defend\ntutorial step: tap to move\ntutorial step: ready to play\ntutorial step: bot match\n")
set(hub_start "tutorial step: open the first bag\ntutorial step: champion badge\n")
set(hub_rest "tutorial step: coach match\ntutorial step: choose a name\ntutorial step: tours\n"
  "onboarding finished: main menu shown\n")
string(CONCAT in_match ${in_match})
string(CONCAT hub_rest ${hub_rest})

function(run_new_player arguments expected_code)
  execute_process(COMMAND ${PROGRAM} --new-player ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output
    ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "duelpitch --new-player ${arguments} ended with ${code}, not ${expected_code}: ${errors}")
  endif()
  string(REGEX REPLACE "(^|\n)\\{[^\n]*" "" non_json "${output}")
  string(STRIP "${non_json}" non_json)
  if(NOT non_json STREQUAL "")
    message(FATAL_ERROR "standard output holds more than JSON log lines: ${non_json}")
  endif()
  # A run that goes through logs only what a healthy system does.
  if(expected_code EQUAL 0)
    check_log_faults("${output}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The expected lines may come in several strings, joined (a ";" in them would split them: "." stands for it).
function(expect_lines what)
  string(CONCAT expected ${ARGN})
  if(NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "${what}: the lines are missing or out of order: ${errors}")
  endif()
endfunction()

run_new_player("" 0)
expect_lines("the whole onboarding" "${boot}${in_match}${hub_start}tutorial step: upgrade a card\n${hub_rest}"
  "the backend recorded: gameplay_startup_tutorial 1, metagame_upgrade_tutorial 1, metagame_upgrade_tutorial 2, "
  "gameplay_match_tutorial 1, metagame_wrapup_tutorial 1, finished_tutorial 1\n$")

# The player leaves once the card step shows and comes back: the backend holds the first match and the first bag.
set(account "${CMAKE_CURRENT_BINARY_DIR}/new-player-account")
file(REMOVE_RECURSE "${account}")
file(MAKE_DIRECTORY "${account}")
run_new_player("--account;${account};--stop-at;upgrade a card" 0)
expect_lines("the run stopped in the middle" "${boot}${in_match}${hub_start}tutorial step: upgrade a card\n"
  "the backend recorded: gameplay_startup_tutorial 1, metagame_upgrade_tutorial 1\n"
  "stopped at tutorial step: upgrade a card\n$")
run_new_player("--account;${account}" 0)
expect_lines("the run resumed" "${boot}tutorial step: upgrade a card\ntutorial step: champion badge\n${hub_rest}"
  "the backend recorded: metagame_upgrade_tutorial 2, gameplay_match_tutorial 1, metagame_wrapup_tutorial 1, "
  "finished_tutorial 1\n$")
# Once over, the account goes straight to the regular hub and reports nothing.
run_new_player("--account;${account}" 0)
expect_lines("the finished account" "onboarding finished: main menu shown\nthe backend recorded: nothing\n$")

# A preferences file cut in half: the run says so, naming it, keeps it aside with its bytes and goes on (a hub
# tutorial that the lost preferences held shows again).
set(preferences "${account}/persistent/preferences.json")
file(READ "${preferences}" whole)
string(LENGTH "${whole}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${whole}" 0 ${half} cut)
file(WRITE "${preferences}" "${cut}")
run_new_player("--account;${account}" 0)
expect_lines("the damaged preferences" "^preferences file is not a JSON object: [^\n]*/persistent/preferences.json. "
  "set aside as [^\n]*/persistent/preferences.json.damaged\nessentials loaded\n")
expect_lines("the run after the damaged preferences" "\nonboarding finished: main menu shown\n")
file(READ "${preferences}.damaged" aside)
if(NOT aside STREQUAL cut OR NOT EXISTS "${preferences}")
  message(FATAL_ERROR "the damaged preferences were not kept aside as they were: ${aside}")
endif()

# A record that is not the backend's: the run refuses it and leaves it as it is.
file(WRITE "${account}/backend_tutorials.json" "{\"gameplay_startup_tutorial\": {\"step\": 7}}")
run_new_player("--account;${account}" 1)
expect_lines("the damaged record" "play failed: the account: [^\n]*backend_tutorials.json holds a bad entry for "
  "gameplay_startup_tutorial\n$")
file(READ "${account}/backend_tutorials.json" kept)
if(NOT kept STREQUAL "{\"gameplay_startup_tutorial\": {\"step\": 7}}")
  message(FATAL_ERROR "the damaged record was changed: ${kept}")
endif()
# A record that is a folder is named as such.
file(REMOVE "${account}/backend_tutorials.json")
file(MAKE_DIRECTORY "${account}/backend_tutorials.json")
run_new_player("--account;${account}" 1)
expect_lines("the record made a folder" "play failed: the account: [^\n]*backend_tutorials.json is not a file\n$")
file(REMOVE_RECURSE "${account}")

# An account folder that cannot keep the account is refused at the start, before the onboarding plays.
set(not_a_folder "${CMAKE_CURRENT_BINARY_DIR}/new-player-account-file")
file(WRITE "${not_a_folder}" "kept")
# A step it does not take is refused with the names of those it takes.
string(CONCAT steps "\"welcome\", \"hold your phone\", \"first kick\", \"swipe to shoot\", \"kick explanation\", "
  "\"learn to score\", \"defend\", \"tap to move\", \"ready to play\", \"bot match\", \"open the first bag\", "
  "\"upgrade a card\", \"coach match\", \"choose a name\", \"tours\", \"champion badge\"")
set(cases
  "--new-player --account ${not_a_folder}|1|play failed: the account: ${not_a_folder} is not a folder"
  "--new-player --account /proc/duelpitch-account|1|play failed: the account: /proc/duelpitch-account cannot be made"
  "--new-player --account /proc|1|play failed: the account: /proc cannot be written"
  "--new-player --boot|64|--new-player takes no --boot"
  "--new-player --match m1|64|--new-player takes no --match"
  "--account x|64|--account goes with --new-player"
  "--new-player --stop-at|64|missing value after --stop-at"
  "--new-player --stop-at upgrade|64|--stop-at takes a step of the onboarding (${steps}), not upgrade")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 shown)
  list(GET fields 1 expected_code)
  list(GET fields 2 expected_line)
  separate_arguments(arguments UNIX_COMMAND "${shown}")
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output
    TIMEOUT 60)
  string(FIND "${output}" "${expected_line}" found)
  if(NOT code STREQUAL expected_code OR found EQUAL -1)
    message(SEND_ERROR "duelpitch ${shown}: expected ${expected_code} and \"${expected_line}\", got ${code}: ${output}")
  endif()
  string(FIND "${output}" "tutorial step:" played)
  if(NOT played EQUAL -1)
    message(SEND_ERROR "duelpitch ${shown}: played before it was refused: ${output}")
  endif()
endforeach()
file(READ "${not_a_folder}" kept)
if(NOT kept STREQUAL "kept")
  message(SEND_ERROR "the file named as the account folder was changed: ${kept}")
endif()
file(REMOVE "${not_a_folder}")

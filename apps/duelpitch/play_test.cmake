# string(JSON) and empty list elements kept.
cmake_minimum_required(VERSION 3.19)
include(${CMAKE_CURRENT_LIST_DIR}/log_faults.cmake)

# Runs `duelpitch` without arguments and checks its exit code and that its lines come in order on standard error:
# the boot's, the waiting bags opened and the friends' challenges refused, the wallet, the match found, a line per goal,
# the end and the wallet back at the main menu, then the match watched again from the match history's row and from a
# replay link, each to the score it played back (the match's; a bot match's recording holds no play, and its
# end-of-replay screen's score alone is the match's) and back to the hub.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "duelpitch ended with ${result}: ${errors}")
endif()
set(number "[0-9]+")
set(score "you ${number} - ${number} bot")
set(expected "^essentials loaded\nlogged in as [0-9a-f-]+\nload succeeded \\(server stack fixture-stack\\)\n"
  "main menu shown\n(bag opened\n|friendly match refused: [^\n]*\n)*wallet: ${number} trophies, ${number} coins\n"
  "match found: [^\n]+ against [^\n]+\n"
  "(Goal at [0-9]+\\.[0-9] s: ${score}\n)+match ended: ${score}, (won|lost)\n"
  "back at the main menu: ${number} trophies \\([+-]${number}\\), ${number} coins \\([+-]${number}\\)\n"
  "(bag opened\n)*replay watched: ${score}( as recorded, a recording without play)?\n(bag opened\n)*"
  "replay link received: [0-9a-f-]+\nreplay watched: ${score}( as recorded, a recording without play)?\n"
  "(bag opened\n)*$")
string(CONCAT expected ${expected})
if(NOT errors MATCHES "${expected}")
  message(FATAL_ERROR "the play's lines are missing or out of order: ${errors}")
endif()
# No Error or Fatal line beyond the expected offline ones.
check_log_faults("${output}")

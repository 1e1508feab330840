# Runs `duelpitch` under each kind of TMPDIR (cmake/tmpdir_cases.cmake). A new player's run whose --account is a file
# ends at once once past the check: unset and empty TMPDIR reach that line, the others are refused before it. --boot
# is refused the same way; --join and --replay keep nothing there and go on whatever TMPDIR names.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tmpdir_cases.cmake)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/duelpitch-tmpdir-test")
file(MAKE_DIRECTORY "${scratch}")
set(account_file "${scratch}/account-file")
file(WRITE "${account_file}" "not a folder")
dp_check_tmpdir(PROGRAM ${PROGRAM} ARGUMENTS --new-player --account ${account_file} SCRATCH ${scratch}
  USABLE_CODE 1 USABLE_LINE "play failed: the account: " REFUSED_CODE 78 NOT_STARTED "essentials loaded|play failed")

set(missing TMPDIR=${scratch}/tmpdir-missing)
dp_expect_exit(PROGRAM ${PROGRAM} ARGUMENTS --boot ENVIRONMENT ${missing} CODE 78
  LINE "${missing} is not a folder" NOT_PRINTED "essentials loaded")
dp_expect_exit(PROGRAM ${PROGRAM} ENVIRONMENT ${missing} DUELPITCH_ACCESS_TOKEN=token-a CODE 1
  ARGUMENTS --join 127.0.0.1:1 --match m1 --player a --team-a a --team-b b --connect-timeout 300
  LINE "nothing answered at 127.0.0.1:1")
dp_expect_exit(PROGRAM ${PROGRAM} ARGUMENTS --replay ${account_file} ENVIRONMENT ${missing} CODE 1
  LINE "account-file is damaged")
file(REMOVE_RECURSE "${scratch}")

# Runs `duelpitch-local-match` with its logs on a full disk, a filled 64 KiB tmpfs (mounted only where this may mount
# one, as root; skipped elsewhere): as TMPDIR, the run ends before anything starts with the exit code of an unusable
# TMPDIR, and as --logs with that of a bad option, each saying the logs cannot be written there and why.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tmpdir_cases.cmake)
set(disk "${CMAKE_CURRENT_BINARY_DIR}/local-match-full-disk")
file(MAKE_DIRECTORY "${disk}")
# A run stopped half-way leaves its mount.
execute_process(COMMAND umount "${disk}" OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs "${disk}" RESULT_VARIABLE mounted OUTPUT_QUIET ERROR_QUIET)
if(NOT mounted EQUAL 0)
  message("skipped: a tmpfs cannot be mounted here")
  return()
endif()
execute_process(COMMAND dd if=/dev/zero of=${disk}/fill bs=4096 OUTPUT_QUIET ERROR_QUIET)
dp_expect_exit(PROGRAM ${PROGRAM} ENVIRONMENT TMPDIR=${disk} CODE 78
  LINE "cannot write the logs in ${disk}/duelpitch-local-match-" NOT_PRINTED "strings tables")
dp_expect_exit(PROGRAM ${PROGRAM} ENVIRONMENT TMPDIR=${disk} CODE 78 LINE ": No space left on device\n")
dp_expect_exit(PROGRAM ${PROGRAM} ARGUMENTS --logs ${disk}/logs ENVIRONMENT --unset=TMPDIR CODE 64
  LINE "cannot write the logs in ${disk}/logs: No space left on device\n" NOT_PRINTED "strings tables")
# The refused runs leave nothing there but the folder --logs named.
file(GLOB left RELATIVE "${disk}" "${disk}/*" "${disk}/.*")
execute_process(COMMAND umount "${disk}")
if(NOT left STREQUAL "fill;logs")
  message(SEND_ERROR "the refused runs left files on the disk: ${left}")
endif()

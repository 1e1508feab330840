# Runs a program under each kind of TMPDIR, for the programs' tests (-P scripts): unset and empty (which counts as
# unset, /tmp) must leave the run as it is without the variable, ending with USABLE_CODE and USABLE_LINE; a folder
# that does not exist, a file and a folder that cannot be written end it at once with REFUSED_CODE and the line
# naming the variable, and nothing matching NOT_STARTED may have been printed.
#
#   dp_check_tmpdir(PROGRAM p ARGUMENTS a... [ENVIRONMENT NAME=VALUE...] USABLE_CODE c USABLE_LINE l
#                   REFUSED_CODE c [REFUSED_SUFFIX s] NOT_STARTED regex SCRATCH folder)
cmake_policy(SET CMP0054 NEW)

# Runs PROGRAM with ARGUMENTS in ENVIRONMENT (NAME=VALUE or --unset=NAME) and fails the test unless it ends with CODE
# and prints LINE (standard output and error together), or when it prints what matches NOT_PRINTED.
function(dp_expect_exit)
  cmake_parse_arguments(ARG "" "PROGRAM;CODE;LINE;NOT_PRINTED" "ARGUMENTS;ENVIRONMENT" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARG_ENVIRONMENT} ${ARG_PROGRAM} ${ARG_ARGUMENTS}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
  string(FIND "${output}" "${ARG_LINE}" found)
  if(NOT code STREQUAL ARG_CODE OR found EQUAL -1)
    message(SEND_ERROR "${ARG_ENVIRONMENT} ${ARG_ARGUMENTS}: expected ${ARG_CODE} and \"${ARG_LINE}\", got ${code}: "
                       "${output}")
  endif()
  if(ARG_NOT_PRINTED AND output MATCHES "${ARG_NOT_PRINTED}")
    message(SEND_ERROR "${ARG_ENVIRONMENT} ${ARG_ARGUMENTS}: refused after it started: ${output}")
  endif()
endfunction()

function(dp_check_tmpdir)
  cmake_parse_arguments(ARG "" "PROGRAM;USABLE_CODE;USABLE_LINE;REFUSED_CODE;REFUSED_SUFFIX;NOT_STARTED;SCRATCH"
                        "ARGUMENTS;ENVIRONMENT" ${ARGN})
  set(missing "${ARG_SCRATCH}/tmpdir-missing")
  set(file "${ARG_SCRATCH}/tmpdir-file")
  file(REMOVE_RECURSE "${missing}")
  file(WRITE "${file}" "kept")
  foreach(usable "--unset=TMPDIR" "TMPDIR=")
    dp_expect_exit(PROGRAM ${ARG_PROGRAM} ARGUMENTS ${ARG_ARGUMENTS} ENVIRONMENT ${ARG_ENVIRONMENT} ${usable}
      CODE ${ARG_USABLE_CODE} LINE "${ARG_USABLE_LINE}")
  endforeach()
  foreach(refused "${missing}|is not a folder" "${file}|is not a folder" "/proc|cannot be written")
    string(REPLACE "|" ";" fields "${refused}")
    list(GET fields 0 folder)
    list(GET fields 1 why)
    dp_expect_exit(PROGRAM ${ARG_PROGRAM} ARGUMENTS ${ARG_ARGUMENTS} ENVIRONMENT ${ARG_ENVIRONMENT} TMPDIR=${folder}
      CODE ${ARG_REFUSED_CODE} LINE "TMPDIR=${folder} ${why}${ARG_REFUSED_SUFFIX}" NOT_PRINTED "${ARG_NOT_STARTED}")
  endforeach()
  file(READ "${file}" kept)
  if(NOT kept STREQUAL "kept")
    message(SEND_ERROR "the file named as TMPDIR was changed: ${kept}")
  endif()
  file(REMOVE "${file}")
endfunction()

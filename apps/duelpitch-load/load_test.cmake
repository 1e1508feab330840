# Two small load runs on loopback (the program starts nats-server and etcd itself): one where every client gets
# ready and messages are relayed ends with 0 (a lost unreliable message is counted, not failed); one where a
# client joins with a token no match knows ends with 1, counting it refused with 403 (its partner's match is
# cancelled at the start time-out). A bad option ends with 64, a missing client namespace with 1.
set(small --matches 3 --seconds 1 --ramp 0.1)

execute_process(COMMAND ${PROGRAM} ${small} RESULT_VARIABLE ok_result OUTPUT_VARIABLE ok_output ERROR_VARIABLE ok_error)
# The figures are on standard error, the JSON log lines on standard output.
if(NOT ok_result EQUAL 0 OR NOT ok_error MATCHES "6 clients ready, 0 refused")
  message(FATAL_ERROR "a good run (${ok_result}): ${ok_output}${ok_error}")
endif()

execute_process(COMMAND ${PROGRAM} ${small} --refused 1
  RESULT_VARIABLE refused_result OUTPUT_VARIABLE refused_output ERROR_VARIABLE refused_error)
if(NOT refused_result EQUAL 1 OR NOT refused_error MATCHES "1 refused \\(1 with code 403\\)")
  message(FATAL_ERROR "a run with a refused client (${refused_result}): ${refused_output}${refused_error}")
endif()

execute_process(COMMAND ${PROGRAM} --client-tick 0 RESULT_VARIABLE usage_result ERROR_VARIABLE usage_output)
if(NOT usage_result EQUAL 64 OR NOT usage_output MATCHES "--client-tick takes a number from")
  message(FATAL_ERROR "a bad option (${usage_result}): ${usage_output}")
endif()

# An option it does not know is named, and -h is --help.
execute_process(COMMAND ${PROGRAM} --bogus 1 RESULT_VARIABLE unknown_result ERROR_VARIABLE unknown_output)
if(NOT unknown_result EQUAL 64 OR NOT unknown_output MATCHES "unknown option --bogus")
  message(FATAL_ERROR "an unknown option (${unknown_result}): ${unknown_output}")
endif()
execute_process(COMMAND ${PROGRAM} -h RESULT_VARIABLE help_result OUTPUT_VARIABLE help_output)
if(NOT help_result EQUAL 0 OR NOT help_output MATCHES "Exit codes")
  message(FATAL_ERROR "-h (${help_result}): ${help_output}")
endif()

execute_process(COMMAND ${PROGRAM} --server-address 10.0.0 RESULT_VARIABLE address_result ERROR_VARIABLE address_output)
if(NOT address_result EQUAL 64 OR NOT address_output MATCHES "--server-address takes an IPv4 address")
  message(FATAL_ERROR "a bad server address (${address_result}): ${address_output}")
endif()

# A core the process may not run on ends the run before anything starts: it could not measure what was asked.
execute_process(COMMAND ${PROGRAM} --server-cpu 1023 RESULT_VARIABLE cpu_result ERROR_VARIABLE cpu_output)
if(NOT cpu_result EQUAL 1 OR NOT cpu_output MATCHES "cannot be pinned to 1023")
  message(FATAL_ERROR "a core it cannot use (${cpu_result}): ${cpu_output}")
endif()

# A namespace that does not exist ends the run before anything starts.
execute_process(COMMAND ${PROGRAM} --client-netns dp-load-none RESULT_VARIABLE netns_result ERROR_VARIABLE netns_output)
if(NOT netns_result EQUAL 1 OR NOT netns_output MATCHES "/run/netns/dp-load-none cannot be opened")
  message(FATAL_ERROR "a missing network namespace (${netns_result}): ${netns_output}")
endif()

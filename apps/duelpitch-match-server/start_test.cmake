# Runs the match server with --help, a bad option, bad settings, an unknown transport and good settings but no
# cluster on loopback, and checks exit codes and lines. It listens on loopback only, on a port the system chooses.
set(loopback --listen-host 127.0.0.1 --listen-port 0)

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE help_result OUTPUT_VARIABLE help_output)
foreach(line "listenPort = 3000  (LISTEN_PORT)\n      UDP port" "networkingApi = (empty)  (GAMEPLAY_CONNECTION_API)\n"
             "maxNumberOfMatches = 8  (MAX_NUMBER_OF_MATCHES)\n      matches at" "exitCodeOnException = 1  (no variable)"
             "Exit codes")
  string(FIND "${help_output}" "${line}" found)
  if(NOT help_result EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "--help (${help_result}) lacks \"${line}\": ${help_output}")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --listen-port 70000
  RESULT_VARIABLE usage_result OUTPUT_VARIABLE usage_output ERROR_VARIABLE usage_output)
if(NOT usage_result EQUAL 64 OR NOT usage_output MATCHES "--listen-port takes a port number")
  message(FATAL_ERROR "a bad option (${usage_result}): ${usage_output}")
endif()

# A replay store whose port does not parse or is out of range: exit code 64 and the line naming the port.
foreach(store "http://127.0.0.1:99999|99999" "http://127.0.0.1:port|port" "http://127.0.0.1:0|0"
              "http://[::1]:70000|70000" "http://127.0.0.1:|(empty)")
  string(REPLACE "|" ";" parts "${store}")
  list(GET parts 0 url)
  list(GET parts 1 named)
  if(named STREQUAL "(empty)")
    set(named "")
  endif()
  execute_process(COMMAND ${PROGRAM} ${loopback} --replay-storage ${url}
    RESULT_VARIABLE store_result OUTPUT_VARIABLE store_output ERROR_VARIABLE store_output)
  string(FIND "${store_output}" "--replay-storage takes a port number from 1 to 65535, not ${named}" found)
  if(NOT store_result EQUAL 64 OR found EQUAL -1)
    message(SEND_ERROR "--replay-storage ${url} (${store_result}): ${store_output}")
  endif()
endforeach()

# An announce host no record may carry: exit code 64 and the line naming it.
execute_process(COMMAND ${PROGRAM} ${loopback} --announce-host "a b"
  RESULT_VARIABLE announce_result OUTPUT_VARIABLE announce_output ERROR_VARIABLE announce_output)
if(NOT announce_result EQUAL 64 OR NOT announce_output MATCHES "--announce-host takes a host name or an address, not a b")
  message(SEND_ERROR "--announce-host \"a b\" (${announce_result}): ${announce_output}")
endif()

# A listen host that is no IPv4 address is a setting that cannot be right, not a port in use: exit code 78, the Fatal
# line and the same words on standard error.
foreach(host "localhost|is not an IP address" "nosuch.invalid|is not an IP address"
             "::|is an IPv6 address: the match transport listens on IPv4 only")
  string(REPLACE "|" ";" parts "${host}")
  list(GET parts 0 name)
  list(GET parts 1 why)
  execute_process(COMMAND ${PROGRAM} --listen-host ${name} --listen-port 0
    RESULT_VARIABLE host_result OUTPUT_VARIABLE host_output ERROR_VARIABLE host_error)
  string(FIND "${host_error}" "Not starting: --listen-host ${name} ${why}\n" found)
  if(NOT host_result EQUAL 78 OR found EQUAL -1 OR NOT host_output MATCHES "\"level\":\"Fatal\"")
    message(SEND_ERROR "--listen-host ${name} (${host_result}): ${host_output}${host_error}")
  endif()
endforeach()

# Settings that do not parse or cannot be right: exit code 78, a Fatal line naming the variable and its value, and
# the same words on standard error.
foreach(setting GAMEPLAY_MAX_ATTEMPTS=300 MAX_NUMBER_OF_MATCHES=-5 MAX_NUMBER_OF_MATCHES=0 RPC_REQ_TIMEOUT=-1
                LOG_LEVEL=Loud LISTEN_PORT=70000 GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=port
                GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=70000 ETCD_RETRIES=-5 GAMEPLAY_DISCONNECT_TIMEOUT=0
                GAMEPLAY_CONNECTION_API=bogus)
  string(REPLACE "=" ";" parts "${setting}")
  list(GET parts 0 variable)
  list(GET parts 1 value)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${setting} ${PROGRAM} ${loopback}
    RESULT_VARIABLE bad_result OUTPUT_VARIABLE bad_output ERROR_VARIABLE bad_error)
  if(NOT bad_result EQUAL 78 OR NOT bad_output MATCHES "\"Variable\":\"${variable}\"" OR NOT bad_output MATCHES "\"level\":\"Fatal\""
     OR NOT bad_output MATCHES "${variable}=\\\\\"${value}\\\\\""
     OR NOT bad_error MATCHES "^Configuration error in ${variable}, not starting: [^\n]*${variable}=\"${value}\"")
    message(SEND_ERROR "${setting} (${bad_result}): ${bad_output}${bad_error}")
  endif()
endforeach()

# Port 1 on loopback: nothing listens, so joining fails at once.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=GAMEPLAY_MAX_ATTEMPTS AWS_S3_SECRET_KEY=do-not-log
          GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=nats://127.0.0.1:1
          GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=http://127.0.0.1:1 LOG_LEVEL=warning ${PROGRAM} ${loopback}
  RESULT_VARIABLE good_result OUTPUT_VARIABLE good_output ERROR_VARIABLE good_error TIMEOUT 60)
if(NOT good_result EQUAL 69)
  message(FATAL_ERROR "a failed cluster start did not end with exit code 69 (${good_result}): ${good_output}")
endif()
# The logged settings carry the command line's port (0 here), the one in use, not the default.
if(good_output MATCHES "do-not-log" OR NOT good_output MATCHES "\"listenPort\":\"0\""
   OR NOT good_output MATCHES "\"logEventLevel\":\"3\"")
  message(FATAL_ERROR "unexpected settings log: ${good_output}")
endif()
if(NOT good_output MATCHES "Failed to initialize veskel server!" OR NOT good_output MATCHES "cannot join the cluster")
  message(FATAL_ERROR "the cluster failure is not logged: ${good_output}")
endif()
if(NOT good_error MATCHES "Not starting: cannot join the cluster \\(NATS nats://127.0.0.1:1, etcd http://127.0.0.1:1\\)\n")
  message(FATAL_ERROR "the cluster failure is not on standard error: ${good_error}")
endif()

# Runs the match server once with a bad setting and once with good settings but no cluster on loopback, and checks
# exit codes and log lines.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env GAMEPLAY_MAX_ATTEMPTS=300 ${PROGRAM}
  RESULT_VARIABLE bad_result OUTPUT_VARIABLE bad_output ERROR_VARIABLE bad_output)
if(bad_result EQUAL 0)
  message(FATAL_ERROR "started with GAMEPLAY_MAX_ATTEMPTS=300")
endif()
if(NOT bad_output MATCHES "\"Variable\":\"GAMEPLAY_MAX_ATTEMPTS\"" OR NOT bad_output MATCHES "300")
  message(FATAL_ERROR "the error does not name the variable and its value: ${bad_output}")
endif()

# Port 1 on loopback: nothing listens, so joining fails at once.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=GAMEPLAY_MAX_ATTEMPTS AWS_S3_SECRET_KEY=do-not-log
          GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=nats://127.0.0.1:1
          GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=http://127.0.0.1:1 ${PROGRAM}
  RESULT_VARIABLE good_result OUTPUT_VARIABLE good_output ERROR_VARIABLE good_output TIMEOUT 60)
if(NOT good_result EQUAL 69)
  message(FATAL_ERROR "a failed cluster start did not end with exit code 69 (${good_result}): ${good_output}")
endif()
if(good_output MATCHES "do-not-log" OR NOT good_output MATCHES "\"listenPort\":\"3000\"")
  message(FATAL_ERROR "unexpected settings log: ${good_output}")
endif()
if(NOT good_output MATCHES "Failed to initialize veskel server!")
  message(FATAL_ERROR "the cluster failure is not logged: ${good_output}")
endif()

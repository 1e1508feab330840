# Runs the match server under each kind of TMPDIR (cmake/tmpdir_cases.cmake), on loopback with no cluster there:
# unset and empty TMPDIR go on to the join, which fails (69); the others stop the start before it (78).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tmpdir_cases.cmake)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/match-server-tmpdir-test")
file(MAKE_DIRECTORY "${scratch}")
dp_check_tmpdir(PROGRAM ${PROGRAM} ARGUMENTS --listen-host 127.0.0.1 --listen-port 0 SCRATCH ${scratch}
  ENVIRONMENT GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=nats://127.0.0.1:1
              GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=http://127.0.0.1:1
  USABLE_CODE 69 USABLE_LINE "cannot join the cluster" REFUSED_CODE 78
  NOT_STARTED "cannot join the cluster|Failed to initialize veskel")
file(REMOVE_RECURSE "${scratch}")

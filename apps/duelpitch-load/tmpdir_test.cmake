# Runs `duelpitch-load` under each kind of TMPDIR (cmake/tmpdir_cases.cmake) with a client namespace that does not
# exist: unset and empty TMPDIR pass the check and reach the refusal of the namespace (1); the others end the run
# before anything starts (78), naming TMPDIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tmpdir_cases.cmake)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/load-tmpdir-test")
file(MAKE_DIRECTORY "${scratch}")
dp_check_tmpdir(PROGRAM ${PROGRAM} ARGUMENTS --client-netns dp-load-none SCRATCH ${scratch}
  USABLE_CODE 1 USABLE_LINE "/run/netns/dp-load-none cannot be opened" REFUSED_CODE 78
  REFUSED_SUFFIX ": nats-server and etcd cannot keep their files there" NOT_STARTED "cannot be opened")
file(REMOVE_RECURSE "${scratch}")

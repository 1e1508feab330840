# Packs the sample description and checks that a line per bundle comes on standard error and that standard output
# holds nothing: the packer writes no log lines.
cmake_minimum_required(VERSION 3.19)
execute_process(COMMAND ${PROGRAM} ${DESCRIPTION} ${OUTPUT} RESULT_VARIABLE result OUTPUT_VARIABLE output
  ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the packer ended with ${result}: ${output}${errors}")
endif()
set(line "[0-9]+ bytes, CRC [0-9]+, hash [0-9a-f]+\n")
if(NOT errors MATCHES "^sharedassetbundle ${line}courtsassetbundle ${line}$")
  message(FATAL_ERROR "the bundles' lines are missing or out of order on standard error: ${errors}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "standard output holds more than JSON log lines: ${output}")
endif()

# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
# Runs COMMAND (arguments separated by '|') with OUTPUT appended, then fails
# unless OUTPUT equals EXPECTED byte for byte.
string(REPLACE "|" ";" command "${COMMAND}")
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${command} "${OUTPUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed (${rc}): ${command}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}" "${EXPECTED}" RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${EXPECTED} is not what its generator makes now (see ${OUTPUT})")
endif()

# SPDX-License-Identifier: MIT
# Compiles a help project with chmcmd. chmcmd writes into the current
# directory and may leave a 0-byte file behind when it fails, so it runs in a
# staging directory and only a good result is copied to OUTPUT.
#   -DCHMCMD=chmcmd -DSOURCE_DIR=<dir> -DSTAGE=<dir> -DFILES=a|b|c
#   -DPROJECT=Help.hhp -DCOMPILED=Help.chm -DOUTPUT=<path>
string(REPLACE "|" ";" files "${FILES}")
foreach(f IN LISTS files)
  get_filename_component(dir "${STAGE}/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE_DIR}/${f}" "${STAGE}/${f}" ONLY_IF_DIFFERENT)
endforeach()

set(compiled "${STAGE}/${COMPILED}")
file(REMOVE "${compiled}")
execute_process(COMMAND "${CHMCMD}" "${PROJECT}"
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
set(size 0)
if(EXISTS "${compiled}")
  file(SIZE "${compiled}" size)
endif()
if(NOT rc EQUAL 0 OR size EQUAL 0)
  file(REMOVE "${compiled}" "${OUTPUT}")
  message(FATAL_ERROR "chmcmd ${PROJECT} failed (exit ${rc}):\n${out}")
endif()
get_filename_component(outdir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outdir}")
file(COPY_FILE "${compiled}" "${OUTPUT}")

# SPDX-License-Identifier: MIT
# Puts the main-window picture into the help's staging directory: the real
# screenshot when it exists, else the stand-in, so the help always builds.
# -DSCREENSHOT=... -DSTANDIN=... -DOUTPUT=...
if(EXISTS "${SCREENSHOT}")
  set(source "${SCREENSHOT}")
else()
  set(source "${STANDIN}")
endif()
# copy_if_different keeps the time stamp when nothing changed, so the help
# file is only compiled again when the picture really changes.
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${OUTPUT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot copy ${source} to ${OUTPUT}")
endif()

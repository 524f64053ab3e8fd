# The filtering step of opslim_add_handlers():
#   cmake -DOPSLIM=program -DINPUT=listing -DOUTPUT=filtered [-DFLAGS=options]
#         [-DDEPFILE=file -DOBJECT=object -DSOURCE=file.c] -P opslim-filter.cmake
# When opslim fails (an abort on a cut-off listing), the partial OUTPUT is
# removed, so nothing is left that could be assembled or taken as up to date.
# FLAGS (a list) goes to opslim before the listing; what opslim writes on
# standard error, a report among it, shows in the build's output.
# DEPFILE is the dependency file the compiler was asked to write; when it
# wrote none, one that names SOURCE alone is written, so the object is not
# built again on every run.
foreach(var OPSLIM INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "opslim-filter.cmake: -D${var}= is missing")
  endif()
endforeach()

if(DEFINED DEPFILE AND NOT EXISTS "${DEPFILE}")
  string(REPLACE " " "\\ " object "${OBJECT}")
  string(REPLACE " " "\\ " source "${SOURCE}")
  file(WRITE "${DEPFILE}" "${object}: ${source}\n")
endif()

execute_process(COMMAND "${OPSLIM}" ${FLAGS} "${INPUT}"
  OUTPUT_FILE "${OUTPUT}"
  RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "opslim failed on ${INPUT} (${result}); "
                      "${OUTPUT} was removed")
endif()

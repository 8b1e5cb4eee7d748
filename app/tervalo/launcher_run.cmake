# Runs the client twice on the bundled content with a fresh data folder: the
# first start patches the package from the bundled file-server folder, the
# second finds nothing to patch. Both must reach the game and leave the
# version state and the downloaded-file list of a completed patch, and stop
# serving the folder once the launcher has finished.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -P launcher_run.cmake

file(REMOVE_RECURSE "${DATA}" "${CACHE}")
set(expected_state "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n")
set(expected_list "res.bundle\ncsv.bundle\nxml.bundle\nulua.bundle\npatchfilelist.bundle\nmdl_sword\nmdl_shield\nmdl_helmet\ndep_common\nmdl_boots\n")

foreach(run first second)
  execute_process(COMMAND "${TERVALO}" --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}" --rate 200
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${run} run exited with ${code}:\n${log}")
  endif()
  if(NOT log MATCHES "the launcher finished; the game runs")
    message(FATAL_ERROR "${run} run: the launcher did not finish:\n${log}")
  endif()
  # The folder is served while the launcher needs it, not for the rest of the run.
  string(FIND "${log}" "local file server: stopped serving" stopped)
  string(FIND "${log}" "start-up done after" done)
  if(stopped EQUAL -1 OR done EQUAL -1 OR NOT stopped LESS done)
    message(FATAL_ERROR "${run} run: the local file server outlived the launcher:\n${log}")
  endif()
  if(run STREQUAL "first" AND NOT log MATCHES "Patching Finished")
    message(FATAL_ERROR "first run did not patch:\n${log}")
  endif()
  if(run STREQUAL "second" AND log MATCHES "Patching Resource")
    message(FATAL_ERROR "second run patched again:\n${log}")
  endif()
  file(READ "${DATA}/MainVersion.txt" state)
  file(READ "${DATA}/downloadfilelist.txt" list)
  if(NOT state STREQUAL expected_state OR NOT list STREQUAL expected_list)
    message(FATAL_ERROR "${run} run left:\nMainVersion.txt:\n${state}\ndownloadfilelist.txt:\n${list}")
  endif()
endforeach()
message(STATUS "the launcher brought the bundled content up to date")

# Checks of a run's log, and its fresh folder, shared by the *_run.cmake tests.

# The regular expressions after `log`, in this order: the first match of
# each (mode FIRST) or its only match (mode ONCE) after the one before.
function(expect_in_order what mode log)
  set(at -1)
  foreach(step ${ARGN})
    string(REGEX MATCHALL "${step}" all "${log}")
    list(LENGTH all count)
    if(count EQUAL 0 OR (mode STREQUAL "ONCE" AND NOT count EQUAL 1))
      message(FATAL_ERROR "${what}: \"${step}\" appears ${count} times:\n${log}")
    endif()
    string(REGEX MATCH "${step}" found "${log}")
    string(FIND "${log}" "${found}" pos)
    if(NOT pos GREATER at)
      message(FATAL_ERROR "${what}: \"${step}\" comes too early:\n${log}")
    endif()
    set(at ${pos})
  endforeach()
endfunction()

# The scripted game server's character record, written into `peer` by
# tests/fixtures/char_transfer.py after the role the server kept, if any.
function(write_char_record peer)
  execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" write "${peer}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "char_transfer.py write failed")
  endif()
endfunction()

# A fresh run folder: DIR emptied, the game server's folder PEER with the
# character record char_transfer.py writes and the peer script beside it.
function(fresh_peer_folder)
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${PEER}")
  write_char_record("${PEER}")
  file(COPY "${PEER_SCRIPT}" DESTINATION "${PEER}")
endfunction()

# A fresh run folder on the named role of tests/fixtures/char_transfer.py
# bag (with its items): DIR emptied and the game server's folder PEER with
# that character record, so the login road goes straight into the world.
function(bag_peer_folder)
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${PEER}")
  execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" bag "${PEER}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "char_transfer.py bag failed")
  endif()
endfunction()

# Runs tervalo --play PLAY beside the scripted game server with the peer
# script SCRIPT (its log in PEER_LOG) on the data folder DATA_FOLDER, with
# any further client options after; the run must exit 0. Its output is
# `log` in the caller's scope.
function(play_beside_peer script peer_log data_folder play)
  execute_process(COMMAND "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${script}" --log "${peer_log}"
                          -- "${TERVALO}" --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                          --data-dir "${data_folder}" --cache-dir "${DIR}/cache" --timeout 120 --play "${play}" ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}" PARENT_SCOPE)
  if(NOT code EQUAL 0)
    get_filename_component(name "${play}" NAME)
    message(FATAL_ERROR "tervalo --play ${name} exited with ${code}:\n${out}${err}")
  endif()
endfunction()

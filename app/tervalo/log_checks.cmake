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

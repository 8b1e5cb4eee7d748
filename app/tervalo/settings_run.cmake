# A settings file that names no setting, gives a setting a value of another
# kind, a transfer cap below 1, or names the login parameter stops the client before its first frame
# with exit code 2 and one error naming the file and the setting.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -DDIR=... -P settings_run.cmake

set(cases
  "unknown|m_bNoSuchSwitch = true|names no setting m_bNoSuchSwitch"
  "kind|m_bLocalVersion = sometimes|gives the setting m_bLocalVersion a value"
  "transfer|Transfer.MaxTotal = 0|gives Transfer.MaxTotal a value that cannot be used"
  "secret|LoginParameter = bundle|1.0|42|hero|pw|names LoginParameter, which is never kept in a file")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts -1 expected)
  list(SUBLIST parts 1 -1 middle)
  list(REMOVE_AT middle -1)
  string(REPLACE ";" "|" line "${middle}")
  set(file "${DIR}/settings-${name}.txt")
  file(WRITE "${file}" "Cipher.IV=TvloIv-2048+Pack\n${line}\n")
  execute_process(COMMAND "${TERVALO}" --frames 1 --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}"
                          --settings "${file}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${name}: exit code ${code}, not 2:\n${log}")
  endif()
  string(FIND "${log}" "the settings file ${file} ${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: no error naming the file and the setting:\n${log}")
  endif()
  if(log MATCHES "hero\\|pw")
    message(FATAL_ERROR "${name}: the login parameter reached the log:\n${log}")
  endif()
  if(log MATCHES "ran [0-9]+ frames")
    message(FATAL_ERROR "${name}: the client ran:\n${log}")
  endif()
endforeach()
message(STATUS "unusable settings stop the client")

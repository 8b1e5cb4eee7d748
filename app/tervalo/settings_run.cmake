# A settings file that names no setting, gives a setting a value of another
# kind, a transfer cap below 1, an order money that is no number at or
# above 0, or names the login parameter stops the client before its first frame
# with exit code 2 and one error naming the file and the setting.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -DDIR=... -P settings_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
name_error("tervalo: the settings file [^\n]*(names no setting|gives|names LoginParameter)"
           "each case's settings file holds what cannot be used, and the start is refused")
name_error("TransferSettings: a transfer cap of 0 refused" "the case's cap is refused by its reader")
name_error("StartupConnection: neither LoginServer nor AssumeControlReply is set"
           "the settings are read by a frame without a game server")

set(cases
  "unknown|m_bNoSuchSwitch = true|names no setting m_bNoSuchSwitch"
  "kind|m_bLocalVersion = sometimes|gives the setting m_bLocalVersion a value"
  "transfer|Transfer.MaxTotal = 0|gives Transfer.MaxTotal a value that cannot be used"
  "money|Payment.OrderMoney = -1|gives Payment.OrderMoney a value that cannot be used"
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
  run_checked_client(code out "${TERVALO}" --frames 1 --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}"
                          --settings "${file}")
  set(err "")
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

# The content's own settings never turn the developer tools on, choose
# their files nor set the development money switch: such a line there is
# refused as an unknown setting, with one error.
foreach(line "DeveloperTools=true" "DeveloperTestFile=/tmp/record.json" "m_bDebugMoney=true")
  string(REGEX REPLACE "=.*" "" name "${line}")
  set(content "${DIR}/developer-content")
  file(REMOVE_RECURSE "${content}")
  file(COPY "${CONTENT}/" DESTINATION "${content}")
  file(APPEND "${content}/Game.settings" "${line}\n")
  run_checked_client(code out "${TERVALO}" --frames 1 --content "${content}" --data-dir "${DATA}" --cache-dir "${CACHE}")
  set(err "")
  file(REMOVE_RECURSE "${content}")
  set(log "${out}${err}")
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "content ${name}: exit code ${code}, not 2:\n${log}")
  endif()
  string(REGEX MATCHALL "names no setting ${name}" lines "${log}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1 OR log MATCHES "developer tools are on")
    message(FATAL_ERROR "content ${name}: not refused with one error line:\n${log}")
  endif()
endforeach()

# --developer and a --settings file's DeveloperTools=true turn the setting on,
# logged once; a run without either has it off.
file(WRITE "${DIR}/settings-developer.txt" "DeveloperTools=true\n")
foreach(args "--developer" "--settings;${DIR}/settings-developer.txt" "")
  run_checked_client(code out "${TERVALO}" --frames 1 --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}"
                          ${args})
  set(err "")
  set(log "${out}${err}")
  string(REGEX MATCHALL "the developer tools are on" lines "${log}")
  list(LENGTH lines count)
  set(want 1)
  if(args STREQUAL "")
    set(want 0)
  endif()
  if(NOT code EQUAL 0 OR NOT count EQUAL want)
    message(FATAL_ERROR "developer '${args}': exit code ${code}, ${count} lines of the setting, not ${want}:\n${log}")
  endif()
endforeach()
# The developer's own switches in a --settings file wait for the developer
# setting: without it the run goes on with each of them off, said once.
file(WRITE "${DIR}/settings-switches.txt" "Camera.DeveloperRoam=true\nm_bDebugMoney=true\n")
run_checked_client(code out "${TERVALO}" --frames 1 --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}"
                        --settings "${DIR}/settings-switches.txt")
set(err "")
string(REGEX MATCHALL "(Camera.DeveloperRoam|m_bDebugMoney) waits for the developer setting" lines "${out}${err}")
list(LENGTH lines count)
if(NOT code EQUAL 0 OR NOT count EQUAL 2)
  message(FATAL_ERROR "the developer switches without the setting: exit code ${code}, ${count} lines:\n${out}${err}")
endif()
# A --settings file's DeveloperTools=true opens the developer entries as
# --developer does.
run_checked_client(code out "${TERVALO}" --frames 1 --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}"
                        --settings "${DIR}/settings-developer.txt" --dev-command "/addmoney 1")
set(err "")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "--dev-command with the settings file's developer setting: exit code ${code}:\n${out}${err}")
endif()
message(STATUS "unusable settings stop the client")

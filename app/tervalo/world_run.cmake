# Runs the client with --auto-login up to world entry beside the scripted
# game server (app/gamepeer/world_peer.txt) on a fresh data folder: the
# consent, the notice, the tick and Enter; requests 3, 2 and 88 in this
# order; the nameless record opens role creation and the created role
# enters the main city. The login settings then hold the account, the
# server and the agreement but no password, which is in the vault. A second
# run on the same folder, the record now carrying a name, shows neither the
# consent (an old player) nor the notice (the same day), creates no role
# and enters the main city.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P world_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

function(run_client out_log out_peer)
  file(REMOVE "${PEER}/peer.jsonl")
  execute_process(COMMAND "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${PEER}/world_peer.txt"
                          --log "${PEER}/peer.jsonl" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                          --cache-dir "${DIR}/cache" --rate 200 --timeout 60 --auto-login --until-state enter-world
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tervalo --until-state enter-world exited with ${code}:\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "tervalo: summary: state ")
    message(FATAL_ERROR "no summary line:\n${out}${err}")
  endif()
  file(READ "${PEER}/peer.jsonl" peer)
  set(${out_log} "${out}${err}" PARENT_SCOPE)
  set(${out_peer} "${peer}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${PEER}")
execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" write "${PEER}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "char_transfer.py write failed")
endif()
file(COPY "${PEER_SCRIPT}" DESTINATION "${PEER}")

run_client(log peer)
expect_in_order("the first run" ONCE "${log}"
    "auto-login: Button_GuardAgree"
    "auto-login: Button_Confirm"
    "auto-login: Button_Agree"
    "auto-login: Button_Enter"
    "AccountOnlyRole: EnterMainCity"
    "tervalo: summary: state eCreate,")
expect_in_order("the first run's requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":3,"
    "\"dir\":\"in\",\"number\":2,"
    "\"dir\":\"in\",\"number\":88,")
file(STRINGS "${DATA}/LoginConfig.ini" lines ENCODING UTF-8)
foreach(key "AccountName=wn[2-9]+" "ServerID=1" "IsAgree=1")
  if(NOT "${lines}" MATCHES "${key}")
    message(FATAL_ERROR "LoginConfig.ini lacks ${key}:\n${lines}")
  endif()
endforeach()
if("${lines}" MATCHES "AccountPassWord" OR NOT EXISTS "${DATA}/credentials.vault")
  message(FATAL_ERROR "the password is not in the vault alone:\n${lines}")
endif()

file(RENAME "${PEER}/world_named_1002.frames" "${PEER}/world_1002.frames")
run_client(log peer)
foreach(gone "Button_GuardAgree" "Button_Confirm" "Button_Agree" "state eCreate")
  if(log MATCHES "${gone}")
    message(FATAL_ERROR "the second run shows ${gone}:\n${log}")
  endif()
endforeach()
expect_in_order("the second run" FIRST "${log}" "auto-login: Button_Enter" "AccountOnlyRole: EnterMainCity")
if(peer MATCHES "\"number\":88,")
  message(FATAL_ERROR "the second run created a role:\n${peer}")
endif()
message(STATUS "tervalo --auto-login reaches world entry, the second time without creating a role")

# Runs the client with --auto-login up to world entry beside the scripted
# game server (app/gamepeer/world_peer.txt) on a fresh data folder: the
# consent, the notice, the tick and Enter; requests 3, 2 and 88 in this
# order; the nameless record opens role creation and the created role
# enters the main city: the flight (46), the city's scene loads and the
# map-loaded request (47) goes out, the main role standing in scene 1; the exit save writes the main role's data. The
# login settings then hold the account, the server and the agreement but
# no password, which is in the vault, and the game server kept the creation
# request beside its script. A second run as tools/run.sh makes it (the
# record written again, now naming the kept role) on the same folder shows
# neither the consent (an old player) nor the notice (the same day),
# creates no role and enters the main city. The parameter login (the development money
# switch, the parameter from the environment) on a fresh folder shows no
# login panel, sends request 2 with the parameter's identity at once and
# enters; its password reaches no log.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P world_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# ARGN: what comes before the command (an environment) and the client's
# further options after "--".
function(run_client out_log out_peer)
  set(prefix ${ARGN})
  set(extra "")
  list(FIND prefix "--" split)
  if(NOT split EQUAL -1)
    math(EXPR after "${split} + 1")
    list(SUBLIST prefix ${after} -1 extra)
    list(SUBLIST prefix 0 ${split} prefix)
  endif()
  file(REMOVE "${PEER}/peer.jsonl")
  run_checked_client(code out ${prefix} "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${PEER}/world_peer.txt"
                          --log "${PEER}/peer.jsonl" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                          --cache-dir "${DIR}/cache" --rate 200 --timeout 60 --auto-login --until-state enter-world
                          ${extra})
  set(err "")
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

fresh_peer_folder()

run_client(log peer)
expect_in_order("the first run" ONCE "${log}"
    "auto-login: Button_GuardAgree"
    "auto-login: Button_Confirm"
    "auto-login: Button_Agree"
    "auto-login: Button_Enter"
    "MainRole: EnterMainCity"
    "mdl_scene-001地图加载完成"
    "tervalo: the main role stands in scene 1"
    "SaveData Start"
    "SaveDataEnd,Time = "
    "tervalo: summary: state eGame,")
expect_in_order("the first run's requests" ONCE "${peer}"
    "\"dir\":\"in\",\"number\":3,"
    "\"dir\":\"in\",\"number\":2,"
    "\"dir\":\"in\",\"number\":88,"
    "\"dir\":\"in\",\"number\":46,"
    "\"dir\":\"in\",\"number\":47,")
if(NOT peer MATCHES "\"dir\":\"out\",\"number\":1358,")
  message(FATAL_ERROR "the new account was sent no real-name status:\n${peer}")
endif()
file(STRINGS "${DATA}/LoginConfig.ini" lines ENCODING UTF-8)
foreach(key "AccountName=wn[2-9]+" "ServerID=1" "IsAgree=1")
  if(NOT "${lines}" MATCHES "${key}")
    message(FATAL_ERROR "LoginConfig.ini lacks ${key}:\n${lines}")
  endif()
endforeach()
if("${lines}" MATCHES "AccountPassWord" OR NOT EXISTS "${DATA}/credentials.vault")
  message(FATAL_ERROR "the password is not in the vault alone:\n${lines}")
endif()
# The record's password (char_transfer.py's "hunter2") reaches no log.
if(log MATCHES "hunter2")
  message(FATAL_ERROR "the record's password reached the log:\n${log}")
endif()
string(REGEX MATCH "AccountName=wn[2-9]+" first "${lines}")

if(NOT EXISTS "${PEER}/created_role.json")
  message(FATAL_ERROR "the game server kept no created role")
endif()
file(READ "${PEER}/created_role.json" role)
string(JSON role_name ERROR_VARIABLE no_name GET "${role}" "1NE")
if(no_name OR role_name STREQUAL "")
  message(FATAL_ERROR "the kept role has no name: ${role}")
endif()
write_char_record("${PEER}")
run_client(log peer)
foreach(gone "Button_GuardAgree" "Button_Confirm" "Button_Agree" "state eCreate" "mainhero is null")
  if(log MATCHES "${gone}")
    message(FATAL_ERROR "the second run shows ${gone}:\n${log}")
  endif()
endforeach()
expect_in_order("the second run" FIRST "${log}" "auto-login: Button_Enter" "MainRole: EnterMainCity"
    "tervalo: the main role stands in scene 1")
if(peer MATCHES "\"number\":88,")
  message(FATAL_ERROR "the second run created a role:\n${peer}")
endif()
file(STRINGS "${DATA}/LoginConfig.ini" lines ENCODING UTF-8)
if(NOT "${lines}" MATCHES "${first}")
  message(FATAL_ERROR "the second run did not keep ${first}:\n${lines}")
endif()

set(DATA "${DIR}/parameter-data")
# The nameless record again: the server forgets its role.
file(REMOVE "${PEER}/created_role.json")
write_char_record("${PEER}")
# The development money switch is a developer's: it takes the developer setting beside it.
file(WRITE "${DIR}/debug-money.txt" "DeveloperTools = true\nm_bDebugMoney = true\n")
run_client(log peer ${CMAKE_COMMAND} -E env "TERVALO_LOGIN_PARAMETER=com.example.game|1|1001|abc123|pw9x7q"
           -- --settings "${DIR}/debug-money.txt")
# The account name is masked in the log like the password.
foreach(gone "Button_Agree" "Button_Enter" "pw9x7q" "abc123")
  if(log MATCHES "${gone}" OR peer MATCHES "${gone}")
    message(FATAL_ERROR "the parameter login shows ${gone}:\n${log}")
  endif()
endforeach()
expect_in_order("the parameter login" ONCE "${log}" "ReqLoginEx,OnlyID = 1001 ,AccountName = \\*\\*\\*"
    "MainRole: EnterMainCity")
if(peer MATCHES "\"dir\":\"in\",\"number\":3,")
  message(FATAL_ERROR "the parameter login sent request 3:\n${peer}")
endif()
message(STATUS "tervalo --auto-login reaches world entry, the second time without creating a role, and by the parameter login")

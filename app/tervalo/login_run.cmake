# Runs the client with --auto-login beside the loopback game server on a
# fresh data folder: the consent, the minors' notice, the tick and Enter are
# pressed in this order, and the login settings then hold the account, the
# server and the agreement but no password. A second run on the same folder
# shows no notice (the same day) and fills the inputs from the settings and
# the vault, so the saved account stays (the runs start on a fixed clock, so
# they never cross midnight between them). Deleted settings come back from
# the vault; a deleted vault is told to the player; a legacy password line
# moves into the vault and reaches no log. The player's files are
# owner-only; a damaged vault or a deleted key is kept aside and a new one
# keeps the passwords of the logins after it.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -P login_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

function(run_client out_log)
  run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                          --cache-dir "${CACHE}" --rate 200 --timeout 60 --auto-login --until-state login --stay 2
                          --clock "2026-06-01 10:00:00")
  set(err "")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tervalo --auto-login exited with ${code}:\n${out}${err}")
  endif()
  set(${out_log} "${out}${err}" PARENT_SCOPE)
endfunction()

function(read_account out_account)
  file(STRINGS "${DATA}/LoginConfig.ini" lines ENCODING UTF-8)
  set(account "")
  foreach(line ${lines})
    if(line MATCHES "AccountPassWord")
      message(FATAL_ERROR "LoginConfig.ini holds the password:\n${lines}")
    endif()
    if(line MATCHES "^AccountName=(wn[2-9]+)$")
      set(account "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  foreach(key "ServerID=1" "IsAgree=1")
    if(NOT "${lines}" MATCHES "${key}")
      message(FATAL_ERROR "LoginConfig.ini lacks ${key}:\n${lines}")
    endif()
  endforeach()
  if(account STREQUAL "")
    message(FATAL_ERROR "LoginConfig.ini holds no random account:\n${lines}")
  endif()
  set(${out_account} "${account}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${DATA}" "${CACHE}")
run_client(log)
expect_in_order("the first login" ONCE "${log}"
    "auto-login: Button_GuardAgree"
    "auto-login: Button_Confirm"
    "auto-login: Button_Agree"
    "auto-login: Button_Enter")
read_account(first)
if(NOT EXISTS "${DATA}/credentials.vault")
  message(FATAL_ERROR "the remembered password did not reach the vault")
endif()

run_client(log)
if(log MATCHES "auto-login: Button_Confirm" OR log MATCHES "auto-login: Button_Agree")
  message(FATAL_ERROR "the second login showed the notice or lost the tick:\n${log}")
endif()
expect_in_order("the second login" ONCE "${log}" "auto-login: Button_GuardAgree" "auto-login: Button_Enter")
read_account(second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the saved account ${first} was not filled from the settings and the vault (${second})")
endif()
# A deleted settings file: the vault's copy of the account comes back,
# logged without showing it, and is the account logged in again.
file(REMOVE "${DATA}/LoginConfig.ini")
run_client(log)
expect_in_order("the deleted settings" ONCE "${log}"
    "the remembered account \\*\\*\\* is recovered from the credential vault"
    "auto-login: Button_Enter")
read_account(recovered)
if(NOT recovered STREQUAL first OR log MATCHES "${first}")
  message(FATAL_ERROR "the deleted settings: account ${recovered} for ${first}, or shown in the log:\n${log}")
endif()
# A deleted vault: the settings keep the account, but its password is gone
# and no save holds it, so the player is told (string 90010) and not
# offered a password never typed.
file(REMOVE "${DATA}/credentials.vault")
name_error("LoginLogic: the remembered account \\*\\*\\* has lost its password"
           "the run deleted the vault, and the remembered account's password is lost")
run_client(log)
expect_in_order("the deleted vault" ONCE "${log}"
    "the credential vault holds no password for the remembered account \\*\\*\\*"
    "the remembered account \\*\\*\\* has lost its password; the player is asked for it")
file(READ "${DATA}/LoginConfig.ini" ini)
if(NOT ini MATCHES "AccountName=${first}" OR log MATCHES "${first}")
  message(FATAL_ERROR "the deleted vault: the settings lost ${first}, or the log shows it:\n${ini}\n${log}")
endif()
# A password that an older settings file still holds moves into the vault:
# it is typed in from there, is gone from the file after the save, and no
# log line and no byte of the vault shows it.
file(WRITE "${DATA}/LoginConfig.ini" "AccountName=abc123\nAccountPassWord=pass12\nServerID=1\nIsAgree=1\n")
run_client(log)
if(log MATCHES "pass12")
  message(FATAL_ERROR "the remembered password reached the log:\n${log}")
endif()
file(READ "${DATA}/LoginConfig.ini" ini)
if(ini MATCHES "AccountPassWord" OR ini MATCHES "pass12" OR NOT ini MATCHES "AccountName=abc123")
  message(FATAL_ERROR "LoginConfig.ini after the move into the vault:\n${ini}")
endif()
file(READ "${DATA}/credentials.vault" vault HEX)
string(HEX "pass12" clear)
if(vault MATCHES "${clear}")
  message(FATAL_ERROR "the vault holds the password in clear")
endif()
# The player's files are owner-only, as the vault is.
# Each is written by the logins above, so a missing one is a fault too.
# These logins stop at the login screen, before any save is written: the
# save's own mode is RWCharDataTest's.
foreach(file LoginConfig.ini credentials.vault credentials.key prefs.json)
  if(NOT EXISTS "${DATA}/${file}")
    message(FATAL_ERROR "${file} was not written by the logins")
  endif()
  execute_process(COMMAND stat -c %a "${DATA}/${file}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "600")
    message(FATAL_ERROR "${file} has mode ${mode}, not 600")
  endif()
endforeach()
# A damaged vault, then a deleted key: the unusable pair is kept aside and a
# new one started, so the account a player then starts over with (settings
# and save deleted too) keeps its password in the next login.
name_error("Credential vault: the key file is missing|GameCredentials: the credential vault is not usable .(the key file is missing|the vault file cannot be read with its key)."
           "the run damages the vault and deletes its key: the client says so at the error level")
set(kept 0)
foreach(damage "vault" "key")
  file(REMOVE "${DATA}/LoginConfig.ini" "${DATA}/save/charinfo.bytes")
  if(damage STREQUAL "vault")
    string(RANDOM LENGTH 129 noise)
    file(WRITE "${DATA}/credentials.vault" "${noise}")
  else()
    file(REMOVE "${DATA}/credentials.key")
  endif()
  run_client(log)
  if(kept EQUAL 0)
    set(aside "credentials_damaged.vault")
  else()
    set(aside "credentials_damaged${kept}.vault")
  endif()
  math(EXPR kept "${kept} + 1")
  expect_in_order("the damaged ${damage}" ONCE "${log}"
      "GameCredentials: the credential vault is not usable \\([^)]*\\); it is kept as ${aside}"
      "auto-login: Button_Enter")
  if(NOT EXISTS "${DATA}/${aside}")
    message(FATAL_ERROR "the damaged ${damage}: ${aside} was not kept:\n${log}")
  endif()
  read_account(started)
  run_client(log)
  read_account(again)
  if(NOT started STREQUAL again OR log MATCHES "has lost its password" OR log MATCHES "not usable")
    message(FATAL_ERROR "the damaged ${damage}: the next login lost ${started} (${again}) or its password:\n${log}")
  endif()
endforeach()
message(STATUS "tervalo --auto-login passes the consent, the notice, the tick and Enter")

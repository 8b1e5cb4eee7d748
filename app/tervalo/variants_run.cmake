# The other roads to the login state and the ways a start-up fails, one
# CASE per test, each bounded by --timeout:
#   control_2666    the control reply 2666: the local-bundle road from the
#                   packaged tree, without the launcher
#   assumed         no game server, the control reply assumed: the
#                   local-bundle road too
#   local_version   the local version, no server at all
#   late_server     the game server refuses clients for 12 s; the client
#                   retries, reaches the login and idles there, pinging
#                   every 10 s
#   dropped_download  a file server that breaks off a download: the launcher
#                   retries, then stops with an error and exit code 1
#   time_out        a state the run never reaches: the summary after the
#                   time-out, exit code 1
#   bad_folders     a missing content folder, a data folder that cannot be
#                   made, an unknown state name: one error and exit code 2
#   impossible_starts  starts that could only wait for their time-out (no
#                   game server, a port outside 1..65535, a missing package,
#                   a cache folder that cannot be made, an empty goal): one
#                   error and exit code 2 before any frame
#   stalled_server  a game server that stops answering (it never echoes a
#                   ping): one warning a stall, the run goes on
#   cmake -DCASE=... -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DFILESERVER=... -P variants_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(data "${DIR}/${CASE}-data")
set(cache "${DIR}/${CASE}-cache")
file(REMOVE_RECURSE "${data}" "${cache}")
set(client "${TERVALO}" --content "${CONTENT}" --data-dir "${data}" --cache-dir "${cache}" --rate 200
    --until-state login --timeout 60)
set(peer "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}")
set(at_server --login-server 127.0.0.1 --login-port {port})
set(reached "tervalo: summary: state eLogin, UILoadStep 3, [0-9]+ frames")

function(run expected_code)
  run_checked_client(code out ${ARGN})
  set(log "${out}" PARENT_SCOPE)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "${CASE}: exit code ${code}, not ${expected_code}:\n${out}")
  endif()
endfunction()

function(expect log)
  foreach(re ${ARGN})
    if(NOT log MATCHES "${re}")
      message(FATAL_ERROR "${CASE}: the log lacks \"${re}\":\n${log}")
    endif()
  endforeach()
endfunction()

function(refuse log)
  foreach(re ${ARGN})
    if(log MATCHES "${re}")
      message(FATAL_ERROR "${CASE}: the log has \"${re}\":\n${log}")
    endif()
  endforeach()
endfunction()

# Exactly one error line.
function(one_error log)
  string(REGEX MATCHALL "\\[error\\]" errors "${log}")
  list(LENGTH errors count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${CASE}: ${count} error lines, not one:\n${log}")
  endif()
endfunction()

if(CASE STREQUAL "control_2666")
  file(WRITE "${DIR}/peer-2666.txt"
       "# The control reply without the resource server.\nconnect 2666 hex 0100\nconnect serverlist 1 Loopback\non 4 4 echo\n")
  run(0 ${peer} --script "${DIR}/peer-2666.txt" -- ${client} ${at_server})
  expect("${log}" "GameLaunch: StartLauncher" "Succeeded Load Game Necessary Data" "${reached}")
  refuse("${log}" "vexalauncher: start load mainversion" "Patching Resource")
elseif(CASE STREQUAL "assumed")
  run(0 ${client} --assume-control-reply)
  expect("${log}" "GameLaunch: StartLauncher" "Succeeded Load Game Necessary Data" "${reached}")
  refuse("${log}" "StartupConnection: connecting" "Patching Resource")
elseif(CASE STREQUAL "local_version")
  file(WRITE "${DIR}/local-version.txt" "m_bLocalVersion = true\n")
  run(0 ${client} --settings "${DIR}/local-version.txt")
  expect("${log}" "Succeeded Load Game Necessary Data" "${reached}")
  refuse("${log}" "StartupConnection: connecting" "Patching Resource")
elseif(CASE STREQUAL "late_server")
  name_error("StreamTransport: connection 0 could not reach any address"
             "the server listens only after the client's first tries, each refused")
  run(0 ${peer} --listen-after 12 --log "${DIR}/late-peer.jsonl" -- ${client} ${at_server} --stay 11)
  expect_in_order("${CASE}" FIRST "${log}" "StartupConnection: connecting to 127\\.0\\.0\\.1"
                  "connection 0 cannot reach 127\\.0\\.0\\.1:[0-9]+: Connection refused"
                  "StreamTransport: connection 0 connected to 127\\.0\\.0\\.1" "GameLaunch: StartLauncher"
                  "tervalo: the goal is reached; staying 11 s" "${reached}")
  # Idle at the login: a ping every 10,000 ms, never sooner, and no login
  # request (2).
  file(STRINGS "${DIR}/late-peer.jsonl" pings REGEX "\"dir\":\"in\",\"number\":4,")
  list(LENGTH pings count)
  if(count LESS 2)
    message(FATAL_ERROR "${CASE}: ${count} pings in the stay at the login:\n${pings}")
  endif()
  set(last "")
  foreach(ping ${pings})
    string(REGEX REPLACE "^{\"ms\":([0-9]+),.*" "\\1" ms "${ping}")
    if(NOT last STREQUAL "")
      math(EXPR gap "${ms} - ${last}")
      if(gap LESS 9900)
        message(FATAL_ERROR "${CASE}: a ping came ${gap} ms after the one before:\n${pings}")
      endif()
    endif()
    set(last ${ms})
  endforeach()
  file(STRINGS "${DIR}/late-peer.jsonl" logins REGEX "\"dir\":\"in\",\"number\":2,")
  if(logins)
    message(FATAL_ERROR "${CASE}: the client asked to log in:\n${logins}")
  endif()
elseif(CASE STREQUAL "dropped_download")
  name_error("transfer closed with [0-9]+ bytes remaining to read [^ ]*/mdl_helmet\\.bundle"
             "the file server cuts the download it was told to drop")
  name_error("mdl_helmet|tervalo: the launcher stopped" "the launcher gives up on the download it cannot get")
  run(1 "${PYTHON}" "${FILESERVER}" "${CONTENT}/fileserver" --drop mdl_helmet.bundle --
      ${peer} -- ${client} ${at_server} --file-server {url})
  expect("${log}" "tervalo: the launcher stopped" "tervalo: summary: state eLoadGameFirstData")
  refuse("${log}" "Succeeded Load Game Necessary Data")
  string(REGEX MATCHALL "loopback_fileserver: cut [^\n]*mdl_helmet\\.bundle" cuts "${log}")
  list(LENGTH cuts count)
  if(count LESS 2)
    message(FATAL_ERROR "${CASE}: the broken download was not tried again:\n${log}")
  endif()
elseif(CASE STREQUAL "time_out")
  name_error("tervalo: the time-out of 2 s passed before the run's end" "the case ends on its time-out, which the client reports as a failed run")
  run(1 "${TERVALO}" --content "${CONTENT}" --data-dir "${data}" --cache-dir "${cache}" --rate 200
      --assume-control-reply --until-state game --timeout 2)
  # How far the start-up got in 2 s depends on the machine (a sanitizer
  # build under load may still be loading); the summary comes at the
  # time-out whatever the state.
  expect("${log}" "tervalo: summary: state e[A-Za-z]+, UILoadStep -?[0-9]+, [0-9]+ frames, 2\\.[0-9]+ s")
elseif(CASE STREQUAL "bad_folders")
  name_error("tervalo: the content folder [^ ]* is not there" "a refused start: the content folder is missing")
  name_error("cannot be made" "a refused start: a file stands where the data folder belongs")
  name_error("no game state is named nowhere" "a refused start: the goal names no state")
  run(2 "${TERVALO}" --content "${DIR}/no-such-content" --data-dir "${data}" --until-state login)
  one_error("${log}")
  expect("${log}" "the content folder ${DIR}/no-such-content is not there")
  file(WRITE "${DIR}/${CASE}-file" "a file, not a folder")
  run(2 "${TERVALO}" --content "${CONTENT}" --data-dir "${DIR}/${CASE}-file/data" --until-state login)
  one_error("${log}")
  run(2 "${TERVALO}" --content "${CONTENT}" --data-dir "${data}" --until-state nowhere)
  one_error("${log}")
  expect("${log}" "no game state is named nowhere; the names are loadgamefirstdata, login, [a-z, ]+, enter-world and town")
elseif(CASE STREQUAL "impossible_starts")
  # Each row: what the one error says, then the client's options ("|"
  # between them). None of them may start the frames.
  file(WRITE "${DIR}/${CASE}-file" "a file, not a folder")
  # Each row's line is the refusal the run asks for.
  name_error("no game server is set|port must be 1 to 65535|the package folder [^ ]* is not there|cannot be made|--until-state names no state"
             "a refused start, one line each")
  set(rows
      "no game server is set \\(--login-server|--until-state|login"
      "no game server is set|--auto-login"
      "port must be 1 to 65535, not 0 \\(--login-port\\)|--until-state|login|--login-server|127.0.0.1|--login-port|0"
      "port must be 1 to 65535, not 70000|--frames|5|--login-server|127.0.0.1|--login-port|70000"
      "the package folder ${DIR}/no-such-package is not there|--assume-control-reply|--until-state|login|--package|${DIR}/no-such-package"
      "Folder ${DIR}/${CASE}-file/cache cannot be made|--assume-control-reply|--until-state|login|--cache-dir|${DIR}/${CASE}-file/cache")
  foreach(row ${rows})
    string(REPLACE "|" ";" args "${row}")
    list(POP_FRONT args says)
    run(2 "${TERVALO}" --content "${CONTENT}" --data-dir "${data}" --rate 200 --timeout 60 ${args})
    one_error("${log}")
    expect("${log}" "${says}")
    refuse("${log}" "tervalo: starting;")
  endforeach()
  # An empty goal, which a list cannot carry as an argument.
  execute_process(COMMAND "${TERVALO}" --content "${CONTENT}" --data-dir "${data}" --timeout 60
                          --assume-control-reply --until-state ""
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  expect_only_named_errors("an empty --until-state" "${out}${err}")
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${CASE}: an empty --until-state exited with ${code}:\n${out}${err}")
  endif()
  one_error("${out}${err}")
  expect("${out}${err}" "--until-state names no state")
elseif(CASE STREQUAL "stalled_server")
  # The control reply, the server list and the clock's answer, but no ping is ever echoed:
  # the first ping after the last frame waits, and five seconds on the
  # watch says so, once, however many pings follow.
  file(WRITE "${DIR}/peer-stall.txt"
       "connect 2674 hex 0100 0100 00000000 00 00 00 00\nconnect serverlist 1 Loopback\n"
       "on 94 1003 json {\"1TE\":\"{time}\",\"2SE\":\"{ms}\"}\n")
  run(0 ${peer} --script "${DIR}/peer-stall.txt" -- ${client} ${at_server} --stay 17)
  expect("${log}" "${reached}")
  expect_match_count("${CASE}" "the game server has sent nothing for [5-9] s while a request waits for its answer"
                     "${log}" 1)
  refuse("${log}" "\\[error\\]")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
message(STATUS "${CASE}: as expected")

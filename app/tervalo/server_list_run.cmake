# The login server's list lost or damaged on its way, one CASE per test,
# beside the scripted game server:
#   dropped  the first connection pushes no list: ten seconds on, the
#            login server is asked again, its list comes and the waiting
#            login goes on to the server it names
#   flipped  the first list arrives whole but is no XML: logged, asked for
#            again at once, and the second one is logged in with
#   lost     every list is damaged: three asks, each logged, then the
#            player is told that the login failed (string 281)
#   cmake -DCASE=... -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DFIXTURES=... -P server_list_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
name_error("JasonMsgProcess: the server's list is no XML" "the cases send damaged server lists")
name_error("StartupConnection: no server list after asking the login server"
           "the lost case's lists never arrive whole, and the login says it failed")

set(dir "${DIR}/${CASE}")
file(REMOVE_RECURSE "${dir}")
set(control "connect 2674 hex 0100 0100 00000000 00 00 00 00\n")
set(answers "on 4 4 echo\non 94 1003 json {\"1TE\":\"{time}\",\"2SE\":\"{ms}\"}\non 3 1057 json {\"1RT\":\"1\",\"2CA\":\"0\"}\n")
if(CASE STREQUAL "dropped")
  set(lists "connect client 2 serverlist 1 Loopback\n")
  set(play server_list_asked.play)
elseif(CASE STREQUAL "flipped")
  set(lists "connect client 1 flipped serverlist 1 Loopback\nconnect client 2 serverlist 1 Loopback\n")
  set(play server_list_asked.play)
elseif(CASE STREQUAL "lost")
  set(lists "connect flipped serverlist 1 Loopback\n")
  set(play server_list_lost.play)
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
file(WRITE "${dir}/peer.txt" "${control}${lists}${answers}")
run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${dir}/peer.txt" --log "${dir}/peer.jsonl"
                        -- "${TERVALO}" --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                        --data-dir "${dir}/data" --cache-dir "${dir}/cache" --rate 200 --timeout 90
                        --play "${FIXTURES}/${play}")
set(err "")
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${CASE}: exit code ${code}:\n${log}")
endif()

# What the server sent and received, connection by connection.
file(STRINGS "${dir}/peer.jsonl" frames)
set(seen "")
foreach(frame ${frames})
  if(frame MATCHES "\"client\":([0-9]+),\"dir\":\"([a-z]+)\",\"number\":([0-9]+),")
    if(NOT CMAKE_MATCH_3 STREQUAL "4")
      list(APPEND seen "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
    endif()
  endif()
endforeach()
string(REPLACE ";" " " seen "${seen}")

if(CASE STREQUAL "lost")
  # The damaged lists come at once, so the asks are spent before Enter.
  expect_in_order("${CASE}" ONCE "${log}"
      "StartupConnection: asking the login server again for its list \\(1 of 3\\): it came damaged"
      "StartupConnection: asking the login server again for its list \\(2 of 3\\): it came damaged"
      "StartupConnection: asking the login server again for its list \\(3 of 3\\): it came damaged"
      "\\[error\\] StartupConnection: no server list after asking the login server 3 times again \\(the last came damaged\\)"
      "play: [0-9]+ press Login/Button_Enter"
      "play: [0-9]+ expect text MessageBox/Label_MessageInfo")
  expect_match_count("${CASE}" "\\[error\\] JasonMsgProcess: the server's list is no XML" "${log}" 4)
  # Four connections, each with its list, and no login request anywhere.
  if(NOT seen STREQUAL "1-out-2674 1-out-2678 2-out-2674 2-out-2678 3-out-2674 3-out-2678 4-out-2674 4-out-2678")
    message(FATAL_ERROR "${CASE}: the server's frames: ${seen}\n${log}")
  endif()
else()
  if(CASE STREQUAL "dropped")
    set(first "1-out-2674")
    set(order "play: [0-9]+ press Login/Button_Enter" "LoginNet: the login waits for the login server's list"
        "StartupConnection: asking the login server again for its list \\(1 of 3\\): it did not come within 10 s")
    string(REGEX MATCHALL "\\[error\\][^\n]*" errors "${log}")
    if(errors)
      message(FATAL_ERROR "${CASE}: error lines:\n${errors}")
    endif()
  else()
    set(first "1-out-2674 1-out-2678")
    # The damaged list comes at once, and so does the next: Enter finds it in.
    set(order "StartupConnection: asking the login server again for its list \\(1 of 3\\): it came damaged"
        "play: [0-9]+ press Login/Button_Enter")
    expect_match_count("${CASE}" "\\[error\\]" "${log}" 1)
    expect_match_count("${CASE}" "\\[error\\] JasonMsgProcess: the server's list is no XML" "${log}" 1)
  endif()
  expect_in_order("${CASE}" ONCE "${log}" ${order})
  # The second connection brings the list; the login's own connection goes
  # to the server it names and asks to log in (3), answered by 1057.
  if(NOT seen MATCHES "^${first} 2-out-2674 2-out-2678 3-out-2674 3-in-3 3-out-1057")
    message(FATAL_ERROR "${CASE}: the server's frames: ${seen}\n${log}")
  endif()
endif()
message(STATUS "${CASE}: as expected")

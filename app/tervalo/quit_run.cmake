# The game's own quit and the one client a data folder.
# A new player refuses the consent and confirms leaving it
# (tests/fixtures/refuse_consent.play) beside the loopback game server: the
# client ends after that frame with exit code 0 and one line naming who
# asked, before the script's last step. A second client on a data folder in
# use exits 2 at once with one line; a client killed while it held the
# folder leaves nothing that refuses the next.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=... -DPLAY=...
#         -P quit_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)
name_error("StartupConnection: neither LoginServer nor AssumeControlReply is set"
           "the folder's clients run the frames without a game server")

file(REMOVE_RECURSE "${DIR}")
run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" -- "${TERVALO}" --login-server 127.0.0.1
                        --login-port {port} --content "${CONTENT}" --data-dir "${DIR}/data"
                        --cache-dir "${DIR}/cache" --timeout 120 --play "${PLAY}")
set(err "")
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the refused consent exited with ${code}:\n${log}")
endif()
expect_in_order("the refused consent" ONCE "${log}"
    "play: [0-9]+ press Agreement/Panel_Gurard/Button_GuiardCancle"
    "play: [0-9]+ press MessageBox/Buttons/Button_Yes"
    "tervalo: the game quits, asked by the consent screen, refused and left"
    "GameFrame: the game exits")
if(log MATCHES "went on after the quit")
  message(FATAL_ERROR "the refused consent ran on:\n${log}")
endif()

# Two clients on one folder: the second starts a second after the first,
# which runs for four.
set(run "${TERVALO}" --no-launcher --content "${CONTENT}" --data-dir "${DIR}/shared" --cache-dir "${DIR}/cache")
execute_process(COMMAND ${run} --seconds 4
                COMMAND sh -c "sleep 1; exec \"$0\" \"$@\"" ${run} --frames 1
                RESULTS_VARIABLE codes OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT codes STREQUAL "0;2")
  message(FATAL_ERROR "two clients on one folder exited with ${codes}:\n${out}${err}")
endif()
expect_match_count("the second client" "in use by another client" "${err}" 1)
name_error("in use by another client" "a second client on a data folder in use refuses to start")
expect_only_named_errors("two clients on one folder" "${out}${err}")

# A client killed while it holds the folder: the next one runs.
execute_process(COMMAND sh -c "\"$0\" \"$@\" & pid=$!; sleep 1; kill -9 $pid; wait $pid; exit 0" ${run} --seconds 30
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_only_named_errors("the killed client" "${out}${err}")
run_checked_client(code out ${run} --frames 1)
set(err "")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the lock of a killed client still counts (exit ${code}):\n${out}${err}")
endif()
message(STATUS "the game's quit ends the client; one client a data folder")

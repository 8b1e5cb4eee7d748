# Checks of a run's log, and its fresh folder, shared by the *_run.cmake tests.

# The regular expressions after `log`, in this order: the first match of
# each after the one before (mode FIRST), or its only match, which must come
# after the one before (mode ONCE).
function(expect_in_order what mode log)
  set(at -1)
  foreach(step ${ARGN})
    string(REGEX MATCHALL "${step}" all "${log}")
    list(LENGTH all count)
    if(count EQUAL 0 OR (mode STREQUAL "ONCE" AND NOT count EQUAL 1))
      message(FATAL_ERROR "${what}: \"${step}\" appears ${count} times:\n${log}")
    endif()
    # FIRST looks on from the step before, so a step may repeat one further up.
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${log}" ${from} -1 rest)
    if(mode STREQUAL "FIRST")
      string(REGEX MATCH "${step}" found "${rest}")
    else()
      string(REGEX MATCH "${step}" found "${log}")
    endif()
    if(found STREQUAL "")
      message(FATAL_ERROR "${what}: \"${step}\" comes too early:\n${log}")
    endif()
    if(mode STREQUAL "FIRST")
      string(FIND "${rest}" "${found}" pos)
      math(EXPR pos "${pos} + ${from}")
    else()
      string(FIND "${log}" "${found}" pos)
    endif()
    if(NOT pos GREATER at)
      message(FATAL_ERROR "${what}: \"${step}\" comes too early:\n${log}")
    endif()
    set(at ${pos})
  endforeach()
endfunction()

# Exactly `want` matches of the regular expression `re` in `text`; else the
# test stops, naming `what`.
function(expect_match_count what re text want)
  string(REGEX MATCHALL "${re}" found "${text}")
  list(LENGTH found count)
  if(NOT count EQUAL want)
    message(FATAL_ERROR "${what}: \"${re}\" appears ${count} times, not ${want}:\n${text}")
  endif()
endfunction()

# The text from the first place of `step` (a plain text, not a regular
# expression) on, into the caller's `out_var`; a text without it stops the
# test with the message `what`.
function(text_from out_var text step what)
  string(FIND "${text}" "${step}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}:\n${text}")
  endif()
  string(SUBSTRING "${text}" ${at} -1 from)
  set(${out_var} "${from}" PARENT_SCOPE)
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

# A fresh run folder for a character of its own: DIR emptied and the game
# server's folder PEER with the record `char_transfer.py <record> PEER`
# writes.
function(record_peer_folder record)
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${PEER}")
  execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" ${record} "${PEER}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "char_transfer.py ${record} failed")
  endif()
endfunction()

# A fresh run folder on the fight character with the tournament's frames
# files of TOURN_BODIES (tests/fixtures/tourn_bodies.py) beside it.
function(tourn_peer_folder)
  record_peer_folder(fight)
  execute_process(COMMAND "${PYTHON}" "${TOURN_BODIES}" run "${PEER}" RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tourn_bodies.py run failed")
  endif()
endfunction()

# The log holds no [error] line.
function(expect_no_error what log)
  if(log MATCHES "\\[error\\]")
    message(FATAL_ERROR "${what} logged an error:\n${log}")
  endif()
endfunction()

# An [error] line the run brings about on purpose: the regular expression
# `re` of its text, and `why` the game logs it at the error level. Every
# client the shared functions run below checks its log against the lines
# named so far in the caller's scope (NAMED_ERRORS), and fails on any other.
macro(name_error re why)
  if("${why}" STREQUAL "")
    message(FATAL_ERROR "the named error line \"${re}\" gives no reason")
  endif()
  list(APPEND NAMED_ERRORS "${re}")
endmacro()

# Each [error] line of `log` matches a regular expression the run named
# (name_error); else the test stops with the lines no name covers, naming
# `what`.
function(expect_only_named_errors what log)
  # A line's semicolons would cut it into list items: they are read as
  # commas (a name holds none).
  string(REPLACE ";" "," text "${log}")
  string(REGEX MATCHALL "[^\n]*\\[error\\][^\n]*" lines "${text}")
  set(unnamed "")
  foreach(line IN LISTS lines)
    set(named FALSE)
    foreach(re IN LISTS NAMED_ERRORS)
      if(line MATCHES "${re}")
        set(named TRUE)
        break()
      endif()
    endforeach()
    if(NOT named)
      string(APPEND unnamed "${line}\n")
    endif()
  endforeach()
  if(NOT unnamed STREQUAL "")
    message(FATAL_ERROR "${what} logged error lines the run does not name:\n${unnamed}\nthe whole log:\n${log}")
  endif()
endfunction()

# Runs one client (the arguments, a command line that starts it, beside the
# game server or alone), its exit code and output into the caller's
# `out_code` and `out_log`; its [error] lines are checked against the names
# (expect_only_named_errors) whatever its exit code, so a refusal the run
# expects names its line too. "INPUT file" feeds its standard input.
function(run_checked_client out_code out_log)
  cmake_parse_arguments(arg "" "INPUT" "" ${ARGN})
  if(NOT arg_INPUT)
    set(arg_INPUT /dev/null)
  endif()
  execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS} INPUT_FILE "${arg_INPUT}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  list(FIND arg_UNPARSED_ARGUMENTS "${TERVALO}" at)
  if(at EQUAL -1)
    set(at 0)
  endif()
  list(SUBLIST arg_UNPARSED_ARGUMENTS ${at} -1 client)
  list(JOIN client " " line)
  expect_only_named_errors("${line} (exit code ${code})" "${out}${err}")
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_log} "${out}${err}" PARENT_SCOPE)
endfunction()

# A play run must not end while the client waits on a request the server
# never answered (one holding the request lock, or the flight the role waits
# to land from): the client names each at its exit, and the run stops,
# naming `what`. A run whose server never answers a request on purpose (it
# cuts the connection instead) lists its number in UNANSWERED_REQUESTS.
function(expect_every_request_answered what log)
  string(REGEX MATCHALL "the game exits while request [0-9]+ \\([^)]*\\) has had no answer" all "${log}")
  set(waiting "")
  foreach(line IN LISTS all)
    string(REGEX MATCH "request ([0-9]+)" number "${line}")
    list(FIND UNANSWERED_REQUESTS "${CMAKE_MATCH_1}" named)
    if(named EQUAL -1)
      list(APPEND waiting "${line}")
    endif()
  endforeach()
  if(waiting)
    string(REPLACE ";" "\n" waiting "${waiting}")
    message(FATAL_ERROR "${what} ended with a request unanswered:\n${waiting}\n${log}")
  endif()
endfunction()

# Runs tervalo --play PLAY beside the scripted game server with the peer
# script SCRIPT (its log in PEER_LOG) on the data folder DATA_FOLDER, with
# any further client options after (and the server's own options in the
# caller's list PEER_OPTIONS, if any); the run must exit 0. Its output is
# `log` in the caller's scope.
function(play_beside_peer script peer_log data_folder play)
  get_filename_component(name "${play}" NAME)
  run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${script}" --log "${peer_log}"
                          ${PEER_OPTIONS}
                          -- "${TERVALO}" --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}"
                          --data-dir "${data_folder}" --cache-dir "${DIR}/cache" --timeout 120 --play "${play}" ${ARGN})
  set(log "${out}" PARENT_SCOPE)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tervalo --play ${name} exited with ${code}:\n${out}")
  endif()
  expect_every_request_answered("tervalo --play ${name}" "${out}")
endfunction()

# The login road PEER_SCRIPT into the caller's `out_var`, without its
# answers to the requests numbered after (a feature script answers them).
function(road_without out_var)
  file(READ "${PEER_SCRIPT}" road)
  foreach(number ${ARGN})
    string(REGEX REPLACE "\non ${number} [^\n]*" "" road "${road}")
  endforeach()
  set(${out_var} "${road}" PARENT_SCOPE)
endfunction()

# A play run on a character of its own: DIR emptied, the game server's
# folder PEER with the record `char_transfer.py <record> PEER` writes and the
# script `script` (the login road of PEER_SCRIPT, then the file `requests`);
# then the client plays PLAY beside the server. The run's log goes into the
# caller's variable `log_var`; a run that fails stops the test. With
# "QUEST_FRAME <name> <file>" the reply frame that `QUEST_FRAMES write <name>`
# makes is put beside the script as <file> first; with "DROP <number>..."
# the road's answers to those requests are left out, for the feature's own.
function(play_on_record record requests script log_var)
  cmake_parse_arguments(arg "" "" "QUEST_FRAME;DROP" ${ARGN})
  record_peer_folder(${record})
  if(arg_QUEST_FRAME)
    list(GET arg_QUEST_FRAME 0 frame)
    list(GET arg_QUEST_FRAME 1 frames_file)
    execute_process(COMMAND "${PYTHON}" "${QUEST_FRAMES}" write ${frame} "${PEER}/${frames_file}"
                    RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "quest_frames.py write ${frame} failed")
    endif()
  endif()
  road_without(road ${arg_DROP})
  file(READ "${requests}" more)
  file(WRITE "${PEER}/${script}" "${road}\n${more}")
  play_beside_peer("${PEER}/${script}" "${PEER}/peer.jsonl" "${DATA}" "${PLAY}")
  set(${log_var} "${log}" PARENT_SCOPE)
endfunction()

# Members of the requests the server kept beside its script in PEER: each
# argument "file|key|value"; a key may name a member inside another, "/"
# between the names ("3MD/0": the first entry of the list 3MD).
function(expect_kept_members)
  foreach(check ${ARGN})
    string(REPLACE "|" ";" parts "${check}")
    list(GET parts 0 file)
    list(GET parts 1 key)
    list(GET parts 2 want)
    file(READ "${PEER}/${file}" body)
    string(REPLACE "/" ";" path "${key}")
    string(JSON got ERROR_VARIABLE missing GET "${body}" ${path})
    if(NOT got STREQUAL want)
      message(FATAL_ERROR "${file}: ${key} is \"${got}\", not \"${want}\": ${body}")
    endif()
  endforeach()
endfunction()

# Runs the client beside the scripted game server on its script
# ${PEER}/world_peer.txt (its log ${PEER}/peer.jsonl) with the data folder
# DATA, standard input from `input`, and the client's further options after
# it. The exit code, the client's output and the server's log go to the
# three variables named first.
function(run_beside_world_peer out_code out_log out_peer input)
  file(REMOVE "${PEER}/peer.jsonl")
  run_checked_client(code log "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${PEER}/world_peer.txt"
                          --log "${PEER}/peer.jsonl" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                          --cache-dir "${DIR}/cache" ${ARGN} INPUT "${input}")
  set(peer "")
  if(EXISTS "${PEER}/peer.jsonl")
    file(READ "${PEER}/peer.jsonl" peer)
  endif()
  # A play that ran to its end has every request answered.
  string(FIND "${ARGN}" "--play" played)
  if(code EQUAL 0 AND NOT played EQUAL -1)
    expect_every_request_answered("tervalo ${ARGN}" "${log}")
  endif()
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
  set(${out_peer} "${peer}" PARENT_SCOPE)
endfunction()

# Frames of tests/fixtures/message_bodies.py (BODIES) as files of the game
# server's folder PEER, each argument "frame|file"; `now` (seconds since 1970)
# is handed to the frames made for a time.
function(write_body_frames now)
  foreach(pair ${ARGN})
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 frame)
    list(GET parts 1 file)
    execute_process(COMMAND "${PYTHON}" "${BODIES}" frame "${frame}" "${now}" OUTPUT_VARIABLE hex RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "message_bodies.py frame ${frame} failed")
    endif()
    execute_process(COMMAND "${PYTHON}" -c "import sys; open(sys.argv[1], 'wb').write(bytes.fromhex(sys.argv[2]))"
                            "${PEER}/${file}" "${hex}" RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "writing ${file} failed")
    endif()
  endforeach()
endfunction()

# The game server's log ${PEER}/peer.jsonl from the first request of the
# number `number` on, into the caller's variable `out_var`; a log without
# that request stops the test.
function(peer_log_from number out_var)
  file(READ "${PEER}/peer.jsonl" peer)
  text_from(after "${peer}" "\"dir\":\"in\",\"number\":${number}," "request ${number} was never sent")
  set(${out_var} "${after}" PARENT_SCOPE)
endfunction()

# The game server's log ${PEER}/peer.jsonl past its answer to the town's
# map-loaded report (the first 1077), into the caller's `out_var`; a log
# without that answer stops the test, naming `what`.
function(peer_log_after_town out_var what)
  file(READ "${PEER}/peer.jsonl" peer)
  text_from(after "${peer}" "\"dir\":\"out\",\"number\":1077," "${what}: the town's map-loaded report was never answered")
  # Past the town's answer itself.
  string(SUBSTRING "${after}" 1 -1 after)
  set(${out_var} "${after}" PARENT_SCOPE)
endfunction()

# The server log's texts of the messages `steps` ("in 46", "out 1076", ...),
# in order, into the caller's list `out_var`.
function(peer_log_steps out_var)
  set(texts "")
  foreach(step ${ARGN})
    string(REPLACE " " ";" parts "${step}")
    list(GET parts 0 dir)
    list(GET parts 1 number)
    list(APPEND texts "\"dir\":\"${dir}\",\"number\":${number},")
  endforeach()
  set(${out_var} "${texts}" PARENT_SCOPE)
endfunction()

# The messages of the numbers `numbers` (a list) in the server log text
# `text`, as "in N" and "out N" in order, must be the list `want`; else the
# test stops, naming `what`.
function(expect_peer_frames what text numbers want)
  string(REPLACE ";" "|" alternatives "${numbers}")
  string(REGEX MATCHALL "\"dir\":\"(in|out)\",\"number\":(${alternatives})," frames "${text}")
  string(REGEX REPLACE "\"dir\":\"([a-z]+)\",\"number\":([0-9]+)," "\\1 \\2" frames "${frames}")
  if(NOT frames STREQUAL want)
    message(FATAL_ERROR "${what} are \"${frames}\", not \"${want}\":\n${text}")
  endif()
endfunction()

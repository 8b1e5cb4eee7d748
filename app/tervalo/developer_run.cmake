# Runs the client with the developer entries beside the scripted game
# server (app/gamepeer/world_peer.txt) on a fresh data folder. With
# --developer, --auto-login reaches world entry, the console line
# "/testmsg 0" runs the message harness and --dev-send-default sends the
# default command as request 55: the server's log shows the harness's
# requests that the message layer sends, in number order, and request 55.
# The console's lines come from standard input. Without --developer every
# developer entry exits with code 2 before the client connects (the server
# logs no frame).
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P developer_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# ARGN: the client's further options.
function(run_client out_code out_log out_peer)
  run_beside_world_peer(code log peer "${CONSOLE_INPUT}" --rate 200 --timeout 60 --auto-login
                        --until-state enter-world ${ARGN})
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
  set(${out_peer} "${peer}" PARENT_SCOPE)
endfunction()

fresh_peer_folder()
set(CONSOLE_INPUT /dev/null)
name_error("are developer tools: turn the developer setting on"
           "a developer entry without the developer setting is refused before any frame")

foreach(entry "--dev-command=/testmsg 0" "--dev-console" "--dev-send-default" "--dev-scene=${CONTENT}/none.json"
              "--dev-call=Panel:ET_CreateGrid.CreateObject")
  run_client(code log peer "${entry}")
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${entry} without --developer exited with ${code}, not 2:\n${log}")
  endif()
  string(REGEX MATCHALL "\\[error\\]" errors "${log}")
  list(LENGTH errors count)
  if(NOT count EQUAL 1 OR NOT log MATCHES "are developer tools")
    message(FATAL_ERROR "${entry} without --developer did not say why in one error line:\n${log}")
  endif()
  if(peer MATCHES "\"dir\":\"in\"")
    message(FATAL_ERROR "${entry} without --developer connected:\n${peer}")
  endif()
endforeach()

run_client(code log peer --developer --stay 1 "--dev-command=/testmsg 0" --dev-send-default)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the developer run exited with ${code}:\n${log}")
endif()
expect_in_order("the developer run" ONCE "${log}"
    "tervalo: the developer tools are on"
    "tervalo: developer command /testmsg 0 ran"
    "tervalo: summary: state eGame,")
# After world entry (the map-loaded request 47): the harness's requests in
# number order (others of the game may come between), then request 55 of
# the default command.
string(REGEX MATCHALL "\"dir\":\"in\",\"number\":[0-9]+," ins "${peer}")
set(numbers "")
foreach(line ${ins})
  string(REGEX REPLACE ".*\"number\":([0-9]+),.*" "\\1" n "${line}")
  list(APPEND numbers ${n})
endforeach()
set(expected 3 5 7 8 9)
foreach(range "15;64" "66;67" "69;75" "81;86" "88;136" "139;139")
  list(GET range 0 from)
  list(GET range 1 to)
  foreach(n RANGE ${from} ${to})
    list(APPEND expected ${n})
  endforeach()
endforeach()
list(APPEND expected 55)
list(FIND numbers 47 world)
if(world EQUAL -1)
  message(FATAL_ERROR "no map-loaded request: ${numbers}")
endif()
list(LENGTH numbers count)
list(LENGTH expected wanted)
set(next 0)
math(EXPR first "${world} + 1")
foreach(i RANGE ${first} ${count})
  if(i EQUAL count OR next EQUAL wanted)
    break()
  endif()
  list(GET numbers ${i} n)
  list(GET expected ${next} e)
  if(n EQUAL e)
    math(EXPR next "${next} + 1")
  endif()
endforeach()
if(NOT next EQUAL wanted)
  list(GET expected ${next} missing)
  message(FATAL_ERROR "after world entry the harness's requests do not come in number order (from ${missing}): "
                      "${numbers}")
endif()

# The console reads its lines from standard input once the world is entered.
set(CONSOLE_INPUT "${DIR}/console.txt")
file(WRITE "${CONSOLE_INPUT}" "hello\n/nosuch 1\n#addvip 3\n")
run_client(code log peer --developer --stay 1 --dev-console)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the console run exited with ${code}:\n${log}")
endif()
expect_in_order("the console run" ONCE "${log}"
    "tervalo: the developer console reads standard input"
    "tervalo: console line hello gave false"
    "tervalo: console line /nosuch 1 is unknown; nothing ran"
    "tervalo: console line #addvip 3 ran")
if(NOT peer MATCHES "\"dir\":\"in\",\"number\":55,")
  message(FATAL_ERROR "the console's server line sent no request 55:\n${peer}")
endif()

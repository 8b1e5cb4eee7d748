# The README's runs as tools/run.sh makes them, beside the scripted game
# server (app/gamepeer/world_peer.txt) on one data folder, the download
# cache emptied before each: the login; the login road to world entry for a
# new player and again for the returning one; the play script world.play;
# and the developer console's message harness, whose requests reach the
# server in the stay. Each exits 0, shows the remembered account nowhere and
# logs no error line, and none but the few the README lists as the system's
# own for a platform part the desktop lacks (README_ALLOWED, "|" between
# them; empty: none). Then each example of the other programs (README's
# block lines that start with build/app/, run from the source folder
# SOURCE, the programs in PROGRAMS and every other build/ path in DIR)
# exits 0 and logs no error line.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -DSOURCE=... -DPROGRAMS=... [-DREADME_ALLOWED=...]
#         -P readme_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
fresh_peer_folder()

# ARGN: the README command's options after tools/run.sh.
function(readme_run what)
  write_char_record("${PEER}")
  file(REMOVE_RECURSE "${DIR}/cache")
  file(REMOVE "${PEER}/peer.jsonl")
  run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --script "${PEER}/world_peer.txt"
                          --log "${PEER}/peer.jsonl" -- "${TERVALO}" --content "${CONTENT}"
                          --login-server 127.0.0.1 --login-port {port} --timeout 120 --data-dir "${DATA}"
                          --cache-dir "${DIR}/cache" ${ARGN})
  set(err "")
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what}: exit code ${code}:\n${log}")
  endif()
  string(REGEX MATCHALL "[^\n]*\\[error\\][^\n]*" errors "${log}")
  set(unexpected "")
  foreach(line ${errors})
    set(listed FALSE)
    if(NOT "${README_ALLOWED}" STREQUAL "")
      string(REPLACE "|" ";" allowed "${README_ALLOWED}")
      foreach(text ${allowed})
        string(FIND "${line}" "${text}" at)
        if(NOT at EQUAL -1)
          set(listed TRUE)
        endif()
      endforeach()
    endif()
    if(NOT listed)
      string(APPEND unexpected "${line}\n")
    endif()
  endforeach()
  if(NOT unexpected STREQUAL "")
    message(FATAL_ERROR "${what}: error lines the README does not list:\n${unexpected}\nthe whole log:\n${log}")
  endif()
  # The remembered account is personal data: no line shows it.
  if(EXISTS "${DATA}/LoginConfig.ini")
    file(STRINGS "${DATA}/LoginConfig.ini" account REGEX "^AccountName=.+$" ENCODING UTF-8)
    string(REPLACE "AccountName=" "" account "${account}")
    string(FIND "${log}" "${account}" at)
    if(NOT account STREQUAL "" AND NOT at EQUAL -1)
      message(FATAL_ERROR "${what}: the log shows the account ${account}:\n${log}")
    endif()
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

readme_run("the login" --until-state login)
expect_in_order("the login" ONCE "${log}" "tervalo: summary: state eLogin, UILoadStep 3")
readme_run("a new player's world entry" --auto-login --until-state enter-world)
expect_in_order("a new player's world entry" ONCE "${log}" "auto-login: Button_GuardAgree"
                "tervalo: the main role stands in scene 1")
if(NOT EXISTS "${PEER}/created_role.json")
  message(FATAL_ERROR "a new player's world entry created no role:\n${log}")
endif()
readme_run("the returning player's world entry" --auto-login --until-state enter-world)
expect_in_order("the returning player's world entry" ONCE "${log}" "tervalo: the main role stands in scene 1")
readme_run("the play script" --play "${CONTENT}/play/world.play")
expect_every_request_answered("the play script" "${log}")
readme_run("the message harness" --developer --auto-login --until-state enter-world --dev-command "/testmsg 0" --stay 5)
expect_in_order("the message harness" ONCE "${log}" "tervalo: developer command /testmsg 0 ran"
                "tervalo: the goal is reached; staying 5 s")
# The harness's last request reached the server in the stay.
peer_log_from(139 after)

# The other programs' examples.
file(STRINGS "${SOURCE}/README.md" examples REGEX "^    build/app/[a-z]+ ")
if(NOT examples)
  message(FATAL_ERROR "the README shows no example of a program")
endif()
foreach(example IN LISTS examples)
  string(STRIP "${example}" example)
  string(REGEX REPLACE "^build/app/" "${PROGRAMS}/" command "${example}")
  string(REPLACE " build/" " ${DIR}/" command "${command}")
  separate_arguments(command UNIX_COMMAND "${command}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${SOURCE}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the README's \"${example}\": exit code ${code}:\n${out}${err}")
  endif()
  expect_no_error("the README's \"${example}\"" "${out}${err}")
endforeach()
message(STATUS "the README's runs and examples log no unlisted error line")

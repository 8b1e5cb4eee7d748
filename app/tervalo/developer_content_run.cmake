# A copy of the bundled content whose start scene places the skill editor
# (its cheat raises the main role's attribute 19 every frame): with the
# content's own Game.settings also opening the camera's developer roam, the
# client refuses the settings with exit code 2 before its first frame; with
# only the scene changed, --auto-login reaches the world beside the scripted
# game server, the placing is refused in one line and the attribute keeps
# the server's value; with --developer the same scene runs its cheat.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... -P developer_content_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
set(COPY "${DIR}/content")
set(refused "SkillEditor: a developer tool, and the developer setting is off")

fresh_peer_folder()
file(COPY "${CONTENT}/" DESTINATION "${COPY}")
file(READ "${COPY}/scenes/StartScene.json" scene)
string(JSON count LENGTH "${scene}" root children)
string(JSON scene SET "${scene}" root children ${count}
       [=[{"name": "SkillTool", "components": [{"type": "SkillEditor"}]}]=])
file(WRITE "${COPY}/scenes/StartScene.json" "${scene}")
file(READ "${COPY}/Game.settings" settings)

file(APPEND "${COPY}/Game.settings" "Camera.DeveloperRoam=true\n")
name_error("Game.settings names no setting Camera.DeveloperRoam"
           "the content's settings may not hold a developer switch: the start is refused")
run_checked_client(code out "${TERVALO}" --frames 1 --content "${COPY}" --data-dir "${DATA}" --cache-dir "${DIR}/cache")
set(err "")
set(log "${out}${err}")
if(NOT code EQUAL 2)
  message(FATAL_ERROR "the content's Camera.DeveloperRoam: exit code ${code}, not 2:\n${log}")
endif()
expect_match_count("the content's Camera.DeveloperRoam" "names no setting Camera.DeveloperRoam" "${log}" 1)
if(log MATCHES "ran [0-9]+ frames" OR log MATCHES "${refused}")
  message(FATAL_ERROR "the content's Camera.DeveloperRoam: the client went on:\n${log}")
endif()
file(WRITE "${COPY}/Game.settings" "${settings}")

# The runs beside the game server read the copy. ARGN: the client's further options.
set(CONTENT "${COPY}")
function(run_client out_log)
  run_beside_world_peer(code log peer /dev/null --rate 200 --timeout 60 --auto-login --until-state enter-world ${ARGN})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tervalo ${ARGN} on the changed scene exited with ${code}:\n${log}")
  endif()
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

run_client(log)
expect_in_order("the plain run" ONCE "${log}"
    "${refused}"
    "MainRole: EnterMainCity"
    "tervalo: the main role stands in scene 1"
    "tervalo: the main role's attribute 19 is 0\n")
if(log MATCHES "developer tools are on")
  message(FATAL_ERROR "the plain run has the developer tools on:\n${log}")
endif()

file(REMOVE_RECURSE "${DATA}")
run_client(log --developer)
expect_in_order("the developer run" ONCE "${log}"
    "tervalo: the developer tools are on"
    "tervalo: the main role stands in scene 1"
    "tervalo: the main role's attribute 19 is 100000\n")
if(log MATCHES "${refused}")
  message(FATAL_ERROR "the developer run refused the skill editor:\n${log}")
endif()
message(STATUS "a placed skill editor and the content's developer roam stay closed without the developer setting")

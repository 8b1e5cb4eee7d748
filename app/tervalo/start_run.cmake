# Runs the client beside the loopback game server on the bundled content with
# a fresh data folder for its default run time, and checks that it starts through the root
# script: the registration, the launcher's patches from the file server by
# its name (the content's settings), the game, and the quit path at the end,
# in this order, with the fight numbers' manager placed once. A second run with a --settings file that reaches the file
# server by its numeric address patches from there.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -DSETTINGS=... -DPYTHON=... -DWITH_PEER=...
#         -DGAMEPEER=... -P start_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

function(run_client out_log)
  file(REMOVE_RECURSE "${DATA}" "${CACHE}")
  run_checked_client(code out "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}" --cache-dir "${CACHE}" --rate 200
                          --timeout 60 ${ARGN})
  set(err "")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tervalo ${ARGN} exited with ${code}:\n${out}${err}")
  endif()
  set(${out_log} "${out}${err}" PARENT_SCOPE)
endfunction()

run_client(log)
expect_in_order("the start" FIRST "${log}"
    "GameData: the frame passes visit MouseMgr, KeyMgr, GamePointMgr, SceneMgr, GameMain, DownLoadHelperManager, CSVMgr, DatablockMgr, SoundMgr, ShaderMgr, EffectMgr, LogicMgr, GameRandEventMgr, SceneAnimationMgr, MapPlotMgr, MsgMgr, CutSceneMgr"
    "GameData: the network callbacks are installed"
    "StartupConnection: connecting to 127.0.0.1:[0-9]+"
    "StartLauncher"
    "Patching Resource:http://localhost:[0-9]+/Tervalo/Android/V5/res/"
    "Vexalauncher: Res Loading Finished"
    "Succeeded Load Game Necessary Data"
    "GameFrame: the game exits"
    "Res Unloaded :"
    "ran [0-9]+ frames")
# The floating numbers' manager is placed under the main UI, once, and
# nothing says they are off.
expect_in_order("the fight numbers" ONCE "${log}" "GameHUD: the fight numbers are under ui_game_main")
if(log MATCHES "GameHUD: [^\n]*no fight numbers")
  message(FATAL_ERROR "the fight numbers are off:\n${log}")
endif()

run_client(log --settings "${SETTINGS}")
if(NOT log MATCHES "Patching Resource:http://127\\.0\\.0\\.1:[0-9]+/Tervalo/Android/V5/res/")
  message(FATAL_ERROR "the --settings file's m_bResServerUseURL did not reach the launcher:\n${log}")
endif()
message(STATUS "tervalo starts through its root script")

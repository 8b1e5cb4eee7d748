# The README's run: the loopback game server on a free port, then tervalo
# --until-state login on the bundled content with a fresh data folder, twice.
# The first start connects to the game server, whose control reply 2674
# starts the chain; the launcher patches every file of the patch list from
# the bundled file-server folder; the chain loads the tables, the XML files,
# the necessary resources and the game UI, and the game reaches its login.
# The second start fetches nothing beyond the version checks. Bounded by
# --timeout.
#   cmake -DTERVALO=... -DCONTENT=... -DDATA=... -DCACHE=... -DPEERLOG=... -DFILESERVER=... -DPYTHON=...
#         -DWITH_PEER=... -DGAMEPEER=... -P launcher_run.cmake

file(REMOVE_RECURSE "${DATA}" "${CACHE}")
set(expected_state "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n")
set(expected_list "res.bundle\ncsv.bundle\nxml.bundle\nulua.bundle\npatchfilelist.bundle\nmdl_sword\nmdl_shield\nmdl_helmet\ndep_common\nmdl_boots\n")

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

foreach(run first second)
  # The first start serves the folder itself; the second fetches from a
  # file server that lists what was asked of it.
  set(files_first "")
  set(files_second "${PYTHON}" "${FILESERVER}" "${CONTENT}/fileserver" --)
  set(files_arg_first "")
  set(files_arg_second --file-server {url})
  run_checked_client(code out ${files_${run}} "${PYTHON}" "${WITH_PEER}" "${GAMEPEER}" --log "${PEERLOG}" -- "${TERVALO}"
                          --login-server 127.0.0.1 --login-port {port} --content "${CONTENT}" --data-dir "${DATA}"
                          --cache-dir "${CACHE}" --rate 200 --until-state login --timeout 60 ${files_arg_${run}})
  set(err "")
  set(log "${out}${err}")
  file(READ "${PEERLOG}" peer)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${run} run exited with ${code}:\n${log}\npeer:\n${peer}")
  endif()
  # The game server first: connected, and its 2674 starts the chain, before
  # any HTTP request.
  expect_in_order("${run} run" ONCE "${log}"
    "StreamTransport: connection 0 connected to 127\\.0\\.0\\.1"
    "GameLaunch: StartLauncher"
    "vexalauncher: start load mainversion"
    "Vexalauncher: Res Loading Finished"
    "GameLog SwitchGameState Login "
    "GameLog InitCompleted"
    "Succeeded Load Game Necessary Data"
    "tervalo: active screen roots: [^\n]*\\(101 of 101 roots found\\)"
    "tervalo: summary: state eLogin, UILoadStep 3, [0-9]+ frames, [0-9.]+ s")
  # "Login" shown with the consent of a new player ("Agreement"); besides
  # them only the floating tips, which never hide, and the screens without a
  # controller yet, which nothing hides.
  string(REGEX MATCH "active screen roots: ([^(]*) \\(" roots "${log}")
  string(REPLACE ", " ";" roots "${CMAKE_MATCH_1}")
  list(REMOVE_ITEM roots MessageTips CreateGift SideBarReward)
  if(NOT roots STREQUAL "Login;Agreement")
    message(FATAL_ERROR "${run} run: at the login the active screen roots are not Login and Agreement: ${roots}\n${log}")
  endif()
  if(NOT peer MATCHES "^{\"ms\":[0-9]+,\"client\":1,\"dir\":\"out\",\"number\":2674,\"length\":29}\n")
    message(FATAL_ERROR "${run} run: the peer's first frame is not the control reply 2674:\n${peer}")
  endif()
  # Pings and the server time; no login request (2), which waits for the
  # login screen's player.
  if(NOT peer MATCHES "\"dir\":\"in\",\"number\":4," OR peer MATCHES "\"dir\":\"in\",\"number\":2,")
    message(FATAL_ERROR "${run} run: the peer saw no ping, or a login request:\n${peer}")
  endif()
  # Every table of the pack is described and loads; the necessary resources
  # come by their table, the game UI last.
  foreach(table CFormularTable CNecessaryResTable CPreloadResourceTable CDiamondTable CWorldMapCfgTable)
    if(NOT log MATCHES "csv: load succeed,type = ${table}\n")
      message(FATAL_ERROR "${run} run: ${table} did not load:\n${log}")
    endif()
  endforeach()
  foreach(resource vfx_guangquan01 mdl_scene-001)
    expect_in_order("${run} run: necessary resources" ONCE "${log}"
      "Load Game Necessary Data ${resource}\n" "Load Game Necessary Data ui_game_main\n")
  endforeach()
  foreach(absent "failed to load necessary table" "必备资源不存在" "not found res in necessary file"
                 "failed to load necessary resource" "cannot be loaded" "not find file color.xml"
                 "not find file common.xml" "not find file serverlist.xml" "not find file backdownloadfile.xml"
                 "not find file unduechar.xml" "not find file undueword.xml" "not find file resdepend.xml"
                 "not find file hero.xml")
    string(FIND "${log}" "${absent}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${run} run logged \"${absent}\":\n${log}")
    endif()
  endforeach()
  # The development keys of the content never reach a log.
  foreach(secret "Tv7FileKey8Jh2Qe5Wm9Zr3Yu6Lp1Cx4" "TvloIv-2048+Pack")
    string(FIND "${log}${peer}" "${secret}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${run} run: a cipher key reached the log")
    endif()
  endforeach()
  if(run STREQUAL "first")
    foreach(file mdl_sword mdl_shield mdl_helmet dep_common mdl_boots)
      if(NOT log MATCHES "Patching Resource:http://localhost:[0-9]+/Tervalo/Android/V5/res/${file}\\.bundle")
        message(FATAL_ERROR "first run did not download ${file}:\n${log}")
      endif()
    endforeach()
  else()
    # Nothing but the version checks.
    string(REGEX MATCHALL "loopback_fileserver: [^\n]*" fetched "${log}")
    if(NOT fetched MATCHES "^loopback_fileserver: 200 /Tervalo/Android/V5/config/versions\\.bundle\\?p=[0-9]+;loopback_fileserver: 200 /Tervalo/Android/V5/config/filecfg\\.bundle\\?p=[0-9]+$")
      message(FATAL_ERROR "second run fetched more than the version checks:\n${fetched}\n${log}")
    endif()
  endif()
  file(READ "${DATA}/MainVersion.txt" state)
  file(READ "${DATA}/downloadfilelist.txt" list)
  if(NOT state STREQUAL expected_state OR NOT list STREQUAL expected_list)
    message(FATAL_ERROR "${run} run left:\nMainVersion.txt:\n${state}\ndownloadfilelist.txt:\n${list}")
  endif()
endforeach()
message(STATUS "tervalo reached the login through the launcher and the load chain")

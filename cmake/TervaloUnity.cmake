# Batches of a layer's sources (tools/test.sh turns them on): one unit
# includes up to TERVALO_UNITY_LAYER_BATCH files of one folder, which then
# read their common headers once. A cold build takes about half the compiler
# time; a one-file rebuild recompiles its batch, so a development build
# leaves them off.
#
# A file's batch is fixed by its place among all the files of its folder,
# those compiled alone included: marking a file alone never moves another,
# and a new file moves only the later files of its folder. The test programs
# are batched the same way (tests/CMakeLists.txt).
option(TERVALO_UNITY_LAYERS "Compile each folder's sources of a layer in batches" OFF)
set(TERVALO_UNITY_LAYER_BATCH 8 CACHE STRING "Sources of a folder in one batch")

# Sources that define a name another file of their folder defines too (in an
# anonymous namespace, or as a macro), or that read differently beside the
# files of their batch: each compiles alone.
set(tervalo_sources_alone
  HaldenEngine/Animation/StateMachinesHolder.cpp
  HaldenEngine/Config/CColor_Configure.cpp
  HaldenEngine/Config/GameXMLMgr.cpp
  HaldenEngine/Config/IniManager.cpp
  HaldenEngine/Config/UndueWordXML.cpp
  HaldenEngine/Config/XMLManager.cpp
  HaldenEngine/Download/DownLoadHelperManager.cpp
  HaldenEngine/Launcher/LauncherCfg.cpp
  MapGenerator/Generator2D.cpp
  SceneScripts/Platform/GameWebView.cpp
  Stage/anim/ControllerDescription.cpp
  Stage/core/FrameClock.cpp
  Stage/device/AnalyticsSdk.cpp
  Stage/device/Clipboard.cpp
  Stage/device/CrashReporter.cpp
  Stage/device/HostAddresses.cpp
  Stage/device/NamedObjectMessenger.cpp
  Stage/device/PlatformBridge.cpp
  Stage/device/Vibrator.cpp
  Stage/input/InputState.cpp
  Stage/input/ScreenInfo.cpp
  Stage/net/StreamTransport.cpp
  Stage/runtime/Utf8.cpp
  Stage/ui/CheckToggle.cpp
  Stage/ui/PopupList.cpp
  Stage/ui/ProgressBar.cpp
  Stage/ui/PushButton.cpp
  Tervalo/Account/LoginLogicResults.cpp
  Tervalo/Account/RegisterLogic.cpp
  Tervalo/Creatures/CMonster.cpp
  Tervalo/Creatures/States/AttackServerModes.cpp
  Tervalo/GameFlow/GameMainCreatures.cpp
  Tervalo/Heroes/CHeroSkills.cpp
  Tervalo/Heroes/CHeroTrip.cpp
  Tervalo/Heroes/GameHeroMgrGrowth.cpp
  Tervalo/Heroes/HeroBattleLogicRestore.cpp
  Tervalo/Heroes/HeroBattleNet.cpp
  Tervalo/Heroes/HeroHeadCtrl.cpp
  Tervalo/Heroes/HeroPosCtrl.cpp
  Tervalo/Heroes/HeroSearchNet.cpp
  Tervalo/Heroes/SelMaterialLogic.cpp
  Tervalo/Input/GamePointMgr.cpp
  Tervalo/Items/ItemCommonTipsLogic.cpp
  Tervalo/Items/ItemInfoNet.cpp
  Tervalo/Items/ItemInfoTipsLogic.cpp
  Tervalo/Items/ItemInfoTipsReplies.cpp
  Tervalo/Items/ItemInfoTipsScreen.cpp
  Tervalo/Items/ItemInfoTipsSell.cpp
  Tervalo/Items/ItemInfoTipsUse.cpp
  Tervalo/Items/QuickSellLogic.cpp
  Tervalo/Items/StoreItemCtrl.cpp
  Tervalo/Items/TuJianLogic.cpp
  Tervalo/Logic/LogicCommonItemSorts.cpp
  Tervalo/Logic/LogicCommonItems.cpp
  Tervalo/Logic/LogicCommonPetSorts.cpp
  Tervalo/Logic/LogicCommonSkillValues.cpp
  Tervalo/MainRole/CMainRoleGifts.cpp
  Tervalo/Network/LogicCommonNet.cpp
  Tervalo/Platform/DataAnalyst.cpp
  Tervalo/Platform/FennicCallBackListener.cpp
  Tervalo/PlayerData/ItemDataInfo.cpp
  Tervalo/Quests/TaskPoolNet.cpp
  Tervalo/Rank/RankLogic.cpp
  Tervalo/Rank/RankNet.cpp
  Tervalo/ServerFight/ServerFightMgrEx_Manager.cpp
  Tervalo/ServerFight/ServerFightMgrEx_Secrets.cpp
  Tervalo/Skills/SkillLogicCommonSorts.cpp
  Tervalo/Tourn/TournHeroPosLogic.cpp
  Tervalo/Tourn/TournNet.cpp
  Tervalo/Town/SortItemCtrl.cpp
  Tervalo/Town/THouseData.cpp
  Tervalo/Town/TreasureBoxTipsLogic.cpp
  Tervalo/Town/TreasureExchangeLogic.cpp
  Tervalo/Town/TreasureSortLogic.cpp
  Tervalo/Town/WineHouseSceneLogic.cpp
  Tervalo/Verify/VerifySoundBoxLogic.cpp
  Tervalo/World/GameMainLogic.cpp
  Tervalo/World/GameMainLogicBuild.cpp
  Tervalo/World/GameMainLogicButtons.cpp
  Tervalo/World/GameMainLogicDisplays.cpp
  Tervalo/World/WorldMapLogic.cpp
  Tervalo/World/WorldMapNet.cpp
  Tervalo/World/WorldPeachMapLogic.cpp
  TervaloUtil/Tables/CLiveSkillTable.cpp
  Utilites/Crypto/FileBodyDecipher.cpp
  Utilites/Net/CacheMsg.cpp
  Utilites/Net/JasonMsgProcess.cpp
  Utilites/Net/MsgMgrInstance.cpp
  Utilites/Net/TransferSettings.cpp
)

# Compiles <target>'s sources in batches of <size> files of one folder; the
# files named in the list <alone> (paths from the source tree's root) compile
# alone, as do sources outside the list given (generated ones).
function(tervalo_batch_sources target size alone)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(folder "")
  set(place 0)
  foreach(src ${ARGN})
    get_filename_component(src_folder ${src} DIRECTORY)
    if(NOT src_folder STREQUAL folder)
      set(folder ${src_folder})
      set(place 0)
    endif()
    math(EXPR batch "${place} / ${size}")
    math(EXPR place "${place} + 1")
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST ${alone})
      continue()
    endif()
    file(RELATIVE_PATH rel_folder ${PROJECT_SOURCE_DIR} ${src_folder})
    string(MAKE_C_IDENTIFIER "${rel_folder}_${batch}" group)
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

function(tervalo_unity target)
  if(TERVALO_UNITY_LAYERS)
    tervalo_batch_sources(${target} ${TERVALO_UNITY_LAYER_BATCH} tervalo_sources_alone ${ARGN})
  endif()
endfunction()

// The start-up's registration of every module, before the first frame:
// it reaches every folder of the game, so it is the hub's.

#include "Tervalo/GameFlow/GameFrame.h"

#include <memory>
#include <string>

#include "Fight/CFightingLV2.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Animation/EntityAnimationHooks.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/SingleFileCfgResourceManager.h"
#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "HaldenEngine/Config/XMLResourceManager.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "HaldenEngine/Launcher/MainVersionResourceManager.h"
#include "HaldenEngine/Launcher/PathFileListResourceManager.h"
#include "HaldenEngine/Launcher/VersionResourceManager.h"
#include "HaldenEngine/Resource/AnimationResourceManager.h"
#include "HaldenEngine/Resource/AnimatorControllerHelperResourceManager.h"
#include "HaldenEngine/Resource/AssetDependenceResourceManager.h"
#include "HaldenEngine/Resource/AttachCompenontResourceManager.h"
#include "HaldenEngine/Resource/BoneResourceManager.h"
#include "HaldenEngine/Resource/CutSceneResourceManager.h"
#include "HaldenEngine/Resource/EffectResourceManager.h"
#include "HaldenEngine/Resource/LightMapResourceManager.h"
#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/MeshCookResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/NavMeshDataResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "HaldenEngine/Effect/EffectSoundKinds.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Resource/SceneAnimationResourceManager.h"
#include "HaldenEngine/Resource/SceneCfgResourceManager.h"
#include "HaldenEngine/Resource/SkinnedCompenontResourceManager.h"
#include "HaldenEngine/Resource/SoundResourceManager.h"
#include "HaldenEngine/Resource/StateMachineResourceManager.h"
#include "HaldenEngine/Resource/TerrainResourceManager.h"
#include "HaldenEngine/Resource/TextureResourceManager.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Account/PersonalXML.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/StartupConnection.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/Input/WorldInput.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/SceneAnimationLogicInterface.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/GameRandEventMgr.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Screens/ScreenLabelTexts.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/AllXmlDefines.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CSuitEquipScales.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/InitGameCfg.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// Makes one manager and hands it to the factory under its resource type. The factory receives the
// shared pointer and nothing is kept here, so later code has to reach the manager through the
// factory.
template <class Manager>
void Reg(ResType type) {
    ResourceManagerFactory::RegManager(type, std::make_shared<Manager>());
}

// The registry's names in walk order, for the start-up log.
std::string RegistryWalk() {
    // The separator goes in front of every name but the first: a registry holding A and B gives
    // "A, B", and an empty one gives an empty text.
    std::string names;
    for (const std::string& name : SingletonManager::GetInstance().Names()) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace

bool GameFrame::InitDataAndModule() {
    // The battle attributes' names, before any table is parsed: the status,
    // skill and formula readers look their columns up by them.
    CFightingLV2::LoadString();
    // The result is true whatever happens inside: the steps below report nothing back, so a caller
    // cannot detect a failed registration from it.
    InitAllModules();
    return true;
}

void GameFrame::InitAllModules() {
    // The configuration object exists before any registration step runs; the static pointer owns
    // it, and a second call would replace it.
    InitGameCfg::s_Instance = std::make_unique<InitGameCfg>();
    RegisterAllResourceInstance();
    RegisterAllUpdateSingletons();
    RegisterAllTables();
    // The hooks go in once the tables are registered and before the network starts, because
    // InitNetWork ends by beginning the connection and everything needed by then has to be in
    // place.
    GameServices::InstallControlHooks();
    InitNetWork();
    InitOthers();
}

void GameFrame::RegisterAllResourceInstance() {
    // Every resource type has exactly one line in this list. A new type needs its own line here,
    // before the singletons and tables that follow in InitAllModules.
    Reg<ResInfosResourceManager>(eRT_ResInfos);
    Reg<CsvListResourceManager>(eRT_CsvList);
    Reg<AssetDependenceResourceManager>(eRT_Dependence);
    Reg<XMLResourceManager>(eRT_XMLRes);
    Reg<ModelResourceManager>(eRT_Model);
    Reg<MaterialResourceManager>(eRT_Material);
    Reg<TextureResourceManager>(eRT_Tex);
    Reg<EffectResourceManager>(eRT_Effect);
    Reg<AnimationResourceManager>(eRT_AnimationClip);
    Reg<SceneAnimationResourceManager>(eRT_SceneAnim);
    // The story clips' command target is set next to the scene animations' manager, so it is there
    // before any such clip can be loaded and played.
    SceneAnimCmdLogic::m_singleton = std::make_shared<SceneAnimationLogicInterface>();
    Reg<MainVersionResourceManager>(eRT_MainVersionInfo);
    Reg<PathFileListResourceManager>(eRT_PatchVersionFileList);
    Reg<VersionResourceManager>(eRT_VersionInfo);
    Reg<SceneCfgResourceManager>(eRT_SceneCfg);
    Reg<TerrainResourceManager>(eRT_Terrain);
    Reg<LightMapResourceManager>(eRT_LightMap);
    Reg<BoneResourceManager>(eRT_Bone);
    Reg<SkinnedCompenontResourceManager>(eRT_SkinnedCompenont);
    Reg<AttachCompenontResourceManager>(eRT_AttachCompenont);
    Reg<UIResourceManager>(eRT_UI);
    Reg<SoundResourceManager>(eRT_Sound);
    Reg<AnimatorControllerHelperResourceManager>(eRT_AnimatorControlHelper);
    Reg<MeshCookResourceManager>(eRT_MeshCookData);
    Reg<StateMachineResourceManager>(eRT_StateMachineRes);
    Reg<CutSceneResourceManager>(eRT_CutScene);
    Reg<SingleFileCfgResourceManager>(eRT_SingleFileCfg);
    Reg<NavMeshDataResourceManager>(eRT_NavMeshData);
    // The data holders that the templates of bundles carry.
    ResourceHolderKinds::Register();
    EffectSoundKinds::Register();
    // The managers' own frame work runs in the registry's tail slots.
    ResourceManagerFactory::InstallFrameHooks();
    // The resource managers' hooks are installed ahead of the entities' hooks; keep the two in
    // this order.
    EntityManager::InstallFrameHooks();
    // The entities' animation-event helpers and state-machine templates.
    EntityAnimationHooks::Install();
}

void GameFrame::RegisterAllUpdateSingletons() {
    // The input managers are registered first and so stand at the front of the registry, ahead of
    // the scene and the game logic, which lets each pass reach them before the rest.
    InputMgr::Init();
    SingletonManager& registry = SingletonManager::GetInstance();
    // The registry is given plain pointers to instances that live elsewhere, so an instance has to
    // outlive its entry. The order of these calls is the order of the frame passes: moving a line
    // changes which singleton sees another's changes in the same frame and which one sees them a
    // frame later.
    registry.AddSingleton(SingletonName::s_SceneMgr, &SceneManager::GetInstance());
    // The scene manager is set up as soon as it is registered, before the game's own entry is
    // added.
    SceneManager::GetInstance().InitModule();
    registry.AddSingleton(GameMain::kRegistryName, &GameMain::GetInstance());
    // The one download slot of every resource manager.
    const std::shared_ptr<DownLoadHelperManager> helper = DownLoadHelperManager::GetShared();
    // The resource managers receive the shared pointer, while the registry below gets only the raw
    // one. The registry entry therefore does not keep the helper alive; the shared holders must do
    // that after this local pointer is gone.
    ResourceManager::SetDownloadSlot(helper);
    registry.AddSingleton(DownLoadHelperManager::kRegistryName, helper.get());
    registry.AddSingleton(SingletonName::s_CSVMgr, &CsvManager::GetInstance());
    registry.AddSingleton(SingletonName::s_datablockMgr, &DataBlockFactoryManager::GetInstance());
    registry.AddSingleton(SingletonName::s_SoundMgr, &SoundManager::GetInstance());
    // The sound manager is set up first, then its scene slots are installed, and only then is a
    // group's mute changed, so the mute acts on a manager that is ready.
    SoundManager::GetInstance().InitModule();
    SoundManager::InstallSceneSlots();
    // The eSG_BG group starts out muted and stays so until other code sets its mute to false.
    SoundManager::GetInstance().SetGroupMute(eSG_BG, true);
    registry.AddSingleton(SingletonName::s_ShaderMgr, &ShaderManager::GetInstance());
    // The effect entry is filled with the game's GameEffectMgr, so code that looks up the effect
    // manager by its registry name gets the game's class.
    registry.AddSingleton(SingletonName::s_EffectManager, &GameEffectMgr::GetInstance());
    registry.AddSingleton(SingletonName::s_LogicMgr, &GameLogicManager::GetInstance());
    registry.AddSingleton(SingletonName::s_GameRandEventMgr, &GameRandEventMgr::GetInstance());
    registry.AddSingleton(SingletonName::s_SceneAnimationMgr, &GameSceneAnimationMgr::GetInstance());
    registry.AddSingleton(SingletonName::s_MapPlotMgr, &MapPlotMgr::GetInstance());
    // The message manager comes after the scene, the game and the logic manager, so in each pass
    // those three have had their turn before it.
    registry.AddSingleton(SingletonName::s_MsgMgr, &MsgMgr::GetInstance());
    registry.AddSingleton(SingletonName::s_CutSceneMgr, &CutSceneMgr::GetInstance());
    // Logged after the last entry, so the list shows the full order that this method built, input
    // managers included.
    DebugCustom::Log("GameData: the frame passes visit " + RegistryWalk());
}

void GameFrame::RegisterAllTables() {
    RegisterTableClasses();
    RegisterXmlFiles();
}

void GameFrame::RegisterTableClasses() {
    // The table classes are registered before the links between them are made below.
    AllTableDefines::RegisteAllTables();
    // A suit item's base value scales as an equipment item's does.
    CSuitEquipScales::SetQualityScale(&CEquipQualityTable::GetQiHuaScale);
    CSuitEquipScales::SetIntensifyScale(&CIntensifyTable::GetScaleOf);
    // The views' label pass reads the UI text table.
    InstallScreenLabelTexts();
}

void GameFrame::RegisterXmlFiles() {
    // The files are registered first, and the readers are then attached to the manager.
    AllXmlDefines::RegisteAllTables();
    GameXMLMgr& xml = GameXMLMgr::Instance();
    // The string is the key under which the reader is filed, so its spelling must stay as it is.
    // The lambda captures nothing and fetches the instance only when it runs; the text may be null
    // and is passed on unchanged.
    xml.SetStartupReader("CColor_Configure",
                         [](const stage::NullableString& text) { CColor_Configure::Instance().LoadXML(text); });
    xml.SetStartupReader("CommonXML", [](const stage::NullableString& text) { CommonXML::Instance().LoadXML(text); });
    xml.SetStartupReader("ServerListXML",
                         [](const stage::NullableString& text) { ServerListXML::Instance().LoadXML(text); });
    xml.SetStartupReader("UndueCharXML",
                         [](const stage::NullableString& text) { UndueCharXML::Instance().LoadXML(text); });
    xml.SetStartupReader("UndueWordXML",
                         [](const stage::NullableString& text) { UndueWordXML::Instance().LoadXML(text); });
    // From here on each class installs its own reader, so the name it uses is kept in that class
    // and not in this list.
    BackDownLoadMgr::InstallXmlReader();
    HeroXML::InstallXmlReader();
    PersonalXML::InstallXmlReader();
    BaiJiaXingXML::InstallXmlReader();
    Config::InstallLoginSettingsLoader();
}

void GameFrame::InitNetWork() {
    // The local version gets no callbacks, no socket and no connection. The flag is written by
    // InitGameMain, which therefore has to run before this registration.
    if (GlobleConfig::LocalVersion()) return;
    // Callbacks and wiring are in place before the socket layer starts, so nothing can arrive from
    // the network while there is no one to receive it.
    NetworkHelper::InstallCallBacks();
    NetworkWiring::Install();
    NetworkUtility::InitSocket();
    DebugCustom::Log("GameData: the network callbacks are installed; " +
                     std::to_string(NetworkUtility::ProcessMsgCount()) + " message handlers registered");
    // Begun last, after the handlers are in place and counted. This call only starts the
    // connection; GameFrame::Update carries it forward one step each frame.
    StartupConnection::Instance().Begin();
}

// An overload of the InitOthers that takes the start record; the empty argument list in
// InitAllModules selects this one. It runs in the local version too, since the early return there
// leaves only InitNetWork.
void GameFrame::InitOthers() {
    ObjectState::RegisterAllStateFunc();
    WorldInput::GetInstance().RegisterAllInput();
    AnimatorHasID::Init();
}

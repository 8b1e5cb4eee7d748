// The data holder: the persistent objects of the start scene and the one
// registration of the modules, in the order the frame passes and the launch
// chain rely on.

#include "GameFlowTestSupport.h"

#include "Fight/CFightingLV2.h"

#include <algorithm>

#include "Stage/audio/SoundVoice.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiCamera.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Story/SceneAnimationLogicInterface.h"
#include "Utilites/Core/SingletonName.h"
#include "Utilites/Net/NetworkBuffer.h"

namespace {

using flowtest::GameFlowTest;
using flowtest::Log;
using stage::LogCapture;

template <class T>
T* Put(const char* name) {
    return stage::World::GetInstance().CreateNode(name)->AddComponent<T>();
}

TEST_F(GameFlowTest, PersistentObjectsAreFoundByTheirNames) {
    // Pins both the names and their order, so a persistent object that is added, renamed or moved
    // has to be changed here as well.
    EXPECT_EQ(std::vector<std::string_view>(GameData::kPersistObjectNames.begin(), GameData::kPersistObjectNames.end()),
              (std::vector<std::string_view>{"GameMainLight", "GameMainCamera", "GameMainCamera_Role", "FollowCameras",
                                             "GameMainCamera_Layer2", "GameMainUICamera", "GamePlayerCamera",
                                             "GameEffectCamera", "GamePlayerPointLight", "GameUITipsCamera",
                                             "GameUINsxCamera", "Camera_Minimap", "Directionallight_Photo",
                                             "GameMainAudioSource"}));
    // The nodes are placed before GameData is first asked for in this test. The fog test adds its
    // camera later and therefore runs FindGamePersistObject again.
    auto* light = Put<stage::LightSource>("GameMainLight");
    auto* main = Put<stage::CameraView>("GameMainCamera");
    auto* role = Put<stage::CameraView>("GameMainCamera_Role");
    stage::SceneNode* follow = stage::World::GetInstance().CreateNode("FollowCameras");
    auto* layer2 = Put<stage::CameraView>("GameMainCamera_Layer2");
    auto* ui = Put<stage::UiCamera>("GameMainUICamera");
    // Only the main UI camera is given this size. The tips and nsx cameras are expected to show
    // 1.5 further down, which they can only have taken from it.
    ui->SetOrthographicSize(1.5f);
    auto* player = Put<stage::CameraView>("GamePlayerCamera");
    auto* effect = Put<stage::CameraView>("GameEffectCamera");
    auto* point = Put<stage::LightSource>("GamePlayerPointLight");
    auto* tips = Put<stage::UiCamera>("GameUITipsCamera");
    auto* nsx = Put<stage::UiCamera>("GameUINsxCamera");
    auto* minimap = Put<stage::CameraView>("Camera_Minimap");
    auto* photo = Put<stage::LightSource>("Directionallight_Photo");
    auto* audio = Put<stage::SoundVoice>("GameMainAudioSource");
    // Active at this point, so the inactive state seen after the lookup is the lookup's doing.
    ASSERT_TRUE(effect->Node()->ActiveSelf());

    const GameData& data = GameData::GetInstance();
    EXPECT_EQ(data.GetGameMainLight(), light);
    EXPECT_EQ(data.GetGameMainCamera(), main);
    EXPECT_EQ(data.GetGameMainRoleCamera(), role);
    EXPECT_EQ(data.GetFollowCameraPrefab(), follow);
    EXPECT_EQ(data.GetGameMainCamera_Layer2(), layer2);
    EXPECT_EQ(data.GetGameMainUICamera(), ui);
    EXPECT_EQ(data.GetGamePlayerCamera(), player);
    EXPECT_EQ(data.GetGameEffectCamera(), effect);
    EXPECT_EQ(data.GetGamePlayerPointLight(), point);
    EXPECT_EQ(data.GetGameUITipsCamera(), tips);
    EXPECT_EQ(data.GetGameUINsxCamera(), nsx);
    EXPECT_EQ(data.GetGameMainMinimapCamera(), minimap);
    EXPECT_EQ(data.GetUIPhotoLight(), photo);
    EXPECT_EQ(data.GetGameMainAudioSource(), audio);
    EXPECT_FALSE(effect->Node()->ActiveSelf()) << "the effect camera starts inactive";
    EXPECT_FLOAT_EQ(tips->OrthographicSize(), 1.5f);
    EXPECT_FLOAT_EQ(nsx->OrthographicSize(), 1.5f);
    EXPECT_TRUE(data.GetGameMainLightIsActive());
    GameData::GetInstance().SetUIPhotoLight(0.35f);
    EXPECT_FLOAT_EQ(photo->Intensity(), 0.35f);

    GameData::GetInstance().InitCompleted();
    // Depth-only clearing keeps the colours already drawn, so the UI lies over the picture. The
    // effect camera clears to a transparent colour instead.
    EXPECT_EQ(ui->GetClearMode(), stage::ClearMode::DepthOnly);
    EXPECT_EQ(effect->GetClearMode(), stage::ClearMode::SolidColour);
    EXPECT_EQ(effect->Background(), stage::Colour::Clear());
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1);
}

TEST_F(GameFlowTest, AStartSceneWithoutTheObjectsLeavesThemEmpty) {
    auto* tips = Put<stage::UiCamera>("GameUITipsCamera");
    // A UI camera under another name must not be taken for the main one. A lookup by component
    // type would find it and pass its size of 4 on to the tips camera.
    auto* ui = Put<stage::UiCamera>("SomeOtherUICamera");
    ui->SetOrthographicSize(4.0f);
    tips->SetOrthographicSize(2.0f);
    GameData& data = GameData::GetInstance();
    EXPECT_EQ(data.GetGameMainUICamera(), nullptr);
    EXPECT_EQ(data.GetGameEffectCamera(), nullptr);
    EXPECT_FLOAT_EQ(tips->OrthographicSize(), 2.0f) << "no UI camera, no size to take";
    EXPECT_FALSE(data.GetGameMainLightIsActive());
    // With neither the photo light nor the effect camera found, both setters have to return
    // without touching a null pointer.
    data.SetUIPhotoLight(1.0f);
    data.SetGameEffectCameraActive(true);
    // The clear mode is noted first, so the check after InitCompleted shows that the wrongly named
    // camera was left alone.
    const stage::ClearMode before = ui->GetClearMode();
    LogCapture quiet;
    data.InitCompleted();
    EXPECT_EQ(ui->GetClearMode(), before);
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1) << "the collection runs anyway";
}

TEST_F(GameFlowTest, TheFogOfWarIsTheMainCamerasAndAMapChangeReachesIt) {
    GameData& data = GameData::GetInstance();
    // Before there is a fog component, the getter gives null, the switch does nothing and no place
    // counts as masked.
    EXPECT_EQ(data.GetFogOfWar(), nullptr);
    data.ChangeFogOfWar(true, false);
    EXPECT_FALSE(data.IsMask(0.0f, 0.0f));

    // A role with a view of 12 tiles and no map record.
    FogOfWar3D::Sources().roleView = [] { return std::optional<float>(12.0f); };
    auto* fog = Put<FogOfWar3D>("GameMainCamera");
    // GameData has already been used in this test, so the camera added since then needs a second
    // lookup before its fog can be found.
    data.FindGamePersistObject();
    ASSERT_EQ(data.GetFogOfWar(), fog);
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Explore);
    EXPECT_TRUE(fog->Enabled());
    // With no map record, the view of 12 tiles is expected to give a brush of 0.24, which is 12
    // times 0.02.
    EXPECT_FLOAT_EQ(fog->m_brushSize, 0.24f);
    ASSERT_TRUE(fog->Texture());
    // An alpha of 0 marks the cell as masked. Asking for (3, 4) and then (4, 3) also catches
    // swapped axes.
    fog->Texture()->Grid().At(3, 4).a = 0;
    EXPECT_TRUE(data.IsMask(3.0f, 4.0f));
    EXPECT_FALSE(data.IsMask(4.0f, 3.0f));
    data.ChangeFristEnterWorldIsExporeMap(true);
    EXPECT_TRUE(fog->FristEnterWorldIsExporeMap());
    data.ChangeFogOfWar(false, false);
    EXPECT_FALSE(fog->Enabled());
    FogOfWar3D::Sources() = FogOfWarSources{};
}

TEST_F(GameFlowTest, ModulesRegisterInTheOrderTheFramePassesAndTheLaunchChainRelyOn) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    // The transport has to be in place before InitDataAndModule, which starts the socket layer on
    // it. The count of 1 below shows that this happens exactly once.
    CNetworkDLL::SetTransport(transport);
    LogCapture quiet;
    // The name is still unknown here and reads as 0, so the same lookup after the start-up shows
    // that the registration filled it in.
    ASSERT_EQ(CFightingLV2::GetTypeByName("Attack"), 0);
    EXPECT_TRUE(GameFrame::InitDataAndModule());
    // The battle attributes' names come first, for every table read later.
    EXPECT_EQ(CFightingLV2::GetTypeByName("Attack"), eFightingLV2_Attack);

    // Compares the whole sequence, not just the membership. A new resource type needs its place in
    // this list and a higher count in the local-version test, which expects the same 27.
    const std::vector<ResType> types = ResourceManagerFactory::RegisteredTypes();
    EXPECT_EQ(std::vector<int>(types.begin(), types.end()),
              (std::vector<int>{2, 1, 32, 23, 3, 9, 4, 6, 15, 16, 17, 18, 0, 8, 7, 10, 5, 11, 12, 14, 13, 19, 21, 20,
                                36, 34, 35}));
    // The managers in the order they were added, 17 in all. Moving a registration call changes
    // this list even when nothing is added or dropped.
    EXPECT_EQ(SingletonManager::GetInstance().Names(),
              (std::vector<std::string>{"MouseMgr", "KeyMgr", "GamePointMgr", "SceneMgr", "GameMain",
                                        "DownLoadHelperManager", "CSVMgr", "DatablockMgr", "SoundMgr", "ShaderMgr",
                                        "EffectMgr", "LogicMgr", "GameRandEventMgr", "SceneAnimationMgr",
                                        "MapPlotMgr", "MsgMgr", "CutSceneMgr"}));
    EXPECT_NE(dynamic_cast<SceneAnimationLogicInterface*>(SceneAnimCmdLogic::m_singleton.get()), nullptr)
        << "the story clips' command target";
    EXPECT_FALSE(ObjectState::RegisterStateFunc(StateID_Move, nullptr)) << "the creature states are filled";
    // Background sound starts muted while the UI group stays audible.
    EXPECT_TRUE(SoundManager::GetInstance().IsGroupMute(eSG_BG));
    EXPECT_FALSE(SoundManager::GetInstance().IsGroupMute(eSG_UI));
    EXPECT_NE(InitGameCfg::s_Instance, nullptr);
    EXPECT_EQ(ResourceManager::GetDownloadSlot(), &DownLoadHelperManager::GetInstance());

    // The tables, then the XML manager's receiver.
    EXPECT_EQ(AllTableDefines::GetTableType("formular"), eTable_Formular);
    // The file name is arbitrary: the point is that the request comes back with the game's own
    // manager as the receiver.
    EXPECT_EQ(XMLManager::GetInstance().GetOrCreateGetXML("x"), &GameXMLMgr::Instance());

    // The network: the callbacks, the wiring and the socket layer, whose
    // start ran the handler registration.
    EXPECT_EQ(transport->InitCount(), 1);
    // The number of registered message handlers, which changes whenever one is added or removed.
    EXPECT_EQ(NetworkUtility::ProcessMsgCount(), 291);
    EXPECT_NE(NetworkBuffer::GetMsgByTypeCallBackValue(), nullptr);
    // The filter reads the current game state, so the state is set before asking whether message
    // 1003 may be processed.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(1003)) << "the state filter asks the state machine";
}

TEST_F(GameFlowTest, TheLocalVersionSetsUpNoNetwork) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    // Must be set before InitDataAndModule, which decides there whether to set up the network. The
    // transport is installed all the same, so a count of 0 means it was left unstarted and not
    // that it was absent.
    GlobleConfig::LocalVersion(true);
    LogCapture quiet;
    GameFrame::InitDataAndModule();
    EXPECT_EQ(transport->InitCount(), 0);
    EXPECT_EQ(NetworkUtility::ProcessMsgCount(), 0);
    EXPECT_EQ(NetworkBuffer::GetMsgByTypeCallBackValue(), nullptr);
    // The same totals as the full lists in the test before: 17 managers and 27 resource types, so
    // only the network part is left out.
    EXPECT_EQ(SingletonManager::GetInstance().Names().size(), 17u) << "everything else registers as usual";
    EXPECT_EQ(ResourceManagerFactory::RegisteredTypes().size(), 27u);
}

TEST_F(GameFlowTest, TheStartUpReadersThatExistGetTheirFiles) {
    GameFrame::RegisterAllTables();
    GameXMLMgr& xml = GameXMLMgr::Instance();
    xml.AddFile("color.xml", R"(<c><configure id="2" color="0,1,2,3"/></c>)");
    // The two numbers differ, so reading MaxBag in place of MaxCount would give 8 and fail.
    xml.AddFile("common.xml", R"(<Common><Bag MaxCount="7" MaxBag="8"/></Common>)");
    xml.AddFile("unduechar.xml", R"(<w><word str="#"/></w>)");
    xml.AddFile("undueword.xml", R"(<w><word str="bad"/></w>)");
    xml.AddFile("backdownloadfile.xml", R"(<files><scene name="s1"><file path="res/a.bundle"/></scene></files>)");
    // Switched on before InitAllXml reads the files; the background list is then expected to hold
    // one entry for the one scene with its one file.
    GlobleConfig_IP::m_bUseDownloadScene = true;
    LogCapture quiet;
    xml.InitAllXml();
    // From "0,1,2,3" the first number is left out and the other three are written with two digits
    // each: 01, 02, 03.
    EXPECT_EQ(CColor_Configure::Instance().getColorString(2), "[010203]");
    EXPECT_EQ(CommonXML::Instance().m_nMaxItemBagCount, 7);
    EXPECT_EQ(UndueCharXML::Instance().m_lstUndueCharList, (std::vector<std::string>{"#"}));
    EXPECT_EQ(UndueWordXML::Instance().m_lstUndueWordList, (std::vector<std::string>{"bad"}));
    EXPECT_EQ(BackDownLoadMgr::Instance().GetBackDownloadFileList().Count(), 1);
}

}  // namespace

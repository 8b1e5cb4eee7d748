#pragma once
// NPCs for tests: a fixture with NPC rows, model documents, the quest-mark
// effects, a main role on a model (its special events, quests and fog
// records real), the game-wide message box on its document, the ask screen
// (without its document: its NPC is read off it) and the requests queued for
// the server.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CreatureTestSupport.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/ShowId.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace npctest {

// The name and JSON body of each request queued since the last call,
// "ReqFlyToMap {...}", oldest first; the queue is emptied.
inline std::vector<std::string> TakeRequests() {
    std::vector<std::string> out;
    for (const std::shared_ptr<MsgBase>& msg : msgtest::TakeQueued()) {
        std::string name = msg->GetClassName();
        for (const char* prefix : {"Msg_C_S_", "MSG_C_S_"})
            if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
        out.push_back(name + " " + bodies::Body(*msg));
    }
    return out;
}

// NPC rows: 1 a plain (ask) NPC showing its name, 2 a transport point, 3 the
// entrance of hidden map 900, 4 a tower NPC, 5 a solo-arena NPC of body
// scale 2, 6 an (ask) NPC bound to building 9, 7 a row without a model.
constexpr std::int32_t kPlain = 1, kTransport = 2, kEntrance = 3, kTower = 4, kSolo = 5, kBuilding = 6, kNoModel = 7;
constexpr std::uint32_t kNpcModel = 301, kCapsuleModel = 302, kBoxModel = 303, kBareModel = 304;
constexpr std::uint32_t kMarkEffect = 401, kSectsMark = 402, kSlideMark = 403;
constexpr std::uint32_t kRoleModel = 310;
// Maps: 100 the current one (next map 101), 101 the next, 900 a hidden map,
// 901 a map that is not hidden, 50 the map a hidden map was entered from.
constexpr std::int32_t kCurMap = 100, kHiddenMap = 900, kNotHidden = 901, kEventMap = 50;

class NpcTest : public crttest::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        EntityManager::AddFactory(std::make_shared<BoneEntityFactory>());
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameLogicManager::ResetInstance();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        DynModel(kNpcModel, R"([{"type": "phys.walker", "settings": {"center": [0, 1, 0], "radius": 0.4, "height": 2}},
                                {"type": "nav.follower"}])");
        DynModel(kCapsuleModel, R"([{"type": "phys.capsule", "settings": {"center": [0, 0.5, 0], "radius": 0.6, "height": 3}}])");
        DynModel(kBoxModel, R"([{"type": "phys.box", "settings": {"center": [0, 2, 0], "size": [2, 2, 2]}}])");
        DynModel(kBareModel, "[]");
        DynModel(kRoleModel, "[]");
        for (std::uint32_t id : {kMarkEffect, kSectsMark, kSlideMark}) {
            DynModel(id, R"([{"type": "render.particles", "settings": {"startSizeMultiplier": 1.5}}])",
                     R"([{"name": "spark", "components": [{"type": "render.particles"}]}])");
        }
        ShowId::TaskAccept_Effect = kMarkEffect;
        ShowId::SectsTaskAccept_Effect = kSectsMark;
        ShowId::SlideTaskAccept_Effect = kSlideMark;
        using tablefixture::Install;
        Install<CNpcTable, CNpcTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "Elder"}, {"m_strNPCType", "Ask"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}, {"m_bShowName", "True"}},
            {{"m_nID", "2"}, {"m_strName", "Gate"}, {"m_strNPCType", "Ask"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "3"}, {"m_strName", "Cave"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "4"}, {"m_strName", "Tower"}, {"m_strNPCType", "PaTa"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "5"}, {"m_strName", "Arena"}, {"m_strNPCType", "SoloArena"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "2"}},
            {{"m_nID", "6"}, {"m_strName", "Smith"}, {"m_strNPCType", "Ask"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}, {"m_nBindBuildID", "9"}},
            {{"m_nID", "7"}, {"m_strName", "Ghost"}},
        });
        // The table's type texts name neither kind; the cases need both.
        CNpcTable::m_dicNPCType.Set(std::string("PaTa"), eNpc_NPCType::eNPCType_PaTa);
        CNpcTable::m_dicNPCType.Set(std::string("SoloArena"), eNpc_NPCType::eNPCType_SoloArena);
        Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "Notice"}},
            {{"m_nID", "155"}, {"m_strInfo", "Next map?"}},
            {{"m_nID", "156"}, {"m_strInfo", "Back to town?"}},
            {{"m_nID", "206"}, {"m_strInfo", "Explore {0}% first"}},
            {{"m_nID", "270"}, {"m_strInfo", "Back to the last map?"}},
            {{"m_nID", "276"}, {"m_strInfo", "Back to the main town?"}},
            {{"m_nID", "967"}, {"m_strInfo", "Not a hidden map"}},
        });
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "100"}, {"m_nNextMap", "101"}, {"m_nEntenNextMapExploreNeed", "60"}},
            {{"m_nMapId", "101"}, {"m_nEntenNextMapExploreNeed", "30"}},
            {{"m_nMapId", "900"}, {"m_strMapName", "Hidden Valley"}, {"m_bIsHideMap", "True"}},
            {{"m_nMapId", "901"}, {"m_strMapName", "Open Field"}},
            {{"m_nMapId", "50"}, {"m_nRandMonsterMaxLevel", "8"}},
        });
        Install<CEventSpeTable, CEventSpeTableFixture>(
            {{{"m_nID", "77"}, {"m_strSpeEventType", "HideMap"}, {"m_nNpcID", "40"}}});
        Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}, {"m_strHideMapIDs", "100|300"}}});
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        screens = std::make_shared<logictest::ScreenRows>();
        logictest::Install(screens);
        screens->registry[eUI_NpcAsk] = &ask;
        LogicInstanceCaches::ResetCaches();
        State(GameMain::eProbe);
        GameState::GetInstance().SetCurMapID(kCurMap);
    }
    void TearDown() override {
        for (const auto& n : npcs) n->Destroy();
        npcs.clear();
        if (role) role->Destroy();
        role.reset();
        GameNpcMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::IsLock(false);
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        CQuestTable::ResetStatics();
        CRequirementTable::ResetStatics();
        ShowId::ResetStatics();
        CNpcTable::ResetStatics();
        CStringTable::m_instance = nullptr;
        CWorldMapCfgTable::m_instance = nullptr;
        CEventSpeTable::m_instance = nullptr;
        CSceneMapPointTable::m_instance = nullptr;
        GameLogicManager::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }

    // An NPC of the row set up on its model, at the place once the model has loaded.
    std::shared_ptr<CNpc> Npc(std::int32_t row, const stage::Vector3& at = {0.0f, 0.0f, 0.0f}, bool transport = false,
                              std::int32_t hideMap = 0, std::uint64_t uid = 0) {
        auto npc = std::make_shared<CNpc>(uid != 0 ? uid : 500 + npcs.size(), false);
        npc->NpcID(row);
        npc->IsTransport(transport);
        npc->HideMapEnterID(hideMap);
        npc->PointIndex(12);
        npcs.push_back(npc);
        manager.Add(npc);
        if (!npc->InitConfigureAndChangeModel()) return npc;
        npc->SetPos(at);
        Deliver();
        return npc;
    }
    // The main role on a model, standing at the place; its fog record of the
    // current map (when asked) holds the degree in percent.
    std::shared_ptr<CMainRole> Role(const stage::Vector3& at, std::int32_t explored = -1) {
        if (!role) {
            role = mainroletest::Master();
            role->m_ent = Shared(Make(kRoleModel, at));
        }
        role->CBiology::SetPos(at);
        if (explored >= 0) {
            auto record = std::make_shared<CMapInfo>();
            record->m_nMaxCount = 100;
            record->SetExplore(explored);
            role->UpdateMapInfo(GameLogicManager::GetInstance().CurMapID(), record, true);
        }
        return role;
    }
    // The main role holds the hidden-map event 77 (degree 40) of the current map.
    void HoldHiddenMapEvent() {
        role->SetSpeEventID(0, 77);
        role->SetEventMapID(GameLogicManager::GetInstance().CurMapID());
    }
    // The game-wide message box on its document, hidden.
    void LoadBox() {
        stage::SceneNode* root = screendoc::LoadScreen("MessageBox");
        ASSERT_NE(root, nullptr);
        boxRoot = root->Ref();
        box.InitLogic("MessageBox");
        screens->registry[eUI_MessageBox] = &box;
        LogicInstanceCaches::ResetCaches();
        box.SetVisible(false);
    }
    // The box shown, "title|text|buttons shown"; "" while none is.
    std::string ShownBox() {
        if (!box.IsShow()) return "";
        std::string buttons;
        for (const char* b : {"Confirm", "Cancle", "Yes", "No", "Accept", "Reject"}) {
            if (BoxNode(std::string("Buttons/Button_") + b)->ActiveInHierarchy()) buttons += buttons.empty() ? b : std::string(" ") + b;
        }
        return BoxLabel("Label_Title") + "|" + BoxLabel("Label_MessageInfo") + "|" + buttons;
    }
    // The player clicks the button of the box shown.
    void Answer(const std::string& button) const {
        UIMessageManager::GetInstance().OnClick(BoxNode("Buttons/Button_" + button));
    }
    stage::SceneNode* BoxNode(const std::string& path) const {
        stage::SceneNode* root = boxRoot.Get();
        return root ? root->FindChild(path) : nullptr;
    }
    std::string BoxLabel(const std::string& path) const {
        stage::SceneNode* n = BoxNode(path);
        auto* label = n ? n->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The NPC whose talk the ask screen shows, then none; 0 when it showed none.
    std::int32_t TakeAsked() {
        const std::int32_t id = ask.CurNpc() ? ask.CurNpc()->m_nID : 0;
        ask.CurNpc(nullptr);
        return id;
    }
    // Quest rows of one NPC, state 1 each: 7 a main quest and 8 a sect quest
    // both waiting for requirement 701 (once), 9 a side quest without one.
    static void MarkQuests(std::int32_t nNpcID) {
        CQuestTable::LoadEnumType();
        CRequirementTable::LoadEnumType();
        const std::string npc = stage::IntegerToString(nNpcID);
        using tablefixture::Install;
        Install<CRequirementTable, CRequirementTableFixture>(
            {{{"m_nID", "701"}, {"m_strType", "OpenUI"}, {"m_nTargetID", "12"}, {"m_nCount", "1"}}});
        Install<CQuestTable, CQuestTableFixture>({
            {{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"}, {"m_nNPC", npc},
             {"m_strFinishRequire", "701"}},
            {{"m_nID", "80"}, {"m_nQuestID", "8"}, {"m_strQuestType", "Sects"}, {"m_nStateID", "1"}, {"m_nNPC", npc},
             {"m_strFinishRequire", "701"}},
            {{"m_nID", "90"}, {"m_nQuestID", "9"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"}, {"m_nNPC", npc}},
        });
        GameQuestMgr::GetInstance().InitQuestByType();
    }
    // The main role runs the one quest (0: none) at state 1, its requirement
    // 701 met as asked.
    void RunQuest(std::int32_t nQuestID, bool bMet = false) {
        OtherDataInfo& other = *role->GetCharInfo().m_otherinfo;
        for (std::int32_t q : {7, 8, 9}) {
            other.m_Data_Quest[static_cast<std::size_t>(q)] = q == nQuestID ? 1 : 0;
            if (!other.m_dicQuest.ContainsKey(q)) other.AddQuest(q, {}, 0, false);
            (*other.m_dicQuest.Find(q))->SetRequire(701, bMet ? 1 : 0, true);
        }
    }
    void Frame(const std::shared_ptr<CNpc>& npc, float dt = 0.1f) {
        NextFrame(dt);
        npc->Update(stage::FrameClock::GetInstance().Time(), dt);
    }

    std::shared_ptr<logictest::ScreenRows> screens;
    MessageBoxLogic box;
    stage::NodeRef boxRoot;
    NpcAskLogic ask;
    std::shared_ptr<CMainRole> role;
    std::vector<std::shared_ptr<CNpc>> npcs;
};

}  // namespace npctest

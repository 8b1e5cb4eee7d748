#pragma once
// NPCs for tests: a recording NPC host (the talks, transport answers, world
// requests and message boxes it was asked for; the quest marks and the
// main role's events it answers), and a fixture with NPC rows, model
// documents, the quest-mark effects and a main role on a model.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CreatureTestSupport.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/NpcHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/ShowId.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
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

namespace npctest {

class RecordingNpcHost : public NpcHost {
public:
    struct Box {
        std::string title;
        std::string text;
        std::int32_t type = -1;
        BoxCallBack answer;
    };

    void TryTalkWithNpc(const std::shared_ptr<CNpc>& npc) override { talks.push_back(npc); }
    void HideMapEnter(const std::shared_ptr<CNpc>& npc) override { exitNpc = npc; }
    void TransportCallBack(bool b) override { Note(std::string("next ") + (b ? "yes" : "no")); }
    void TransportHideCallBack(bool b) override { Note(std::string("hide back ") + (b ? "yes" : "no")); }
    void TransportQiYuCallBack(bool b) override { Note(std::string("adventure ") + (b ? "yes" : "no")); }
    std::int32_t GetQuestOpeType(std::int32_t id) override {
        const auto it = marks.find(id);
        return it == marks.end() ? 0 : it->second;
    }
    void ReqDelElement(std::uint64_t uid, std::int32_t index, std::int32_t type, bool send) override {
        Note("del " + stage::IntegerToString(uid) + " " + stage::IntegerToString(index) + " " +
             stage::IntegerToString(type) + (send ? " send" : ""));
    }
    void ReqFlyToMap(std::int32_t map, bool send) override {
        Note("fly " + stage::IntegerToString(map) + (send ? " send" : ""));
    }
    void EnterMainCity(bool force, bool load) override {
        Note(std::string("main city ") + (force ? "1" : "0") + (load ? "1" : "0"));
    }
    bool IsMainCityAdventure() override { return mainCityAdventure; }
    std::int32_t GetSpeEventIDByType(std::int32_t type) override { return type == CNpc::kSpeEventHideMap ? hideEvent : 0; }
    bool IsSpeEventHideMapID(std::int32_t map) override { return map == hideEventMap; }
    bool IsInHideMap() override { return inHideMap; }
    std::int32_t GetEventMapID() override { return eventMap; }
    void ShowMessageBox(const std::string& title, const std::string& text, BoxCallBack cb, std::int32_t type) override {
        boxes.push_back({title, text, type, std::move(cb)});
    }

    void Note(const std::string& s) { calls.push_back(s); }
    // "title|text|type" of every box, in order.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.title + "|" + b.text + "|" + stage::IntegerToString(b.type));
        return out;
    }

    std::vector<std::shared_ptr<CNpc>> talks;
    std::shared_ptr<CNpc> exitNpc;
    std::vector<std::string> calls;
    std::vector<Box> boxes;
    std::map<std::int32_t, std::int32_t> marks;
    bool mainCityAdventure = false;
    std::int32_t hideEvent = 0;
    std::int32_t hideEventMap = 0;
    bool inHideMap = false;
    std::int32_t eventMap = 0;
};

// NPC rows: 1 a plain NPC showing its name, 2 a transport point, 3 the
// entrance of hidden map 900, 4 a tower NPC, 5 a solo-arena NPC of body
// scale 2, 6 an NPC bound to building 9, 7 a row without a model.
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
            {{"m_nID", "1"}, {"m_strName", "Elder"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}, {"m_bShowName", "True"}},
            {{"m_nID", "2"}, {"m_strName", "Gate"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "3"}, {"m_strName", "Cave"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "4"}, {"m_strName", "Tower"}, {"m_strNPCType", "PaTa"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}},
            {{"m_nID", "5"}, {"m_strName", "Arena"}, {"m_strNPCType", "SoloArena"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "2"}},
            {{"m_nID", "6"}, {"m_strName", "Smith"}, {"m_nResID", "301"}, {"m_fBodyScaleRate", "1"}, {"m_nBindBuildID", "9"}},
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
        Install<CEventSpeTable, CEventSpeTableFixture>({{{"m_nID", "77"}, {"m_nNpcID", "40"}}});
        Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}, {"m_strHideMapIDs", "100|300"}}});
        host = std::make_shared<RecordingNpcHost>();
        CNpc::SetHost(host);
        State(GameMain::eProbe);
        GameLogicManager::GetInstance().SetCurMapID(kCurMap);
    }
    void TearDown() override {
        for (const auto& n : npcs) n->Destroy();
        npcs.clear();
        if (role) role->Destroy();
        role.reset();
        CNpc::SetHost(nullptr);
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
        host->hideEvent = 77;
        host->hideEventMap = kCurMap;
    }
    void Frame(const std::shared_ptr<CNpc>& npc, float dt = 0.1f) {
        NextFrame(dt);
        npc->Update(stage::FrameClock::GetInstance().Time(), dt);
    }

    std::shared_ptr<RecordingNpcHost> host;
    std::shared_ptr<CMainRole> role;
    std::vector<std::shared_ptr<CNpc>> npcs;
};

}  // namespace npctest

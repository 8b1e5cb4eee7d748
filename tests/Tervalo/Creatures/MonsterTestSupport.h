#pragma once
// Monsters for tests: the game flow's rows recorded, the main role
// with its host, monster, map-point and world-map rows, the shipped plate
// template, and models made loaded on the entity layer.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CreatureTestSupport.h"
#include "FightModeSupport.h"
#include "PlateTemplateSupport.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace crttest {

// Records what the monsters hand to the game flow above them: the
// transitions the hub fills at its start.
struct HubRows {
    HubRows() {
        GameTransitions& rows = GameTransitions::Get();
        rows.fighterReady = [this](std::uint64_t uId) { ready.push_back(uId); };
        rows.mapPointFight = [this](std::int32_t nPoint, std::int32_t nBoss, std::int32_t nCount, float, float) {
            fights.push_back(std::to_string(nPoint) + " " + std::to_string(nBoss) + " " + std::to_string(nCount));
        };
    }
    ~HubRows() { GameTransitions::Get() = {}; }
    HubRows(const HubRows&) = delete;
    HubRows& operator=(const HubRows&) = delete;

    std::vector<std::uint64_t> ready;
    std::vector<std::string> fights;
};

// Records the numbers instead of showing them.
class RecordingHUD : public GameHUDMgr {
public:
    struct Shown {
        std::uint64_t uId;
        FightNumberType eType;
        std::int32_t nNumber;
        float fHeight;
    };
    void ShowFightNumber(std::uint64_t uId, std::uint64_t, FightNumberType eType, std::int32_t nNumber,
                         const stage::Colour&) override {
        shown.push_back({uId, eType, nNumber, 0.0f});
    }
    void ShowFightNumberEx(std::uint64_t uId, std::uint64_t, const std::string&, FightNumberType eType,
                           std::int32_t nNumber, const stage::Vector3&, float fHeight) override {
        shown.push_back({uId, eType, nNumber, fHeight});
    }
    std::vector<Shown> shown;
};


class MonsterTest : public CreatureTest {
protected:
    static constexpr std::int32_t kGame = 5, kProbe = 7, kFight = 8;
    static constexpr std::uint32_t kWolfModel = 301, kBearModel = 302, kPlainModel = 303;

    void SetUp() override {
        CreatureTest::SetUp();
        UseCreatureModels();
        GameMonsterMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameHeroMgr::ResetInstance();  // no all-dead check yet
        for (std::uint32_t id : {kWolfModel, kBearModel})
            DynModel(id, R"([{"type": "nav.follower"}])", R"([{"name": "Root_node"}])");
        DynModel(kPlainModel, "[]");
        hub = std::make_unique<HubRows>();
        CColor_Configure::ResetInstance();
        CColor_Configure::Instance().LoadXML(
            R"(<c><configure id="16" color="0,255,0,0"/><configure id="19" color="0,0,255,0"/>)"
            R"(<configure id="57" color="0,0,0,255"/></c>)");
        monsters = std::make_shared<CMonsterTable>();
        CMonsterTable::m_instance = monsters;
        points = std::make_shared<CMapPointTable>();
        CMapPointTable::m_instance = points;
        maps = std::make_shared<CWorldMapCfgTable>();
        CWorldMapCfgTable::m_instance = maps;
        LogicCommon::m_bNotGame = false;
        State(kProbe);
    }
    void TearDown() override {
        // A test's own screens end with its body; the plate template stays to the end.
        if (screens) {
            screens->registry.clear({eUI_BiologyHUD});
            LogicInstanceCaches::ResetCaches();
        }
        GameMonsterMgr::GetInstance().CleanUp(false);
        for (const auto& role : roles) role->Destroy();
        roles.clear();
        GameMonsterMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        if (plateTemplate) {
            plateTemplate->UnInitLogic();
            plateTemplate.reset();
        }
        BiologyHUDLogic::ResetStatics();
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        hub.reset();
        SceneManager::ResetInstance();
        CMonster::bChangedResIDForCOMCORE = false;
        CColor_Configure::ResetInstance();
        CMonsterTable::ResetStatics();
        CMapPointTable::ResetStatics();
        CStatusTable::ResetStatics();
        CEquipTable::ResetStatics();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        UnManagedHelper::ResetToDefaults();
        LogicCommon::m_bNotGame = false;
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }

    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }
    // The high-resolution clock at ms milliseconds.
    static void ClockAt(std::int64_t ms) {
        UnManagedHelper::SetLocalTicksSource([ms] { return ms * 10000; });
    }
    // The pending command, else the current state.
    static StateID Commanded(CBiology& c) {
        if (!c.CurState()) return StateID_Null;
        return c.CurState()->m_command ? c.CurState()->m_command->m_StateID() : c.CurState()->m_StateID();
    }
    static std::string Colour(std::int32_t id) { return CColor_Configure::Instance().getColorString(id); }

    std::shared_ptr<CMonsterPair> Row(std::int32_t id, const std::string& name = "Wolf",
                                      std::uint32_t model = kWolfModel) {
        auto row = std::make_shared<CMonsterPair>();
        row->m_nID = id;
        row->m_strName = name;
        row->m_nResID = static_cast<std::int32_t>(model);
        row->m_nHP = 100;
        row->m_fBodyScaleRate = 1.5f;
        monsters->m_dic.Set(id, row);
        return row;
    }
    void MapPoint(std::int32_t id, std::int32_t nScene, std::int32_t nTalk = 0) {
        auto row = std::make_shared<CMapPointPair>();
        row->m_nID = id;
        row->m_nSceneID = nScene;
        row->m_nTalkID = nTalk;
        points->m_dic.Set(id, row);
    }
    // An exploration map (or a fight map) of the scene, made current.
    void CurrentMap(std::int32_t id, std::int32_t nScene, bool bFightMap = false) {
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = id;
        row->m_nSceneID = nScene;
        row->m_nFightBack = -2;
        if (bFightMap) row->m_fTitleCol = row->m_fTitleRow = row->m_fFightTitleSize = 1.0f;
        maps->m_dic.Set(id, row);
        GameState::GetInstance().SetCurMapID(id);
    }

    // The shipped plate template, so that monsters take real plates.
    void Plates() {
        stage::UiKinds::Register();
        GameKinds::Register();
        ASSERT_TRUE(platetest::InstantiatePlateTemplate());
        plateTemplate = std::make_shared<BiologyHUDLogic>();
        plateTemplate->InitLogic("BiologyHUD");
        Screen(eUI_BiologyHUD, plateTemplate.get());
    }

    // The screen answers under its number from now on.
    void Screen(eAllUIs uiType, Logic* screen) {
        if (!screens) {
            screens = std::make_shared<logictest::ScreenRows>();
            logictest::Install(screens);
        }
        screens->registry[uiType] = screen;
        LogicInstanceCaches::ResetCaches();
    }

    // A registered monster of the row.
    std::shared_ptr<CMonster> Monster(std::uint64_t uid, std::int32_t rowId = 1,
                                      tEntity_Class child = tEntity_Class_Monster, bool bInBattle = false) {
        auto m = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, child, uid, bInBattle);
        m->MonsterID(rowId);
        return m;
    }
    // A set-up monster standing loaded at (x, z).
    std::shared_ptr<CMonster> Standing(std::uint64_t uid, float x, float z) {
        auto m = Monster(uid);
        if (!monsters->GetMonsterPair(1)) Row(1);
        m->m_ent = Shared(Make(kPlainModel, {x, 0.0f, z}));
        EXPECT_TRUE(m->InitConfigureAndChangeModel());
        return m;
    }
    // The main role standing at (x, z).
    std::shared_ptr<CMainRole> Role(float x, float z) {
        auto role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role->m_ent = Shared(Make(kPlainModel, {x, 0.0f, z}));
        roles.push_back(role);
        return role;
    }

    // Keeps the plate errors of monsters without plates off the output.
    stage::LogCapture quiet;
    std::unique_ptr<HubRows> hub;
    std::shared_ptr<CMonsterTable> monsters;
    std::shared_ptr<CMapPointTable> points;
    std::shared_ptr<CWorldMapCfgTable> maps;
    std::shared_ptr<BiologyHUDLogic> plateTemplate;
    // The screens a test registers under their numbers: the plate template,
    // and the NPC dialogue or the fight-end screen where a test has one.
    std::shared_ptr<logictest::ScreenRows> screens;
    std::vector<std::shared_ptr<CMainRole>> roles;
};

}  // namespace crttest

#pragma once
// The NPC manager and map plot tests share: a recording double of what the
// two ask of the rest of the game (each call one line), a main role made by
// the player manager (with its quest states) on a model, NPCs registered in
// the manager on their models, and small NPC, operation, quest, talk and
// string tables.

#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/NpcMgrHost.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "tests/Tervalo/Creatures/NpcTestSupport.h"

namespace npcmgrtest {

using tablefixture::Cells;
using tablefixture::Install;

inline std::string N(std::int64_t v) { return stage::IntegerToString(v); }

struct RecordingMgrHost : NpcMgrHost {
    void ShowAskInfo(std::int32_t id, const std::shared_ptr<CNpc>& npc) override {
        Note("ask " + N(id) + (npc ? " npc" : " none"));
    }
    void ShowAskOperation(const CNpcOperatePair& row, std::int32_t npc, std::int32_t talk, std::int32_t price,
                          bool silver, bool) override {
        Note("ask ope " + N(row.m_nID) + " " + N(npc) + " " + N(talk) + " " + N(price) +
             (silver ? " silver" : " money"));
    }
    void HideAsk() override { Note("hide ask"); }
    void TrySlider(const CNpcOperatePair& row) override { Note("slider " + N(row.m_nID)); }
    void StartDuBoAnim(std::int32_t id, bool big) override { Note("dice " + N(id) + (big ? " big" : " small")); }
    void ReqFlyMap(std::int32_t id) override { Note("fly ope " + N(id)); }
    void ReqNpcOperation(std::int32_t id) override { Note("operation " + N(id)); }
    void JoinSects(std::int32_t id) override { Note("join " + N(id)); }
    void LeaveSects() override { Note("leave"); }
    void CheckSectsOffer() override { Note("offer"); }
    void ReqDuBoSpeEvent(std::int32_t spe, std::int32_t npc, bool close) override {
        Note("dice event " + N(spe) + " " + N(npc) + (close ? " close" : ""));
    }
    void ReqNpcGiveMoney(std::int32_t event, std::int32_t npc, std::int32_t id) override {
        Note("give money " + N(event) + " " + N(npc) + " " + N(id));
    }
    void StartShowEvent(std::int32_t event, std::uint64_t uid) override {
        Note("materials " + N(event) + " " + N(static_cast<std::int64_t>(uid)));
    }
    void ReqBindRelive(std::int32_t station, std::int32_t id) override { Note("relive " + N(station) + " " + N(id)); }
    bool CanOpenCart() override { return cart; }
    void ShowGive(std::int32_t npc) override { Note("give " + N(npc)); }
    bool ChangeTo(std::int32_t from, std::int32_t to) override {
        Note("screen " + N(from) + ">" + N(to));
        return true;
    }
    void ShowEquip(std::int32_t tab) override { Note("forge " + N(tab)); }
    void SetCurLiveSkillType(std::int32_t type) override { Note("making " + N(type)); }
    void SetShopType(std::int32_t shelf) override { Note("shelf " + N(shelf)); }
    void SetTenConShowType(std::int32_t type) override { Note("draw page " + N(type)); }
    void SetSkillSecretShowType(std::int32_t type) override { Note("secret page " + N(type)); }
    void ReqSleep(std::int32_t id) override { Note("sleep " + N(id)); }
    void ShowQuestTalk(std::int32_t talk, const std::shared_ptr<const CQuestPair>& quest, QuestCallBack onQuest,
                       OverCallBack onOver) override {
        Note("talk " + N(talk) + (quest ? " quest " + N(quest->m_nID) : "") + (onQuest ? " +q" : "") +
             (onOver ? " +over" : ""));
        lastQuest = std::move(onQuest);
        lastOver = std::move(onOver);
    }
    void ShowMapPlot(std::int32_t talk, OverCallBack onOver, bool dubo, bool trick) override {
        Note("plot " + N(talk) + (dubo ? " dubo" : "") + (trick ? " trick" : "") + (onOver ? " +over" : ""));
        lastOver = std::move(onOver);
    }
    void SetDialogueClear(bool b) override { Note(std::string("clear ") + (b ? "on" : "off")); }
    std::optional<MainHero> GetMainHero() override { return hero; }
    bool HasHero(std::int32_t id) override { return id == ownedHero; }
    void ReqRandEventHero(std::int32_t id) override { Note("recruit " + N(id)); }
    void SetCurNpcOnlyID(std::uint64_t uid) override { Note("npc uid " + N(static_cast<std::int64_t>(uid))); }
    void ReqQuestProcess(std::int32_t id) override { Note("process " + N(id)); }
    void ReqDelElement(std::uint64_t uid, std::int32_t point, bool cancel, bool send) override {
        Note("del " + N(static_cast<std::int64_t>(uid)) + " " + N(point) + (cancel ? " cancel" : "") +
             (send ? " send" : ""));
    }
    void ReqFlyToMap(std::int32_t map, bool fresh) override { Note("fly " + N(map) + (fresh ? " new" : "")); }
    void ReqEnterEctypeMap(std::int32_t id, std::int32_t map) override { Note("enter " + N(id) + " " + N(map)); }
    void ShowWorldMap(bool station, std::int32_t id) override { Note("world map " + N(station) + " " + N(id)); }
    void CreateMapPointBiology(std::int32_t id, std::int32_t map) override { Note("spawn " + N(id) + " " + N(map)); }
    void CheckClearAutoGenMapByte() override { Note("clear gen map"); }
    void ReturnMainCity() override { Note("home"); }
    void ChangeMapBack() override { Note("back"); }
    std::int32_t GameState() override { return state; }
    void SetRandMonsterID(std::int32_t row, std::int32_t monster, bool boss, bool, std::int32_t npc,
                          std::int32_t type, bool, std::int32_t point) override {
        Note("monster " + N(row) + " " + N(monster) + (boss ? " boss" : "") + " npc " + N(npc) + " type " + N(type) +
             " point " + N(point));
    }
    void SetMapPointID(std::int32_t point, std::int32_t boss, std::int32_t limit, float x, float y) override {
        Note("map point " + N(point) + " " + N(boss) + " " + N(limit) + " " + N(static_cast<std::int64_t>(x)) + " " +
             N(static_cast<std::int64_t>(y)));
    }
    void RemoveScenePoint(std::int32_t point) override { Note("scene point " + N(point)); }
    bool OpenTaskPool() override {
        Note("task pool");
        return true;
    }
    void CheckVisitModel() override { Note("visit models"); }
    std::int32_t BuyVIPCount() override { return vipCount; }
    void ShowTips(const std::string& text) override { tips.push_back(text); }

    void Note(const std::string& s) { calls.push_back(s); }
    // The calls since the last Take, then forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::vector<std::string> tips;
    std::optional<MainHero> hero = MainHero{20, 0, 5, 1001};
    std::int32_t ownedHero = 0;
    std::int32_t state = 7;
    std::int32_t vipCount = 0;
    bool cart = true;
    QuestCallBack lastQuest;
    OverCallBack lastOver;
};

struct FightingRole : MainRoleHost {
    bool IsMainHeroFighting() override { return fighting; }
    bool fighting = true;
};

class NpcMgrFixture : public npctest::NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        ResetManagers();
        host = std::make_shared<RecordingMgrHost>();
        NpcMgrHostSlot::Set(host);
        roleHost = std::make_shared<FightingRole>();
        CMainRole::SetHost(roleHost);
        CNpcOperateTable::LoadEnumType();
        CQuestTable::LoadEnumType();
        master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        master->m_ent = Shared(Make(npctest::kRoleModel, {0.0f, 0.0f, 0.0f}));
        master->CBiology::SetPos({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        GameNpcMgr::GetInstance().CleanUp(false);
        if (master) master->Destroy();
        master.reset();
        ResetManagers();
        NpcMgrHostSlot::Set(nullptr);
        CMainRole::SetHost(nullptr);
        CNpcOperateTable::ResetStatics();
        CQuestTable::ResetStatics();
        CTaskTable::m_instance = nullptr;
        NpcTest::TearDown();
    }
    static void ResetManagers() {
        GameNpcMgr::ResetInstance();
        MapPlotMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
    }
    // NPC rows: id, type text, and more cells.
    static void NpcRows(std::vector<Cells> rows) {
        for (Cells& r : rows) {
            r.push_back({"m_nResID", "301"});
            r.push_back({"m_fBodyScaleRate", "1"});
        }
        Install<CNpcTable, CNpcTableFixture>(rows);
        // The shipped type texts name none of these kinds; the cases need them.
        for (auto [text, type] : {std::pair{"JiTan", eNpc_NPCType::eNPCType_JiTan},
                                  {"QiYu", eNpc_NPCType::eNPCType_QiYu},
                                  {"JuQing", eNpc_NPCType::eNPCType_JuQing},
                                  {"DuBo", eNpc_NPCType::eNPCType_DuBo},
                                  {"ZhaoShi", eNpc_NPCType::eNPCType_ZhaoShi},
                                  {"Box", eNpc_NPCType::eNPCType_Box},
                                  {"BuKuai", eNpc_NPCType::eNPCType_BuKuai}}) {
            CNpcTable::m_dicNPCType.Set(std::string(text), eNpc_NPCType(type));
        }
        CNpcTable::m_dicNeedType.Set(std::string("Material"), eNpc_NeedType::eNeedType_Material);
    }
    static void Strings(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<Cells> cells;
        for (const auto& [id, text] : rows) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
        Install<CStringTable, CStringTableFixture>(cells);
    }
    // An NPC of the row registered in the manager, on its model at the place.
    std::shared_ptr<CNpc> Registered(std::int32_t row, const stage::Vector3& at, std::uint64_t uid,
                                     std::int32_t point = 12) {
        std::shared_ptr<CNpc> npc = GameNpcMgr::GetInstance().Create(0, uid, false);
        npc->NpcID(row);
        npc->PointIndex(point);
        if (npc->InitConfigureAndChangeModel()) {
            npc->SetPos(at);
            Deliver();
        }
        return npc;
    }
    void SetQuest(std::int32_t id, std::int32_t state) { GameQuestMgr::GetInstance().SetQuestCount(id, state, false); }
    static GameNpcMgr& Mgr() { return GameNpcMgr::GetInstance(); }
    static MapPlotMgr& Plots() { return MapPlotMgr::GetInstance(); }

    std::shared_ptr<RecordingMgrHost> host;
    std::shared_ptr<FightingRole> roleHost;
    std::shared_ptr<CMainRole> master;
};

}  // namespace npcmgrtest

#pragma once
// The NPC manager and map plot tests share, besides the NPC fixture's: the
// tips screen, the NPC dialogue (without its document: its talk and
// callbacks are read off it), a main role made by the player manager (with its quest
// states) on a model and its main hero in the roster, NPCs registered in the
// manager on their models, and small NPC, operation, quest, talk and string
// tables.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Fight/FightSkillTypes.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/NpcTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace npcmgrtest {

using tablefixture::Cells;
using tablefixture::Install;

inline std::string N(std::int64_t v) { return stage::IntegerToString(v); }

using npctest::TakeRequests;

class NpcMgrFixture : public npctest::NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        ResetManagers();
        tipsScreen = std::make_unique<logiccommontest::TipsScreen>();
        dialog = std::make_unique<NpcChatDialogLogic>();
        screens->registry[eUI_NpcChatDialog] = dialog.get();
        LogicInstanceCaches::ResetCaches();
        CNpcOperateTable::LoadEnumType();
        CQuestTable::LoadEnumType();
        master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        master->m_ent = Shared(Make(npctest::kRoleModel, {0.0f, 0.0f, 0.0f}));
        master->CBiology::SetPos({0.0f, 0.0f, 0.0f});
        MainHero(20, 0, 5, 1001);
    }
    void TearDown() override {
        GameNpcMgr::GetInstance().CleanUp(false);
        if (master) master->Destroy();
        master.reset();
        ResetManagers();
        CDiamondTable::m_instance = nullptr;
        GameHeroMgr::ResetInstance();
        HeroSearchData::ResetInstance();
        TakeRequests();
        GameState::ResetInstance();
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
    // The main hero of the roster: its level, sect, first external art (0
    // for none) and the item id in its weapon slot (0 for an empty slot).
    void MainHero(std::int32_t level, std::int32_t sects, std::int64_t waiGong, std::int32_t weapon) {
        GameHeroMgr::ResetInstance();
        S_Hero record = rostertest::Record(1, 2, eHS_Fight);
        record.bMainRole = true;
        hero = GameHeroMgr::GetInstance().AddHero(&record, eHS_Fight);
        ASSERT_TRUE(hero);
        hero->IsMainHero(true);
        hero->SetLevel(level);
        hero->SetSects(sects);
        hero->GetHeroInfo().m_vSelSkill[eSel_WaiGong] = waiGong;
        if (weapon != 0) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = weapon;
            item->m_nItemCount = 1;
            item->nOnlyInt = 9001;
            hero->GetHeroInfo().m_vecEquip[2] = item;
        }
    }
    // One line for each talk (its row id the talk's, index 1), so that the
    // dialogue plays it; a talk of `boss` names scene row 8 as its boss.
    static void TalkLines(std::initializer_list<std::int32_t> talks, std::int32_t boss = 0) {
        static std::deque<std::string> texts;
        const auto keep = [](std::int64_t v) { return texts.emplace_back(N(v)).c_str(); };
        std::vector<Cells> rows;
        for (std::int32_t talk : talks) {
            Cells row = {{"m_nID", keep(talk)}, {"m_nPlotID", keep(talk)}, {"m_nIndex", "1"}, {"m_strQuest", "..."}};
            if (talk == boss) row.push_back({"m_nBOSS", "8"});
            rows.push_back(row);
        }
        Install<CTaskTable, CTaskTableFixture>(rows);
    }
    // The talk the dialogue holds: "talk <id>", then " quest <row>" for a
    // quest row, " +q" with a quest callback and " +over" with an end
    // callback; "" when it has shown none.
    std::string Talk() const {
        if (dialog->CurTaskID() == 0) return "";
        return "talk " + N(dialog->CurTaskID()) + (dialog->Quest() ? " quest " + N(dialog->Quest()->m_nID) : "") +
               (dialog->HasQuestCallBack() ? " +q" : "") + (dialog->HasOverCallBack() ? " +over" : "");
    }
    // The talk, then a fresh dialogue for the next one.
    std::string TakeTalk() {
        const std::string talk = Talk();
        dialog = std::make_unique<NpcChatDialogLogic>();
        screens->registry[eUI_NpcChatDialog] = dialog.get();
        LogicInstanceCaches::ResetCaches();
        return talk;
    }
    // The talk the dialogue plays runs out: its end callback gets the line
    // it ended on.
    void EndTalk() { dialog->CallTaskLua(dialog->CurTaskID()); }
    logiccommontest::ShownTips& Tips() { return tipsScreen->tips; }
    void SetQuest(std::int32_t id, std::int32_t state) { GameQuestMgr::GetInstance().SetQuestCount(id, state, false); }
    // The recharge products: five with a VIP level (quests 901 to 905), the
    // first `bought` of them bought.
    void VipProducts(std::int32_t bought) {
        std::vector<Cells> rows;
        for (const auto& [id, quest] : {std::pair{"1", "901"}, {"2", "902"}, {"3", "903"}, {"4", "904"}, {"5", "905"}})
            rows.push_back({{"m_nID", id}, {"m_nVipLevel", "1"}, {"m_nQuestID", quest}});
        Install<CDiamondTable, CDiamondTableFixture>(rows);
        for (std::int32_t i = 1; i <= 5; ++i) SetQuest(900 + i, i <= bought ? 1 : 0);
    }
    static GameNpcMgr& Mgr() { return GameNpcMgr::GetInstance(); }
    static MapPlotMgr& Plots() { return MapPlotMgr::GetInstance(); }

    std::unique_ptr<logiccommontest::TipsScreen> tipsScreen;
    std::unique_ptr<NpcChatDialogLogic> dialog;
    std::shared_ptr<CHero> hero;
    std::shared_ptr<CMainRole> master;
};

}  // namespace npcmgrtest

#pragma once
// The tower tests share: the tower screen and its reward window on their
// documents beside the ranking screen, thirty layers of the tower table
// with their monsters, sweep costs by count, the drop items and their tips,
// the counters on the main role's record, a roster whose team can fight
// (or none), and the tower requests queued.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Messages/Msg_C_S_Req_PaTaFightWin.h"
#include "Tervalo/Messages/Msg_C_S_Req_SaoDang.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Rank/PaTaNet.h"
#include "Tervalo/Rank/PaTaRewardLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CPaTaTable.h"
#include "TervaloUtil/Tables/CPaTaTableFixture.h"
#include "TervaloUtil/Tables/CRankRewardTable.h"
#include "TervaloUtil/Tables/CRankRewardTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Rank/RankTestSupport.h"

namespace patatest {

class PaTaFixture : public ranktest::RankFixture {
protected:
    void SetUp() override {
        RankFixture::SetUp();
        TowerStrings();
        FightingTeam(true);
        DropItems();
        Load(dropTips, "ItemCommonTips");
        dropTips.SetVisible(false);
        PaTaNet::ResetInstance();
        PaTaNet::Install();
        LogicCommonNet::IsLock(false);
        Layers(30);
        Monsters({{501, 1}, {502, 1}, {503, 2}});
        Costs({{0, 100}, {1, 200}});
        Load(tower, "PaTa");
        tower.SetVisible(false);
        Load(reward, "PaTaReward");
        reward.SetVisible(false);
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        LogicCommon::ResetInstance();
        CItemTable::ResetStatics();
        PaTaNet::ResetInstance();
        LogicCommonNet::IsLock(false);
        CPaTaTable::ResetStatics();
        CMonsterTable::ResetStatics();
        CRefreshConsumeTable::ResetStatics();
        CRankRewardTable::ResetStatics();
        RankFixture::TearDown();
    }
    // The texts "T<n>", but those with an argument show it: 337 "L{0}",
    // 759 "Title{0}", 348 "R{0}", 1137 "P{0}".
    static void TowerStrings() {
        static const std::vector<std::pair<std::string, std::string>> texts = [] {
            std::vector<std::pair<std::string, std::string>> t;
            for (int id : {11, 282, 297, 300, 338, 339, 343, 712, 721, 760, 762, 1082, 1134, 1135, 1136, 1138})
                t.emplace_back(std::to_string(id), "T" + std::to_string(id));
            t.insert(t.end(), {{"337", "L{0}"}, {"759", "Title{0}"}, {"348", "R{0}"}, {"1137", "P{0}"}});
            return t;
        }();
        std::vector<tablefixture::Cells> rows;
        for (const auto& [id, text] : texts) rows.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(rows);
    }
    // Layers 1..n: hard level 10 + n, monster 500 + n (501..503 have rows
    // unless Monsters says otherwise), description "D<n>"; layer 1 has a
    // limit of 120 s, a first-clear reward 101 and the drops 102 and 103;
    // the other layers have no first-clear reward and drop 104.
    void Layers(int n) {
        keep.clear();
        keep.reserve(std::size_t(n) * 4);
        std::vector<tablefixture::Cells> rows;
        for (int i = 1; i <= n; ++i) {
            keep.push_back(std::to_string(i));
            keep.push_back(std::to_string(10 + i));
            keep.push_back(std::to_string(500 + i));
            keep.push_back("D" + std::to_string(i));
        }
        for (int i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(i) * 4;
            if (i == 0) {
                rows.push_back({{"m_nID", keep[k]}, {"m_nHardLevel", keep[k + 1]}, {"m_nMonsterID", keep[k + 2]},
                                {"m_strDesc", keep[k + 3]}, {"m_fLimitTime", "120"}, {"m_strFirstReward", "101*2*3"},
                                {"m_strNormalReward", "102*1*1|103*5*2"}});
            } else {
                rows.push_back({{"m_nID", keep[k]}, {"m_nHardLevel", keep[k + 1]}, {"m_nMonsterID", keep[k + 2]},
                                {"m_strDesc", keep[k + 3]}, {"m_fLimitTime", "0"}, {"m_strNormalReward", "104*1*1"}});
            }
        }
        tablefixture::Install<CPaTaTable, CPaTaTableFixture>(rows);
    }
    // Monsters 501..530 named "M<id>"; the given ones with their resource.
    void Monsters(const std::map<int, int>& res) {
        monsterKeep.clear();
        monsterKeep.reserve(90);
        std::vector<tablefixture::Cells> rows;
        for (int id = 501; id <= 530; ++id) {
            monsterKeep.push_back(std::to_string(id));
            monsterKeep.push_back("M" + std::to_string(id));
            auto it = res.find(id);
            monsterKeep.push_back(std::to_string(it == res.end() ? 9 : it->second));
        }
        for (std::size_t k = 0; k < monsterKeep.size(); k += 3)
            rows.push_back({{"m_nID", monsterKeep[k]}, {"m_strName", monsterKeep[k + 1]}, {"m_nResID", monsterKeep[k + 2]}});
        tablefixture::Install<CMonsterTable, CMonsterTableFixture>(rows);
    }
    // The tower's sweep cost by the number of sweeps done.
    void Costs(const std::vector<std::pair<int, int>>& costs) {
        costKeep.clear();
        costKeep.reserve(costs.size() * 2);
        std::vector<tablefixture::Cells> rows;
        for (const auto& [id, silver] : costs) {
            costKeep.push_back(std::to_string(id));
            costKeep.push_back(std::to_string(silver));
        }
        for (std::size_t k = 0; k < costKeep.size(); k += 2)
            rows.push_back({{"m_nid", costKeep[k]}, {"m_nPaTaSilver", costKeep[k + 1]}});
        tablefixture::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(rows);
    }
    // The tower's counters live on the main role's record: the cleared layer
    // is a quest counter, the sweeps a task counter.
    void Cleared(int nLayer) { QuestCount(CommonXML::Instance().m_nPaTaTaskID, nLayer); }
    void Sweeps(int nCount) {
        Role();
        GameTaskCountMgr::GetInstance().SetTaskCount(PaTaLogic::kSaoDangTaskID, nCount, false);
        ASSERT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(PaTaLogic::kSaoDangTaskID), nCount);
    }
    void Silver(std::int32_t n) { Role().SetSliver(n, SKW_SET, false); }
    // The main role, made with its record (nothing cleared) on first use.
    CMainRole& Role() {
        if (!master) Cleared(0);
        return *master;
    }
    // The drop items of the layers: 101 to 104, materials with their show text.
    static void DropItems() {
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "101"}, {"m_strName", "I101"}, {"m_strType", "Material"}, {"m_strShow", "show 101"}},
             {{"m_nID", "102"}, {"m_strName", "I102"}, {"m_strType", "Material"}, {"m_strShow", "show 102"}},
             {{"m_nID", "103"}, {"m_strName", "I103"}, {"m_strType", "Material"}, {"m_strShow", "show 103"}},
             {{"m_nID", "104"}, {"m_strName", "I104"}, {"m_strType", "Material"}, {"m_strShow", "show 104"}}});
    }
    // The item tips' type line while they are shown, else "".
    std::string DropTips() {
        return dropTips.IsShow() ? Text("ItemCommonTips/Label_ItemType") : std::string();
    }
    // The speedy fight the shared helper holds: "<hard level> <layer>
    // <monster>", or "" without one.
    static std::string SpeedyFight() {
        const LogicCommon& common = LogicCommon::GetInstance();
        if (!common.IsSpeedFight()) return {};
        return std::to_string(common.SpeedyDifficulty()) + " " + std::to_string(common.LastOPIndex()) + " " +
               std::to_string(common.SpeedyMonster());
    }
    // The tower requests queued, as "74 <layer>" or "75 <layer>".
    static std::vector<std::string> TowerSent() {
        std::vector<std::string> out;
        for (MsgBase* m : QueuedMsgs()) {
            if (auto* r = dynamic_cast<Msg_C_S_Req_PaTaFightWin*>(m)) out.push_back("74 " + std::to_string(r->nLayer));
            if (auto* r = dynamic_cast<Msg_C_S_Req_SaoDang*>(m)) out.push_back("75 " + std::to_string(r->nCurLayer));
        }
        return out;
    }
    bool Enabled(const std::string& path) const {
        stage::SceneNode* n = Node(path);
        auto* button = n ? n->GetComponent<stage::PushButton>() : nullptr;
        return button != nullptr && button->IsEnabledState();
    }

    // The roster's team: a fighting main hero with its weapon and a skill,
    // which may fight; or no hero at all, which may not.
    static void FightingTeam(bool bReady) {
        GameHeroMgr::ResetInstance();
        if (!bReady) return;
        S_Hero record = rostertest::Record(1, 1, eHS_Fight);
        record.bMainRole = true;
        const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        hero->GetEquip(2)->m_nItemID = 3001;
        hero->GetHeroInfo().m_vSelSkill[0] = 101;
    }
    ItemCommonTipsLogic dropTips;
    std::vector<std::string> keep, monsterKeep, costKeep;
    PaTaLogic tower;
    PaTaRewardLogic reward;
};

}  // namespace patatest

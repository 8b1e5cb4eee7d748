#pragma once
// The tower tests share: the tower screen and its reward window on their
// documents beside the ranking screen, thirty layers of the tower table
// with their monsters, sweep costs by count, a recording host for the
// counters, the fight and the tips, and the tower requests queued.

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
#include "Tervalo/GameFlow/GamePaTaHost.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Rank/PaTaHost.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/Rank/PaTaNet.h"
#include "Tervalo/Rank/PaTaRewardLogic.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CPaTaTable.h"
#include "TervaloUtil/Tables/CPaTaTableFixture.h"
#include "TervaloUtil/Tables/CRankRewardTable.h"
#include "TervaloUtil/Tables/CRankRewardTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "tests/Tervalo/Rank/RankTestSupport.h"

namespace patatest {

class RecordingPaTaHost : public PaTaHost {
public:
    std::int32_t GetQuestCount(std::int32_t nQuestID) override { return quests[nQuestID]; }
    std::int32_t GetTaskCount(std::int32_t nType) override { return tasks[nType]; }
    std::int32_t GetSliver() override { return silver; }
    bool IsCanFight(bool bShowTips) override {
        calls.push_back(std::string("IsCanFight ") + (bShowTips ? "1" : "0"));
        return canFight;
    }
    void SpeedyFight(std::int32_t nHardLevel, std::int32_t nLayer, std::int32_t nMonsterID, FightOver call,
                     bool bShowWarning) override {
        calls.push_back("SpeedyFight " + std::to_string(nHardLevel) + " " + std::to_string(nLayer) + " " +
                        std::to_string(nMonsterID) + (call ? " call" : " none") + (bShowWarning ? " warn" : ""));
        fightOver = std::move(call);
    }
    void FightLimitTime(float fSeconds) override { calls.push_back("FightLimitTime " + std::to_string(int(fSeconds))); }
    void ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) override {
        calls.push_back("ShowItemDetail " + std::to_string(nItemID) + " " + std::to_string(nQuality) + " " +
                        std::to_string(nCount));
    }
    void ChangeTo(eAllUIs from, eAllUIs to) override {
        calls.push_back("ChangeTo " + std::to_string(int(from)) + " " + std::to_string(int(to)));
    }

    std::map<std::int32_t, std::int32_t> quests, tasks;
    std::int32_t silver = 0;
    bool canFight = true;
    FightOver fightOver;
    std::vector<std::string> calls;
};

// The game's answers but for the counters, the silver and the battle
// team, which the test sets.
class TowerGameHost : public GamePaTaHost {
public:
    std::int32_t GetQuestCount(std::int32_t /*nQuestID*/) override { return cleared; }
    std::int32_t GetTaskCount(std::int32_t /*nType*/) override { return 0; }
    std::int32_t GetSliver() override { return silver; }
    bool IsCanFight(bool /*bShowTips*/) override { return true; }
    std::int32_t cleared = 0;
    std::int32_t silver = 500;
};

class PaTaFixture : public ranktest::RankFixture {
protected:
    void SetUp() override {
        RankFixture::SetUp();
        TowerStrings();
        HostSlot<PaTaHost>::Set(pata);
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
        HostSlot<PaTaHost>::Set(nullptr);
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
    void Cleared(int nLayer) { pata->quests[CommonXML::Instance().m_nPaTaTaskID] = nLayer; }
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

    std::shared_ptr<RecordingPaTaHost> pata = std::make_shared<RecordingPaTaHost>();
    std::vector<std::string> keep, monsterKeep, costKeep;
    PaTaLogic tower;
    PaTaRewardLogic reward;
};

}  // namespace patatest

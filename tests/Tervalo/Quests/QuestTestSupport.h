#pragma once
// The quest tests share: a main role with its data blocks, the quest,
// requirement and task-pool tables from rows, the game's view of the player
// for the table rules, a recording double of the other parts the quests ask
// (the roster's main hero, the NPC manager, the guide, the screens), the
// tips of the shared helpers' double, and the queued requests. The
// developer setting starts off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameTableCommonPlayer.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/CQuestInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/QuestHost.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Utilites/Config/DeveloperTools.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "TervaloUtil/Tables/CTaskPoolExTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace questtest {

using Log = std::vector<std::string>;
using tablefixture::Cells;
using tablefixture::Install;

struct RecordingQuests : QuestHost {
    bool HasMainHero() override { return hero; }
    std::int32_t MainHeroLevel() override { return level; }
    std::int32_t MainHeroSects() override { return sects; }
    std::int32_t MainHeroSectOffer() override { return offer; }
    std::int32_t MainHeroSkillLevel(std::int32_t) override { return skill; }
    float MainHeroGeniusPointsPer() override { return share; }
    void AddExp_Quest(std::int32_t n) override { log.push_back("exp " + std::to_string(n)); }
    void AddHero(std::int32_t n) override { log.push_back("hero " + std::to_string(n)); }
    void ShowTalk(std::int32_t talk, const CQuestPair& row) override {
        log.push_back("talk " + std::to_string(talk) + " row " + std::to_string(row.m_nID));
    }
    void UpdateNpcQuest() override { ++markers; }
    void UpdateMapPointNpcShow(const stage::OrderedMap<std::int32_t, bool>& shown) override {
        std::string text = "points";
        for (const auto& [point, bShow] : shown) text += " " + std::to_string(point) + (bShow ? "+" : "-");
        log.push_back(text);
    }
    void CheckGuide(std::int32_t n) override { log.push_back("guide " + std::to_string(n)); }
    void NeedCheck() override { log.push_back("guide later"); }
    bool IsGuiding() override { return guiding; }
    bool IsNpcScreenShown() override { return npcScreen; }
    bool IsBattleScreenShown() override { return battle; }
    void CheckTimeScale(bool) override { log.push_back("time scale"); }
    void UpDateQuestTime(const CQuestInfo& q, const std::string& text) override {
        log.push_back("timer " + std::to_string(q.nQuestID) + " " + text);
    }
    void RefreshQuest(bool) override { log.push_back("quest list"); }

    bool hero = true, guiding = false, npcScreen = false, battle = false;
    std::int32_t level = 1, sects = 0, offer = 0, skill = 0, markers = 0;
    float share = 0.0f;
    Log log;
};

class QuestFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        quests = std::make_shared<RecordingQuests>();
        QuestHostSlot::Set(quests);
        TableCommon::Instance().SetPlayer(std::make_unique<GameTableCommonPlayer>());
        CQuestTable::LoadEnumType();
        CRequirementTable::LoadEnumType();
        CTaskPoolExTable::LoadEnumType();
        CNpcOperateTable::LoadEnumType();
        Strings({{"282", "relogin"}, {"288", "not met"}, {"762", "reward gone"}, {"522", "took {0}"},
                 {"568", "too many quests"}});
    }
    void TearDown() override {
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() {
        QuestHostSlot::Set(nullptr);
        TableCommon::ResetInstance();
        GameQuestMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        GameTaskMgr::ResetInstance();
        DeveloperTools::ResetToDefaults();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonNet::ResetInstance();
        LogicCommonNet::IsLock(false);
        JasonMsgRouter::ResetInstance();
        CQuestTable::ResetStatics();
        CRequirementTable::ResetStatics();
        CTaskPoolExTable::ResetStatics();
        CNpcTable::ResetStatics();
        CNpcOperateTable::ResetStatics();
    }

    // Quest rows, then the index by requirement kind that start-up builds.
    static void Quests(const std::vector<Cells>& rows) {
        Install<CQuestTable, CQuestTableFixture>(rows);
        GameQuestMgr::GetInstance().InitQuestByType();
    }
    static void Requirements(const std::vector<Cells>& rows) {
        Install<CRequirementTable, CRequirementTableFixture>(rows);
    }

    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    std::int32_t& State(std::int32_t nQuestID) { return Other().m_Data_Quest[static_cast<std::size_t>(nQuestID)]; }
    // An active record of the quest at the state, with progress pairs.
    CQuestInfo& Active(std::int32_t nQuestID, std::int32_t nState,
                       std::vector<std::pair<std::int32_t, std::int32_t>> progress = {}) {
        State(nQuestID) = nState;
        stage::OrderedMap<std::int32_t, std::int32_t> req;
        for (const auto& [id, value] : progress) req.Set(id, value);
        Other().AddQuest(nQuestID, req, 0, false);
        return **Other().m_dicQuest.Find(nQuestID);
    }
    // The queued requests of one number, in order; the queue is emptied.
    template <class M>
    static std::vector<std::shared_ptr<M>> Sent() {
        std::vector<std::shared_ptr<M>> out;
        for (const std::shared_ptr<MsgBase>& msg : msgtest::TakeQueued()) {
            if (auto typed = std::dynamic_pointer_cast<M>(msg)) out.push_back(typed);
        }
        return out;
    }
    static std::size_t QueuedCount() { return MsgMgrInstance::GetInstance().m_lstMsg.Count(); }
    static GameQuestMgr& Mgr() { return GameQuestMgr::GetInstance(); }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<RecordingQuests> quests;
};

}  // namespace questtest

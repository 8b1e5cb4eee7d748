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
#include "Tervalo/MainRole/GameTableCommonPlayer.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideData.h"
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
#include "Stage/core/LogSink.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace questtest {

using Log = std::vector<std::string>;
using tablefixture::Cells;
using tablefixture::Install;

// The warnings of the guide's checks the capture saw: every check the
// guide runs starts with one.
inline std::size_t GuideChecks(const stage::LogCapture& log) {
    std::size_t n = 0;
    for (const std::string& line : log.Messages()) n += line.find("CheckGuide---") != std::string::npos ? 1 : 0;
    return n;
}

class QuestFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        S_Hero record = rostertest::Record(1, 2, eHS_Fight);
        mainHero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        ASSERT_TRUE(mainHero);
        mainHero->IsMainHero(true);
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
        mainHero.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() {
        TableCommon::ResetInstance();
        GameHeroMgr::ResetInstance();
        GameNpcMgr::ResetInstance();
        GuideData::ResetInstance();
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
    std::shared_ptr<CHero> mainHero;
};

}  // namespace questtest

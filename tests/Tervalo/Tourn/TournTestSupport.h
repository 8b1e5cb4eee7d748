/*
 * Rebuilds the tournament's singletons around every test and offers small builders for the records
 * that tests feed into them. SetUp clears the world, registers the message and data-block
 * factories and creates the main role; TearDown destroys the role before clearing the world again.
 * Tests put records into TournData or send replies, and then read what the code under test queued
 * through Sent().
 */
#pragma once
// The tournament tests' world: a main role with the tournament switch, the
// string table, the request queue and a recorder of the tournament host.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Tourn/TournData.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace tourntest {

using Log = std::vector<std::string>;

class TournFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The reset has to come before the registrations below, since it also clears the message
        // callback and the data-block factories.
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->IsOpenTourn(true);
    }
    void TearDown() override {
        // A test may already have destroyed and released the role itself, so it can be null here.
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() {
        TournData::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonNet::ResetInstance();
    }
    // Picks the messages of one type out of the queue, in sending order, and leaves the queue as
    // it is. The pointers belong to the queue and are valid only while it keeps the messages.
    template <class M>
    static std::vector<M*> Sent() {
        std::vector<M*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (auto* m = dynamic_cast<M*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }
    static STournMemberInfo Member(std::int64_t id, std::int32_t prestige, std::uint8_t camp) {
        STournMemberInfo m;
        m.nDBID = id;
        m.nSumPrestige = prestige;
        m.byCamp = camp;
        return m;
    }
    static SArenaHeroInfo Slot(std::int64_t onlyId, std::int32_t pos) {
        SArenaHeroInfo h;
        h.nOnlyID = onlyId;
        h.nPosition = pos;
        return h;
    }
    // A player record with the five slots given (missing ones empty).
    static std::shared_ptr<STournDataServer> Record(bool bJoin, std::uint8_t camp,
                                                    const std::vector<SArenaHeroInfo>& slots) {
        auto data = std::make_shared<STournDataServer>();
        data->sDataBase.emplace();
        data->sDataBase->bJoin = bJoin;
        data->sDataBase->byCamp = camp;
        data->sHeros.emplace();
        data->sHeros->sHeroData.emplace(5);
        // Always fills exactly five slots: shorter lists are padded with empty ones, and entries
        // after the fifth are ignored.
        for (std::size_t i = 0; i < 5; ++i)
            (*data->sHeros->sHeroData)[i] = i < slots.size() ? slots[i] : SArenaHeroInfo{};
        return data;
    }

    std::shared_ptr<CMainRole> role;
};

}  // namespace tourntest

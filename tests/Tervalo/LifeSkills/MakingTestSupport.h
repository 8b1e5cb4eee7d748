/*
 * Builds a local main role on freshly reset singletons, stocks its bag one item at a time and
 * picks the queued requests out by message type. SetUp has to run before Master or Hold, since
 * both go through the role it creates. TearDown drops the role first and then clears the same
 * singletons.
 */
#pragma once
// The making tests share: the main role made as the login makes it, with
// its bag filled by hand, and the network queue that the requests reach.

#include <memory>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace makingtest {

class MakingWorld {
public:
    void SetUp() {
        Reset();
        // Has to follow Reset, which puts NetworkUtility back to its defaults.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        LogicCommonNet::IsLock(false);
    }
    void TearDown() {
        // The role is destroyed while the managers it was made with still stand; Reset clears them
        // afterwards.
        if (role) role->Destroy();
        role.reset();
        Reset();
    }
    static void Reset() {
        LiveSkillExData::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonNet::ResetInstance();
    }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    void Hold(std::int32_t id, std::int32_t count) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nItemCount = count;
        // Counts up before use, so the first item gets 1, and two stacks of the same item id still
        // differ.
        item->nOnlyInt = ++onlyId;
        role->GetBag()->InitBag(item);
    }
    template <class M>
    static std::vector<M*> Sent() {
        std::vector<M*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            // Messages of other types are skipped. The pointers are borrowed from the queue, so
            // they must not be used after Reset.
            if (auto* m = dynamic_cast<M*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }

    std::shared_ptr<CMainRole> role;
    std::int64_t onlyId = 0;
};

}  // namespace makingtest

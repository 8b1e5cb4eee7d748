#pragma once
// The position requests a main role sends, as the message manager queues
// them: the role given is the player manager's master, whom the game's net
// speaks for, the current map is a walkable town map, and the requests are
// counted in the outgoing queue by kind.

#include <gtest/gtest.h>

#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_C_S_ReqSynLastPos.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace sentpositions {

// Map 1 is a town map the role walks on.
constexpr std::int32_t kWalkMap = 1;

class SentPositions {
public:
    // The role's requests go out while the game is on the walk map; a
    // caller that switches the state or the map sees them held back.
    explicit SentPositions(const std::shared_ptr<CMainRole>& role) {
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "1"}, {"m_nFightBack", "0"}}});
        GameState::GetInstance().SetCurMapID(kWalkMap);
        GamePlayerMgr::GetInstance().AdoptMaster(role);
        Queue().Clear();
    }
    ~SentPositions() {
        GamePlayerMgr::ResetInstance();
        Queue().Clear();
        CWorldMapCfgTable::ResetStatics();
        NetworkUtility::ResetToDefaults();
    }
    SentPositions(const SentPositions&) = delete;
    SentPositions& operator=(const SentPositions&) = delete;

    // The position syncs (ReqMove) and the last-position requests queued.
    int Moves() const { return Count<Msg_C_S_ReqMove>(); }
    int LastPositions() const { return Count<Msg_C_S_ReqSynLastPos>(); }
    const Msg_C_S_ReqSynLastPos* LastPosition() const {
        for (int i = Queue().Count() - 1; i >= 0; --i) {
            if (const auto* m = dynamic_cast<const Msg_C_S_ReqSynLastPos*>(Queue().Get(i).get())) return m;
        }
        return nullptr;
    }

private:
    static ListView<std::shared_ptr<MsgBase>>& Queue() { return MsgMgrInstance::GetInstance().m_lstMsg; }
    template <class T>
    static int Count() {
        int n = 0;
        for (int i = 0; i < Queue().Count(); ++i) n += dynamic_cast<const T*>(Queue().Get(i).get()) != nullptr;
        return n;
    }
};

}  // namespace sentpositions

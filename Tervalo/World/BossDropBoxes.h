#pragma once
// The boxes a beaten boss leaves on a map: the server's box list (reply
// 1081), the positions the client reports (request 330), the box items in
// the world and their tips, and the boss point whose fight may leave boxes.
// The points themselves are GameItemMgr's; request 52 is MapElementNet's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/InstanceHolder.h"

class Msg_S_C_AckBossBox;

class BossDropBoxes : public InstanceHolder<BossDropBoxes> {
public:
    // Reply 1081's route in the routing table (start-up).
    static void InstallReplies();
    bool OnMsgAckBossBox(Msg_S_C_AckBossBox& msg);
    bool OnMsgAckBossBox(Msg_S_C_AckBossBox* msg);
    // Request 330 with at most 30 usable boxes.
    void ReqCheckBossBoxPos();
    // A map just entered: the boxes still at the origin get a random place
    // around the main role (the plain draw on a generated map, the extended
    // one elsewhere), the new places go to the server, then the boxes are
    // put in the world.
    void LoadBossDropBoxPoint(bool bAutoGenMap);
    void LoadBossDropTreasureMapPointResource();
    void ShowBossDropTips();
    void UpdateBossScenePoint(std::int32_t nTileIndex);
    void CheckUpdateBossScenePoint(std::int32_t nTileIndex);
    void UpdateBossScenePointEx();
    const std::vector<std::string>& BossDropTips() const { return m_lstBossDropTips; }
    static constexpr std::size_t kMaxBossBoxRecords = 30;

private:
    std::vector<std::string> m_lstBossDropTips;
    bool m_bNewCreateBossBox = false;
};

// The boss drop boxes: the server's box list (reply 1081), the positions the
// client reports (request 330), the box items in the world and their tips,
// and the boss point whose fight may leave boxes.

#include <algorithm>
#include <cmath>
#include <string>

#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckBossBoxPos.h"
#include "Tervalo/Messages/Msg_S_C_AckBossBox.h"
#include "Tervalo/Messages/Routes/BossDropBoxesRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/BossDropBoxes.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

using Type = eMapPoint_MatchType;

constexpr std::uint32_t kBossBoxEffect = 1060;
constexpr float kBoxProtectTime = 3.0f;
constexpr float kBoxDropRadius = 4.0f;

// The routing table holds its owner by reference; the boxes' owner is a
// singleton that tests make anew, so the table holds this forwarder instead.
struct BossBoxReplies {
    bool OnMsgAckBossBox(Msg_S_C_AckBossBox& msg) { return BossDropBoxes::GetInstance().OnMsgAckBossBox(msg); }
};

// All three coordinates must be exactly zero, which stands for a box without a place yet: (0, 0,
// 0.5) already counts as placed.
bool IsAtOrigin(const stage::Vector3& pos) { return pos.x == 0.0f && pos.y == 0.0f && pos.z == 0.0f; }

}  // namespace

void BossDropBoxes::InstallReplies() {
    // Static because the table keeps a reference to it, so it has to outlive this call.
    static BossBoxReplies replies;
    BossDropBoxesRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

// Replaces the whole list. Whether a boss point is held then decides the rest: with one, the reply
// answers a fight just ended; without one, the list is only stored.
bool BossDropBoxes::OnMsgAckBossBox(Msg_S_C_AckBossBox& msg) {
    std::vector<SceneItemPoint>& boxes = GameItemMgr::BossDropItemPoints();
    std::optional<SceneItemPoint>& boss = GameItemMgr::BossScenePoint();
    boxes.clear();
    for (const SBossBoxPoint& box : msg.lstBoxInfo) {
        SceneItemPoint point;
        point.m_vTileCenter = {box.fPosX, box.fPosY, box.fPosZ};
        // The box's point id is its key; the record's tile index is not used.
        point.m_iTileIndex = box.nPointID;
        point.m_state = e_Avaliable;
        // The boxes take the boss's rotation, so this loop has to run before the boss point is
        // reset below.
        point.m_iRotate = boss ? boss->m_iRotate : 0;
        point.m_type = Type::eMatchType_TreasureBoxBoss;
        point.m_iID = box.nID;
        point.m_nCnt = box.nItemCnt;
        boxes.push_back(point);
    }
    // Without a boss point there is no effect, and m_bNewCreateBossBox keeps its value, so boxes
    // made from this list get the old-drop tip unless the flag was already up.
    if (!boss) return true;
    GameEffectMgr::GetInstance().CreateEffect(kBossBoxEffect, boss->m_vTileCenter, stage::Rotation(), 0.0f);
    // Dropping the point uses it up: a second reply takes the early return above, and
    // UpdateBossScenePointEx, which waits while a point is held, can go on.
    boss.reset();
    if (!boxes.empty()) m_bNewCreateBossBox = true;
    return true;
}

// A null message gives false and leaves the list and the boss point untouched.
bool BossDropBoxes::OnMsgAckBossBox(Msg_S_C_AckBossBox* msg) { return msg != nullptr && OnMsgAckBossBox(*msg); }

void BossDropBoxes::ReqCheckBossBoxPos() {
    std::unique_ptr<Msg_C_S_ReqCheckBossBoxPos> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReqCheckBossBoxPos>(Msg_C_S_ReqCheckBossBoxPos::kMsgType);
    if (!msg) return;
    for (const SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) {
        // Tested before the filter below, so skipped points do not use up records: with 35 usable
        // boxes the first 30 are sent and the last 5 left out.
        if (msg->m_vBossBoxs.size() >= kMaxBossBoxRecords) break;
        if (point.m_iTileIndex <= 0 || point.m_iID <= 0 || point.m_type != Type::eMatchType_TreasureBoxBoss) continue;
        SBossBoxPoint box;
        box.nTileIndex = point.m_iTileIndex;
        // Both fields carry the same key, since the reply handler stored the server's point id in
        // m_iTileIndex: a box that came with nPointID 7 goes back with 7 in both.
        box.nPointID = point.m_iTileIndex;
        box.fPosX = point.m_vTileCenter.x;
        box.fPosY = point.m_vTileCenter.y;
        box.fPosZ = point.m_vTileCenter.z;
        box.nID = point.m_iID;
        msg->m_vBossBoxs.push_back(box);
    }
    // Queued even without a record: the server learns the list is empty.
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

// Brings the world's box items in line with the stored list. It can be called again at will,
// because a point whose item is found by its index is updated and not created a second time.
void BossDropBoxes::LoadBossDropTreasureMapPointResource() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->IsOpenBoss()) return;
    // Taken only after the role check, so a call that comes too early leaves the flag up for a
    // later one. From here on it is spent, even if the list is empty or no item gets created.
    const bool bNewCreate = m_bNewCreateBossBox;
    m_bNewCreateBossBox = false;
    GameItemMgr& items = GameItemMgr::GetInstance();
    // An empty list means no box may remain, so the items left from an earlier list are cleared
    // and no tip is shown.
    if (GameItemMgr::BossDropItemPoints().empty()) {
        items.ClearBossDropBox();
        return;
    }
    bool bCreated = false;
    for (SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) {
        if (point.m_type != Type::eMatchType_TreasureBoxBoss) continue;
        const stage::Vector3& at = point.m_vTileCenter;
        if (const std::shared_ptr<CItem> item = items.GetByPointIndex(point.m_iTileIndex)) {
            // Moved when either coordinate differs: a box that matches the
            // point on one axis only would otherwise stay at a stale place.
            const stage::Vector3 now = item->GetPos();
            // Only x and z come from the point; the item's own height is passed back in, so a
            // difference in height alone moves nothing.
            if (now.x != at.x || now.z != at.z) item->SetPos(at.x, at.z, now.y);
            item->PointIndex(point.m_iTileIndex);
            item->ItemBaseID(static_cast<std::uint16_t>(point.m_iID));
            item->ItemCnt(static_cast<std::uint16_t>(point.m_nCnt));
            continue;
        }
        // The point's tile index goes in as the item's point index, the same key the lookup above
        // uses to find the item on the next pass.
        point.m_uOnlyID = GameDropItemMgr::GetInstance().CreateItem(
            static_cast<std::uint16_t>(point.m_iID), static_cast<std::uint16_t>(point.m_nCnt), at.x, at.z,
            static_cast<float>(point.m_iRotate), point.m_iTileIndex, true, kBoxProtectTime, true, false);
        bCreated = true;
    }
    items.CheckBossDropItem();
    if (!bCreated) return;
    // One tip per pass, however many boxes were created: three new boxes after a boss fight give a
    // single new-drop text. A pass that only updated items has returned before this.
    m_lstBossDropTips.push_back(LogicCommon::TableString(bNewCreate ? eEnumType_BossNewDropInfo
                                                                     : eEnumType_BossOldDropInfo));
    ShowBossDropTips();
}

// The texts are cleared once shown, so a repeated call shows nothing until another pass has
// created a box.
void BossDropBoxes::ShowBossDropTips() {
    for (const std::string& text : m_lstBossDropTips) LogicCommon::ShowTips(text);
    m_lstBossDropTips.clear();
}

void BossDropBoxes::UpdateBossScenePoint(std::int32_t nTileIndex) {
    // Reset before the lookup, so an unknown index or a point of another type leaves no boss point
    // behind from an earlier fight.
    GameItemMgr::BossScenePoint().reset();
    const SceneItemPoint* point = MapScenePoints::GetScenePoint(nTileIndex);
    if (point == nullptr || point->m_type != Type::eMatchType_BOSS) return;
    GameItemMgr::BossScenePoint() = *point;
    // Sent after the point is stored, because the reply handler reads it for the rotation, the
    // effect's place and the new-drop flag.
    MapElementNet::ReqCreateBossDropBox(nTileIndex, GameState::GetInstance().LastFlyMapID());
}

// Holds the boss point like UpdateBossScenePoint, but sends no request for the boxes.
void BossDropBoxes::CheckUpdateBossScenePoint(std::int32_t nTileIndex) {
    GameItemMgr::BossScenePoint().reset();
    const SceneItemPoint* point = MapScenePoints::GetScenePoint(nTileIndex);
    if (point == nullptr || point->m_type != Type::eMatchType_BOSS) return;
    // A quest's own monster leaves no boxes.
    const auto& table = CSceneMapPointTable::Instance();
    const auto row = table ? table->GetSceneMapPointPair(GameState::GetInstance().CurSceneMapPointID()) : nullptr;
    // The point is refused only when a row exists and names this very monster; without a table or
    // row it is kept.
    if (row && row->m_nQuestMonstrID == point->m_iID) return;
    GameItemMgr::BossScenePoint() = *point;
}

void BossDropBoxes::UpdateBossScenePointEx() {
    // While a boss point is held its reply has not been handled yet, and the list may still be the
    // previous one, so nothing is placed or created.
    if (GameItemMgr::BossScenePoint()) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const stage::Vector3 rolePos = role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
    const auto fAutoPick = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis);
    bool bPlaced = false;
    for (SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) {
        if (!IsAtOrigin(point.m_vTileCenter)) continue;
        point.m_vTileCenter = SceneManager::RandomPosInRange(rolePos, kBoxDropRadius, fAutoPick);
        bPlaced = true;
    }
    // Reported only when a box got a new place; a list that was fully placed goes straight to the
    // items.
    if (bPlaced) ReqCheckBossBoxPos();
    LoadBossDropTreasureMapPointResource();
}

void BossDropBoxes::LoadBossDropBoxPoint(bool bAutoGenMap) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const stage::Vector3 origin = role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
    bool bPlaced = false;
    const auto fMin = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis);
    for (SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) {
        const stage::Vector3& c = point.m_vTileCenter;
        // One coordinate away from zero is enough to keep a box where it is, so places that were
        // already given are not drawn again. The test goes through CheckFloatZero, not the exact
        // comparison of IsAtOrigin.
        if (!LogicCommon::CheckFloatZero(c.x) || !LogicCommon::CheckFloatZero(c.y) || !LogicCommon::CheckFloatZero(c.z))
            continue;
        const stage::Vector3 pos = bAutoGenMap ? SceneManager::RandomPosInRange(origin, kBoxDropRadius, fMin)
                                               : worldnet::RandomPosInRangeEx(origin, kBoxDropRadius, fMin);
        // A draw of exactly zero counts as no place found: the box stays unplaced, does not set
        // off a report by itself, and is drawn again on the next call.
        if (pos.x == 0.0f && pos.y == 0.0f && pos.z == 0.0f) continue;
        point.m_vTileCenter = pos;
        bPlaced = true;
    }
    // The report reads the places written in the loop, so it has to follow it. It carries the
    // whole usable list, not just the boxes placed now.
    if (bPlaced) ReqCheckBossBoxPos();
    LoadBossDropTreasureMapPointResource();
}

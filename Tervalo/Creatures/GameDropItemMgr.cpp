/*
 * Keeps a second index over the ground items that GameItemMgr holds and updates, and carries a
 * pick from the distance test to the server request. An item is made in GameItemMgr first and then
 * entered here; removal here marks it killed and leaves the rest to that manager. A pick runs from
 * CheckPickItem through PickItem to ProcessPickItemResult, and its unique id then waits until
 * PickAnswered clears it.
 */
#include "Tervalo/Creatures/GameDropItemMgr.h"

#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/MapElementNet.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using creature_states::MainRole;

}  // namespace

GameDropItemMgr::ItemPtr GameDropItemMgr::AddDropItem(std::uint64_t uId, std::uint16_t uItemID, std::uint16_t uCount,
                                                      float x, float z, std::uint64_t owner, bool bSingleOwner,
                                                      float fProtectTime, std::int32_t nQuality,
                                                      std::int32_t nIntensifyLv) {
    if (m_dicItem.ContainsKey(uId)) {
        DebugCustom::Log("Add DropItem Fault! Item already exist! ID:" + stage::IntegerToString(uId));
        return nullptr;
    }
    // Create answers the item it already has when GameItemMgr knows the unique id. That item is
    // then moved and indexed here with its old count, owner and quality. The result is not null
    // either way.
    ItemPtr item = GameItemMgr::GetInstance().Create(uId, uItemID, uCount, owner, bSingleOwner, fProtectTime,
                                                     nQuality, nIntensifyLv);
    item->SetPos(x, z, 0.0f);
    item->SetDirection(stage::Vector3{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    m_dicItem.Add(uId, item);
    return item;
}

std::uint64_t GameDropItemMgr::CreateItem(std::uint16_t uItemID, std::uint16_t uCount, float x, float z, float fAngle,
                                          std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox,
                                          bool bTreasureBox) {
    const auto uId = static_cast<std::uint64_t>(UnManagedHelper::CreateOnlyID());
    const ItemPtr item = AddDropItem(uId, uItemID, uCount, x, z, 0, false, fProtectTime, 1, 1);
    // None comes back just when the fresh number is already indexed.
    if (!item) return 0;
    // The point and the box marks are set before EnterScene, so the item enters the scene with
    // them in place.
    item->PointIndex(nPointIndex);
    item->IsBoxItem(bBox);
    item->IsBossDropBoxItem(bBossDropBox);
    item->IsTreasureDigBox(bTreasureBox);
    CreatureWorld::EnterScene(item, x, z, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    return uId;
}

void GameDropItemMgr::RemoveItem(std::uint64_t uId) {
    const ItemPtr* item = m_dicItem.Find(uId);
    if (!item) {
        DebugCustom::Log("Remove DropItem Fault! Item not found! ID:" + stage::IntegerToString(uId));
        return;
    }
    (*item)->beKilled = true;
    // Comes last because item points into the entry that this removes. GameItemMgr still holds the
    // item under its own entry.
    m_dicItem.Remove(uId);
}

GameDropItemMgr::ItemPtr GameDropItemMgr::Get(std::uint64_t uId) const {
    const ItemPtr* item = m_dicItem.Find(uId);
    return item ? *item : nullptr;
}

bool GameDropItemMgr::CheckPickItem(std::uint64_t uId) {
    const ItemPtr item = Get(uId);
    const std::shared_ptr<CBiology> role = MainRole();
    if (!item || !role) return false;
    const stage::Vector3 pos = item->GetPos();
    if (!role->IsInValidRadius(pos.x, pos.z, static_cast<float>(nAutoPickDis))) return false;
    // True means that PickItem's checks passed, not that a request went out: a box with a full
    // bag, or a pick already waiting, still ends quietly in ProcessPickItemResult.
    return PickItem(item->GetUid(), item->GetMasterID(), false, item->GetBaseID(), item->GetCount()) == 0;
}

std::int32_t GameDropItemMgr::PickItem(std::uint64_t uId, std::uint64_t, bool, std::int32_t nItemID, std::int32_t) {
    const ItemPtr item = Get(uId);
    if (!item) {
        DebugCustom::Log("PickItem DropItem Fault! Item not found! ID:" + stage::IntegerToString(uId));
        return 1;
    }
    const std::shared_ptr<CBiology> role = MainRole();
    if (!role || role->IsDied()) return 1;
    if (const std::int32_t refusal = item->IsCanPick(); refusal != 0) return refusal;
    // The cast keeps the low 16 bits, so -1 becomes 65535 and 65536 becomes 0; both are ids that
    // take nothing.
    ProcessPickItemResult(uId, static_cast<std::uint16_t>(nItemID), 1);
    return 0;
}

void GameDropItemMgr::ProcessPickItemResult(std::uint64_t uId, std::uint16_t uItemID, std::int32_t) {
    if (uItemID == 0 || uItemID == kNoItemID) return;
    const auto item = std::dynamic_pointer_cast<CItem>(CreatureWorld::FindBiology(uId));
    if (!item) return;
    if (item->IsBoxItem()) {
        // A full bag shows its own tip and keeps the box on the ground.
        auto* role = dynamic_cast<CMainRole*>(MainRole().get());
        if (!role || !role->HaveNullBagCount(1)) return;
    }
    // Entered after the bag test, so a box refused for a full bag is not left waiting and can be
    // tried again once there is room.
    if (!m_setPickWaiting.insert(uId).second) return;
    // An old map point's item carries its unique id as point; the server's
    // point numbers are 32-bit. The request takes the item out of both
    // managers and asks the server to delete the element.
    const std::int64_t point = item->IsOldMapPoint() ? static_cast<std::int64_t>(uId) : item->PointIndex();
    MapElementNet::ReqDelElement(static_cast<std::int64_t>(uId), static_cast<std::int32_t>(point), false, true);
}

void GameDropItemMgr::CleanUp(bool) {
    // The items are copied out first, so the walk holds even if a Destroy changes the index.
    std::vector<ItemPtr> items;
    for (const auto& entry : m_dicItem) items.push_back(entry.second);
    for (const ItemPtr& item : items) item->Destroy();
    m_dicItem.Clear();
    m_nUseItemID = kNoItemID;
}

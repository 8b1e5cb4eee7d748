/*
 * Sends the two item requests and applies their replies to the main role. A request method returns
 * false when it gets no locked message; otherwise it hands the message to the network, and the
 * item itself changes later, when ProcessMsg receives a zero result. A non-zero result is looked
 * up in a code table and goes to ShowTip instead. Install enters the handlers into the router, so
 * it has to run before a reply can be routed here.
 */
#include "Tervalo/Items/StoreNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckMoveItemToBag.h"
#include "Tervalo/Messages/Msg_C_S_ReqLockItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqMoveItemToBag.h"
#include "Tervalo/Messages/Msg_S_C_AckLockItem.h"
#include "Tervalo/Messages/Routes/StoreNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using worldnet::LockRelease;
using worldnet::LockedRequest;

namespace {

using Row = StoreNet::ResultRow;

constexpr std::int32_t kSilent = 0;

// Result 1 needs its row although it shows nothing: without it Find would fall back to the relogin
// text.
constexpr std::array<Row, 4> kMove{{
    {1, kSilent},
    {16, 123},  // eEnumType_PackIsFull
    {18, 302},  // eEnumType_AddItemFail
    {19, 301},  // eEnumType_DelItemFail
}};

constexpr std::array<Row, 1> kLock{{
    {1, 292},  // eEnumType_NoItem
}};

// A code without a row keeps its number and gets the relogin text. MoveResult(16) finds text 123,
// while LockResult(16) falls back, because kLock has a row for 1 alone.
Row Find(std::span<const Row> rows, std::int32_t nResult) {
    const auto it = std::find_if(rows.begin(), rows.end(), [nResult](const Row& r) { return r.nResult == nResult; });
    return it != rows.end() ? *it : Row{nResult, eEnumType_DataError_ReLogin};
}

std::unique_ptr<StoreNet>& Holder() {
    static std::unique_ptr<StoreNet> holder;
    return holder;
}

}  // namespace

StoreNet::ResultRow StoreNet::MoveResult(std::int32_t nResult) { return Find(kMove, nResult); }
StoreNet::ResultRow StoreNet::LockResult(std::int32_t nResult) { return Find(kLock, nResult); }

StoreNet& StoreNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<StoreNet>();
        ResetRegistry::Register(&StoreNet::ResetInstance);
    }
    return *holder;
}

void StoreNet::ResetInstance() {
    // Install registers the routes with a reference to the held object, so they leave the router
    // before that object is destroyed.
    StoreNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void StoreNet::Install() { StoreNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool StoreNet::ReqMoveItemToBag(std::int64_t lItemOnlyID, std::int32_t eSrcPackType, std::int32_t eDesPackType) {
    auto msg = LockedRequest<Msg_C_S_ReqMoveItemToBag>();
    if (!msg) return false;
    msg->m_lOnlyItemID = lItemOnlyID;
    msg->m_eSrcPackType = eSrcPackType;
    msg->m_eDesPackType = eDesPackType;
    worldnet::Send(std::move(msg));
    return true;
}

bool StoreNet::ReqLockItem(std::int64_t lItemOnlyID, bool bLock) {
    auto msg = LockedRequest<Msg_C_S_ReqLockItem>();
    if (!msg) return false;
    msg->lItemOnlyID = lItemOnlyID;
    msg->bIsLock = bLock;
    worldnet::Send(std::move(msg));
    return true;
}

bool StoreNet::ProcessMsg(MSG_S_C_AckMoveItemToBag& msg) {
    // Declared first so that the early return for a refused move is covered as well as the normal
    // one.
    LockRelease release;
    if (msg.m_nResult != 0) {
        ItemInfoNet::ShowTip(MoveResult(msg.m_nResult).nText);
        return true;
    }
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        role->MoveItemToBag(msg.m_lOnlyItemID, msg.m_eSrcPackType, msg.m_eDesPackType);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool StoreNet::ProcessMsg(Msg_S_C_AckLockItem& msg) {
    LockRelease release;
    if (msg.m_nResult != 0) {
        ItemInfoNet::ShowTip(LockResult(msg.m_nResult).nText);
        return true;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    // A missing role, bag or item ends here without a UI refresh; the reply still counts as
    // handled.
    if (CCharItem* item = bag ? bag->GetItemByOnlyeID(msg.m_lItemOnlyID) : nullptr) {
        item->m_bIsLock = msg.bIsLock;
        UIUpdate::Instance().NeedUpdateUI(true);
    }
    return true;
}

/*
 * Queues purchase messages and turns their answers into either a tip or a round of screen updates.
 * A request goes out only if LockedRequest hands over a message, and the matching ProcessMsg lets
 * the lock go through a guard object. Install ties the router's handlers to the single instance,
 * so it has to run before an answer can arrive here; ResetInstance undoes both. The two ProcessMsg
 * overloads differ in the refusal column they read and in passing the shelf type on to ShopLogic.
 */
#include "Tervalo/Shops/ShopNet.h"

#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckTryByShopItem.h"
#include "Tervalo/Messages/MSG_S_C_AckTryByShopItemEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryByShopItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryByShopItemEx.h"
#include "Tervalo/Messages/Routes/ShopNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

namespace st = shoptexts;


// The texts of the refusals: the two replies agree but at 24, 32 and 33,
// which only the shelf reply (2338) names.
struct ResultText {
    std::int32_t nResult;
    std::int32_t nRow1030;
    std::int32_t nRow2338;
};
// ResultRow scans this list from the top, so each result should appear once; a second entry for
// the same number would never be reached.
constexpr ResultText kResults[] = {
    {1, eEnumType_NoItem, eEnumType_NoItem},
    {4, eEnumType_NoItem, eEnumType_NoItem},
    {8, eEnumType_HeroMax, eEnumType_HeroMax},
    {15, eEnumType_NoMoneyOrSilver, eEnumType_NoMoneyOrSilver},
    {16, eEnumType_PackIsFull, eEnumType_PackIsFull},
    {24, eEnumType_DataError_ReLogin, eEnumType_notPrestige},
    {32, eEnumType_DataError_ReLogin, eEnumType_ErrBuyCountOrHide},
    {33, eEnumType_DataError_ReLogin, eEnumType_ErrShelfType},
};

// A function-local static is built on first call, so the holder exists whenever Instance or
// ResetInstance asks for it, whatever the start-up order.
std::unique_ptr<ShopNet>& ShopNetHolder() {
    static std::unique_ptr<ShopNet> holder;
    return holder;
}

// The lock is released when the reply handler leaves, by whatever path.
struct ShopLockRelease {
    ShopLockRelease() = default;
    ShopLockRelease(const ShopLockRelease&) = delete;
    ShopLockRelease& operator=(const ShopLockRelease&) = delete;
    ~ShopLockRelease() { LogicCommonNet::IsLock(false); }
};

void ShowResultTip(bool bEx, std::int32_t nResult) { st::TipRow(ShopNet::ResultRow(bEx, nResult)); }

}  // namespace

ShopNet& ShopNet::Instance() {
    auto& holder = ShopNetHolder();
    if (!holder) {
        // Runs again after a reset, since an empty holder is the only sign that no object exists.
        holder = std::make_unique<ShopNet>();
        ResetRegistry::Register(&ShopNet::ResetInstance);
    }
    return *holder;
}

void ShopNet::ResetInstance() {
    // The routes go first because the handlers were registered with a reference to this object;
    // destroying it before would leave the router pointing at freed memory.
    ShopNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    ShopNetHolder().reset();
}

void ShopNet::Install() { ShopNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

std::int32_t ShopNet::ResultRow(bool bEx, std::int32_t nResult) {
    if (nResult == 0) return 0;
    for (const ResultText& r : kResults) {
        if (r.nResult == nResult) return bEx ? r.nRow2338 : r.nRow1030;
    }
    // A result without an entry, say 2, gets the relogin text. That is also what 24 gives for bEx
    // false, while 24 with bEx true gives eEnumType_notPrestige.
    return eEnumType_DataError_ReLogin;
}

bool ShopNet::ReqTryByShopItemEx(std::int32_t nShopID, std::int32_t nBuyCount, std::int32_t nShopType) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqTryByShopItemEx>();
    // No message means nothing was queued, and the false tells the caller that no reply will
    // follow from this press.
    if (!msg) return false;
    msg->nShopID = nShopID;
    msg->nBuyCount = nBuyCount;
    msg->nShopType = nShopType;
    worldnet::Send(std::move(msg));
    return true;
}

bool ShopNet::ReqTryByShopItem(std::int32_t nShopID, std::int32_t nBuyCount) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqTryByShopItem>();
    if (!msg) return false;
    msg->m_nShopID = nShopID;
    msg->m_nByCount = nBuyCount;
    worldnet::Send(std::move(msg));
    return true;
}

bool ShopNet::ProcessMsg(MSG_S_C_AckTryByShopItem& msg) {
    // Declared first so that it is destroyed last: the lock stays held while the tip or the shop's
    // update runs, and the early returns below release it too.
    ShopLockRelease release;
    if (msg.m_nResult != 0) {
        ShowResultTip(false, msg.m_nResult);
        return true;
    }
    // Without a main role there is nothing to update, yet the message still counts as handled.
    if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) return true;
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->AckTryByShopItem(msg.m_nShopID, 1);
    AckSuccess();
    return true;
}

bool ShopNet::ProcessMsg(MSG_S_C_AckTryByShopItemEx& msg) {
    ShopLockRelease release;
    if (msg.m_nResult != 0) {
        ShowResultTip(true, msg.m_nResult);
        return true;
    }
    if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) return true;
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->AckTryByShopItemEx(msg.m_nShopID, 1, msg.m_nShopType);
    AckSuccess();
    return true;
}

void ShopNet::AckSuccess() {
    WineHouseSceneLogic* tavern = WineHouseSceneLogic::GetInstance();
    if (tavern != nullptr && tavern->IsShow()) {
        // A purchase made while the tavern scene is showing closes the shop; elsewhere the shop
        // stays open for the next purchase.
        if (ShopLogic* shop = ShopLogic::GetInstance()) shop->SetVisible(false);
    }
    ShopLogic::HideHeroInfo();
    UIUpdate::Instance().NeedUpdateUI(true);
}

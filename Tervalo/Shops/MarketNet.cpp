/*
 * Sends the market's redraw and purchase requests and applies their replies to the role's packs. A
 * request takes its message from LockedRequest; without a message nothing is sent and the caller
 * gets false. Install must have registered the routes before the router can deliver replies to the
 * ProcessMsg overloads. A successful reply changes the local packs first and then asks for a UI
 * update, so the screens read the new state.
 */
#include "Tervalo/Shops/MarketNet.h"

#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateMarket.h"
#include "Tervalo/Messages/Msg_C_S_BuyMarketItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUpdateMarket.h"
#include "Tervalo/Messages/Msg_S_C_BuyMarketItem.h"
#include "Tervalo/Messages/Routes/MarketNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Shops/MarketLogic.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

namespace st = shoptexts;


// A pointer holder instead of a plain static object lets ResetInstance destroy the object and
// Instance make a new one.
std::unique_ptr<MarketNet>& MarketNetHolder() {
    static std::unique_ptr<MarketNet> holder;
    return holder;
}

// Releases the request lock in its destructor, so every way out of a reply handler opens it, an
// exception included. Copying is deleted because a copy would release the lock a second time.
struct MarketLockRelease {
    MarketLockRelease() = default;
    MarketLockRelease(const MarketLockRelease&) = delete;
    MarketLockRelease& operator=(const MarketLockRelease&) = delete;
    ~MarketLockRelease() { LogicCommonNet::IsLock(false); }
};

}  // namespace

MarketNet& MarketNet::Instance() {
    auto& holder = MarketNetHolder();
    if (!holder) {
        holder = std::make_unique<MarketNet>();
        ResetRegistry::Register(&MarketNet::ResetInstance);
    }
    return *holder;
}

void MarketNet::ResetInstance() {
    // The routes were registered with the object the next line destroys, so they have to go first.
    // A new object receives no replies until Install runs again.
    MarketNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    MarketNetHolder().reset();
}

void MarketNet::Install() { MarketNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool MarketNet::ReqTryUpdateMarket(bool bMoney) {
    // Tested before the lock is asked for, so a refusal here leaves the lock untouched.
    if (!ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsOpenDuBoNPC)) return false;
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqTryUpdateMarket>();
    if (!msg) return false;
    msg->m_bMoney = bMoney;
    worldnet::Send(std::move(msg));
    return true;
}

bool MarketNet::ReqBuyMarket(std::int64_t nOnlyID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_BuyMarketItem>();
    if (!msg) return false;
    msg->nOnlyInt = nOnlyID;
    worldnet::Send(std::move(msg));
    return true;
}

bool MarketNet::ProcessMsg(MSG_S_C_AckTryUpdateMarket& msg) {
    MarketLockRelease release;
    // Done before the result is read, so a failed redraw gives the remembered buy button back too.
    if (MarketLogic* market = MarketLogic::GetInstance()) market->SetMarketBuyEnable(nullptr, true);
    if (msg.m_nResult == 0) {
        const std::shared_ptr<CMainRole> role = st::Role();
        CPack* pack = role ? role->GetMarketBag() : nullptr;
        if (pack != nullptr) {
            pack->Clear();
            for (const S_CharItem& record : msg.lstItems) {
                auto item = std::make_shared<CCharItem>();
                item->SetServerData(record);
                // Read ahead of the call because the item is moved in the same argument list,
                // where the order of evaluation is not fixed.
                const std::int64_t onlyID = item->nOnlyInt;
                pack->m_dicPackItem.Set(onlyID, std::move(item));
            }
            UIUpdate::Instance().NeedUpdateUI(true);
        }
        return true;
    }
    // Result 34 gets the currency tip, and any other non-zero result the data error tip.
    st::TipRow(msg.m_nResult == 34 ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin);
    return true;
}

bool MarketNet::ProcessMsg(Msg_S_C_BuyMarketItem& msg) {
    MarketLockRelease release;
    switch (msg.nResult) {
        case 0: {
            const std::shared_ptr<CMainRole> role = st::Role();
            CPack* pack = role ? role->GetMarketBag() : nullptr;
            const CCharItem* held = pack != nullptr ? pack->GetItemByOnlyeID(msg.nOnlyInt) : nullptr;
            // Id and count are copied before the move, because the raw pointer should not be
            // relied on once the item has left the market pack. An unknown id leaves both at 0 and
            // skips the move.
            const std::int32_t nItemID = held != nullptr ? held->m_nItemID : 0;
            const std::int32_t nCount = held != nullptr ? held->m_nItemCount : 0;
            const bool moved = held != nullptr && role->MoveItemToBag(msg.nOnlyInt, eType_Market, eType_Pack);
            GameSound::PlaySound(kBuySound, nullptr, false, 1.0f);
            // The gain is shown just for an item that was really moved here, while the sound and
            // the UI updates follow every successful reply.
            if (moved) ItemLogicCommon::ShowGetItem(nItemID, nCount, true, -1, -1);
            UIUpdate::Instance().NowUpdateAlert(true);
            UIUpdate::Instance().NeedUpdateUI(true);
            break;
        }
        case 16: st::TipRow(eEnumType_PackIsFull); break;
        case 14: st::TipRow(eEnumType_NoMoneyOrSilver); break;
        default: st::TipRow(eEnumType_DataError_ReLogin); break;
    }
    return true;
}

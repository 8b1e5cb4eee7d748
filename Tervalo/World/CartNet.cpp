/*
 * Sends the cart requests and applies their replies. A reply handler stores its data in CartData
 * first and then asks UIUpdate for a redraw, so the screens read the new state. The handlers
 * return through CartRelease, also for a null or refused reply. Screens are looked up at the time
 * of use and skipped while they are not made.
 */
#include "Tervalo/World/CartNet.h"

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartData.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartFight.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartList.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartQuality.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartReward.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartSpeed.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreateCart.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartListEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartQuality.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartSpeed.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CheckCartFight.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateCart.h"
#include "Tervalo/Messages/Routes/CartNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartCreateLogic.h"
#include "Tervalo/World/CartLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The tip "开始押镖" of a created cart.
const char* const kStartEscortTip = "开始押镖";

// Frees the network lock and reports the message as handled. A handler that returned without it
// would leave the lock as it was.
bool CartRelease() {
    LogicCommonNet::IsLock(false);
    return true;
}

void CartRefresh() { UIUpdate::Instance().NeedUpdateUI(true); }

// The table text formatted with a player's name and a sum; empty with a log
// line when the text does not format (the name is only ever an argument).
std::string NamedSum(int nText, const std::string& strName, std::int32_t nSum) {
    std::string out;
    if (stage::TryFormat(out, LogicCommon::TableString(nText), strName, nSum)) return out;
    DebugCustom::LogError("text " + std::to_string(nText) + " does not format");
    return {};
}


Logic* Screen(eAllUIs eUI) { return Logic::FindLogicModule(eUI); }

// The escort map's detail panel, when the map is made.
void SetCartShowVisable(bool bShow) {
    if (CartLogic* screen = CartLogic::GetInstance()) screen->SetCartShowVisable(bShow);
}

void ShowCreate(bool bShow) {
    if (CartCreateLogic* screen = CartCreateLogic::GetInstance()) screen->ShowCreate(bShow);
}

void ShowLook(bool bShow) {
    if (CartCreateLogic* screen = CartCreateLogic::GetInstance()) screen->ShowLook(bShow);
}

void HideCartScreen() {
    // CartLogic::SetVisible does not close the detail panel itself, so it is closed here before
    // the screen hides.
    SetCartShowVisable(false);
    if (Logic* screen = Screen(eUI_Cart)) screen->SetVisible(false);
}

// Back from the town HUD to the cart screen (the registry's ChangeTo: both
// screens or nothing).
void BackToCartScreen() {
    if (GameState::GetInstance().GetGameState() != GameState::eGame) return;
    Logic* hud = Screen(eUI_GameMain);
    Logic* cart = Screen(eUI_Cart);
    // Both screens are looked up before either is switched; otherwise a missing cart screen would
    // leave the HUD hidden with nothing in its place.
    if (hud == nullptr || cart == nullptr) return;
    hud->SetVisible(false);
    cart->SetVisible(true);
}

}  // namespace

CartNet& CartNet::Instance() {
    static CartNet instance;
    return instance;
}

std::string CartNet::MissingItemTip() {
    const std::int32_t nItem = CommonXML::Instance().m_nCartItemID;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto item = nItem > 0 && items ? items->GetItemPair(nItem) : nullptr;
    // An unset item id, an unloaded table and an unknown item all give an empty text, which
    // callers can test before showing a tip.
    if (!item) return {};
    return TableText::Format(eEnumType_Missing, "{0}{1}", LogicCommon::TableString(eEnumType_Missing),
                             item->GetItemName());
}

// Has to run before the first cart reply arrives, since it puts these handlers into the router's
// table.
void CartNet::InstallReplies() { CartNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// ---- requests -----------------------------------------------------------------------------------

void CartNet::ReqCartQuality(std::int32_t nType) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCartQuality>();
    // No message means the request is dropped silently. Otherwise the fields are filled before the
    // move into Send, after which msg must not be used.
    if (!msg) return;
    msg->nType = nType;
    worldnet::Send(std::move(msg));
}

void CartNet::ReqCreateCart(std::int32_t nQuality) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCreateCart>();
    if (!msg) return;
    msg->nQuality = nQuality;
    worldnet::Send(std::move(msg));
}

void CartNet::ReqCartData(bool bRefresh) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCartData>();
    if (!msg) return;
    // CartLogic::SetVisible passes false when it already holds carts; AckCartList passes true
    // after a new list.
    msg->bRefresh = bRefresh;
    worldnet::Send(std::move(msg));
}

void CartNet::ReqCartReward(std::int32_t nCartID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCartReward>();
    if (!msg) return;
    msg->nCartID = nCartID;
    worldnet::Send(std::move(msg));
}

void CartNet::ReqCartSpeed(std::int32_t nCartID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCartSpeed>();
    // StartReqSpeed passes the cart's table row here (m_nCartID), not the id of its record
    // (m_nDBID).
    if (!msg) return;
    msg->nCartID = nCartID;
    worldnet::Send(std::move(msg));
}

// The answer arrives in AckCartList, which follows it with ReqCartData(true), so one list request
// leads to two exchanges.
void CartNet::ReqCartList() { worldnet::Send(worldnet::NewRequest<Msg_C_S_ReqCartList>()); }

void CartNet::ReqCartFight(std::int64_t lDBID, std::int64_t lAccountID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCartFight>();
    if (!msg) return;
    msg->lDBID = lDBID;
    msg->lAccountID = lAccountID;
    worldnet::Send(std::move(msg));
}

// ---- replies ------------------------------------------------------------------------------------

bool CartNet::AckCartQuality(Msg_S_C_Ack_CartQuality* msg) {
    if (msg == nullptr) return CartRelease();
    if (msg->m_nResult != 0) {
        // The reason for a refusal is read from m_nType, not from m_nResult: 15 is too little
        // silver and 8 the highest quality. Other refusals show no tip.
        if (msg->m_nType == 15) worldnet::Tip(eEnumType_notsliver);
        else if (msg->m_nType == 8) worldnet::Tip(eEnumType_CartMaxQuality);
    } else {
        ShowCreate(true);
    }
    return CartRelease();
}

bool CartNet::AckCreateCart(Msg_S_C_Ack_CreateCart* msg) {
    if (msg != nullptr && msg->m_nResult == 0) {
        // Success replaces the create form with the view of the running cart; a refused creation
        // leaves the form as it is.
        worldnet::ShowTip(kStartEscortTip);
        ShowCreate(false);
        ShowLook(true);
    }
    return CartRelease();
}

bool CartNet::AckCartData(Msg_S_C_Ack_CartDataEx* msg) {
    if (msg == nullptr || msg->nResult != 0) return CartRelease();
    CartData& data = CartData::GetInstance();
    // The own cart and other carts are stored separately. The look view is refreshed just when its
    // screen is already showing, so a reply does not pop it up.
    if (msg->bIsMine != 0) {
        data.SetMyCartData(msg->sCartData);
        if (CartCreateLogic* screen = CartCreateLogic::GetInstance(); screen != nullptr && screen->IsShow())
            screen->ShowLook(true);
    } else {
        data.SetCartData(msg->sCartData);
    }
    // Runs after the store above, so the lookup also finds a target that came with this very
    // reply. The tip needs a won robbery with money gained, and it is queued until CartLogic shows
    // it.
    if (msg->nAddMoney > 0 && msg->lTargetDBID > 0 && msg->sHisType == kHisTypeFightSucc) {
        const SCartDataServer* target = data.GetCartData(msg->lTargetDBID);
        if (target != nullptr && target->sDataBase) {
            const std::string tip =
                NamedSum(eEnumType_CartFightTips, stage::Markup::Escape(target->sDataBase->m_szCharName.Value()),
                         msg->nAddMoney);
            if (!tip.empty()) data.AddCartTips(tip);
        }
    }
    CartRefresh();
    return CartRelease();
}

bool CartNet::AckCartReward(Msg_S_C_Ack_CartReward* msg) {
    if (msg != nullptr && msg->nResult == 0) {
        // A reply without a history entry still books its money, with an empty entry in its place.
        const SCartHistory history = msg->sHistory ? *msg->sHistory : SCartHistory{};
        CartData::GetInstance().SetCartReward(history, msg->nAddMoney);
        ShowLook(false);
        CartRefresh();
    }
    return CartRelease();
}

bool CartNet::AckCartSpeed(Msg_S_C_Ack_CartSpeed* msg) {
    if (msg != nullptr && msg->nResult == 0) {
        CartData::GetInstance().SetCartSpeed(msg->nSpeedCount);
        CartRefresh();
    }
    return CartRelease();
}

bool CartNet::AckCartList(Msg_S_C_Ack_CartListEx* msg) {
    if (msg != nullptr && msg->m_nResult == 0) {
        // The new list is stored before the follow-up request for the cart data and the redraw.
        CartData::GetInstance().SetCartList(std::vector<SCartDataServer>(msg->m_lstData.begin(), msg->m_lstData.end()));
        Instance().ReqCartData(true);
        CartRefresh();
    }
    return CartRelease();
}

bool CartNet::AckCartFightData(Msg_S_C_Ack_CartFightData* msg) {
    // Results 0 and 1 both start the fight; other values just release the lock.
    if (msg != nullptr && (msg->nResult == 0 || msg->nResult == 1)) {
        // The fight data and the target id are in place before EnterFight, so they are available
        // when the fight map starts.
        ArenaFightMgr::Instance().SetServerFightData(
            std::make_shared<SArenaFightData>(msg->sData), msg->nMaterial,
            std::vector<std::int64_t>(msg->nDropItemID.begin(), msg->nDropItemID.end()));
        CartData::GetInstance().SetCartTargetDBID(msg->nDstDBID);
        LogicCommon::EnterFight(LogicCommon::kArenaFightMapID);
        SetCartShowVisable(false);
        CartRefresh();
    }
    return CartRelease();
}

bool CartNet::AckCheckCartFight(Msg_S_C_Ack_CheckCartFight* msg) {
    if (msg == nullptr) return CartRelease();
    switch (msg->m_nResult) {
        case 0:
            // Result 0 lets the fight go ahead, so the map is hidden and the way back below is
            // skipped.
            HideCartScreen();
            return CartRelease();
        case 1: worldnet::Tip(eEnumType_MyCartInfo); break;
        case 2: worldnet::Tip(eEnumType_HaveCartFightDBID); break;
        case 4: {
            // The tip is empty when the item cannot be named; showing it then would give a blank
            // message.
            const std::string tip = MissingItemTip();
            if (!tip.empty()) worldnet::ShowTip(tip);
            break;
        }
        case 6: worldnet::Tip(eEnumType_NoCanOpeCart); break;
        // The result is dropped; StartCartFight makes the same call and adds no tip of its own
        // when it refuses.
        case 13: CartData::GetInstance().CanOpenCart(true, true); break;
        case 21: worldnet::Tip(eEnumType_TargetCartNoCount); break;
        case 25: worldnet::Tip(eEnumType_TargetCartNoTime); break;
        case 27: worldnet::Tip(eEnumType_WorkTooMuch); break;
        case 28: worldnet::Tip(eEnumType_TargetCartBeFight); break;
        default: break;
    }
    // Refusals, including codes without a tip, return the player to the cart screen, which
    // StartCartFight hid when it opened the formation.
    BackToCartScreen();
    return CartRelease();
}

/*
 * Carries a recharge purchase from the button press to the announcement of what it brought.
 * BuyVIPItemByID checks room and purchase limits, BuyVIPItem reports the press and shows the
 * waiting notice, and ReqAB hands the order to the platform's Purchase object. When the server's
 * message arrives, BuyResult builds the text of the credited goods and queues it in ExchData;
 * BSucceed only feeds the analytics. The last two functions derive VIP figures from the product
 * table, the quest counters and the role's cards.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Shops/VPRcLogic.h"

#include <cmath>
#include <string>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Messages/Msg_S_C_Rc.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/ExchData.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/PaymentSettings.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

namespace st = shoptexts;

// Null both for an unknown id and while the product table is not loaded, so callers need a single
// test.
std::shared_ptr<const CDiamondPair> ProductRow(std::int32_t nID) {
    const auto& table = CDiamondTable::Instance();
    return table ? table->GetDiamondPair(nID) : nullptr;
}

std::shared_ptr<const CItemPair> CreditItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

// A row's text with its values; the bare text when the pattern does not take them.
template <class... Args>
std::string RowText(std::int32_t nRow, const Args&... args) {
    const std::string pattern = LogicCommon::TableString(nRow);
    std::string out;
    if (stage::TryFormat(out, pattern, args...)) return out;
    return pattern;
}

bool HoldsOrderSeparator(const std::string& text) { return text.find_first_of("&=") != std::string::npos; }

void HidePayWaiting() {
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, "");
}

// A press that starts no purchase says why in the log.
void RefusePurchase(std::int32_t nID, std::string_view strWhy) {
    DebugCustom::LogWarning("VPRcLogic: no purchase of product " + stage::IntegerToString(nID) + ": " +
                            std::string(strWhy));
}

}  // namespace

// Read from the settings at every order instead of being kept here.
float VPRcLogic::OrderMoney() { return PaymentSettings::Get().OrderMoney; }

void VPRcLogic::BuyVIPItemByID(std::int32_t nID) {
    const auto row = ProductRow(nID);
    if (!row) return RefusePurchase(nID, "no such product");
    LogicCommon::Instance().Info("neigou " + row->m_strName);
    // CheckCanBuy has already shown the player its reason, so only the log line is added here.
    if (!CheckCanBuy(row->m_nID)) return RefusePurchase(nID, "its heroes or items find no room");
    // The quest counter holds how often the product was bought. With a limit of 3, counts 0 to 2
    // pass and 3 is refused; a limit of 0 means no limit.
    if (row->m_nCanBuyCount >= 1 &&
        GameQuestMgr::GetInstance().GetQuestCount(row->m_nQuestID) >= row->m_nCanBuyCount) {
        RefusePurchase(nID, "bought as often as it may be");
        st::TipRow(eEnumType_MaxByCount);
        return;
    }
    if (!CommonDefine::m_bComCore) {
        const LevelRewardData& gift = LevelRewardData::GetInstance();
        const std::int32_t giftProduct = gift.GetLevelGiftDiamondID();
        const auto* rewards = gift.GetLevelGiftItem();
        // Applies only when the product being bought is the one that carries the current level
        // gift. The gift's rewards need bag room of their own, beyond what CheckCanBuy tested for
        // the product's items.
        if (giftProduct > 0 && giftProduct == nID && rewards != nullptr && rewards->Count() >= 1) {
            const std::shared_ptr<CMainRole> role = st::Role();
            // The role tips the player itself when the bag lacks room.
            if (!role || !role->HaveNullBagCount(rewards)) return RefusePurchase(nID, "no room for the level gift");
        }
    }
    m_pCurOPDiamondPair = row;
    BuyVIPItem(row->m_strSendString);
}

// Tests room only, not the purchase limit, and shows the tip itself when there is none. An unknown
// product gives false without a tip.
bool VPRcLogic::CheckCanBuy(std::int32_t nIndex) {
    const auto row = ProductRow(nIndex);
    if (!row) return false;
    // A privilege hero needs a free hero place and no bag room, so this branch returns before the
    // bag is looked at.
    if (row->m_bPrivilegeHero) {
        if (GameHeroMgr::GetInstance().IsMax()) {
            st::TipRow(eEnumType_HeroMax);
            return false;
        }
        return true;
    }
    if (row->HaveItem() && row->m_nGetItemNum >= 1) {
        const std::shared_ptr<CMainRole> role = st::Role();
        const CPack* bag = role ? role->GetBag() : nullptr;
        // A missing role or bag counts as full. Otherwise the free count must reach the whole item
        // number: with m_nGetItemNum at 5, 4 free places are refused and 5 pass.
        if (bag == nullptr || ItemLogicCommon::GetNullBagCount(*bag) < row->m_nGetItemNum) {
            st::TipRow(eEnumType_PackIsFull);
            return false;
        }
    }
    return true;
}

void VPRcLogic::BuyVIPItem(const std::string& strSendString) {
    if (strSendString.empty()) return;
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedB), {{"ItemID", strSendString}});
    // Shown before the order is handed over, because ReqAB takes the notice down again when it
    // rejects a product over its separators; the other way round it would stay up.
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance())
        waiting->ShowWaitInfo(true, LogicCommon::TableString(eEnumType_WaitOpeDiamond));
    ReqAB(strSendString);
    // Cleared last: BuyVIPItemByEscB passes a string that lives inside this row, so dropping the
    // row earlier could leave strSendString dangling.
    m_pCurOPDiamondPair = nullptr;
}

void VPRcLogic::ReqAB(const std::string& strSendString) {
    if (strSendString.empty()) return;
    const auto& table = CDiamondTable::Instance();
    // Only the product string reaches this function, so the row is looked up again for the name
    // and id that the order and the log need.
    const auto row = table ? table->GetDiamondPairBySendString(strSendString) : nullptr;
    Purchase* purchase = Purchase::GetPurchaseObject();
    if (!row || purchase == nullptr) {
        DebugCustom::LogError(std::string("VPRcLogic: \"") + strSendString + "\" is not ordered: " +
                              (!row ? "no product sells it" : "no store to pay in"));
        return;
    }
    const std::string& bundle = CommonDefine::GetBundleID();
    // The characters & and = separate the fields of key=value text, so a product named "A&B" is
    // rejected instead of being ordered under a name that could be split.
    if (HoldsOrderSeparator(row->m_strSendString) || HoldsOrderSeparator(row->m_strName) ||
        HoldsOrderSeparator(bundle)) {
        DebugCustom::LogError("VPRcLogic: product " + stage::IntegerToString(row->m_nID) +
                              " is not ordered: its product string, name or the bundle id holds & or =");
        HidePayWaiting();
        return;
    }
    const std::shared_ptr<CMainRole> role = st::Role();
    // A missing role does not stop the order; it goes out with an empty idfa and account name.
    const std::string idfa = role ? role->IDFA() : std::string();
    const std::string account = role ? role->AccountName() : std::string();
    purchase->StartPay("", idfa, account, 0, row->m_strSendString, OrderMoney(), row->m_strName, 1, bundle, 0);
}

void VPRcLogic::BuyVIPItemByEscB() {
    if (m_pCurOPDiamondPair) BuyVIPItem(m_pCurOPDiamondPair->m_strSendString);
}

void VPRcLogic::BSucceed(std::int32_t nID, bool bRecover, std::int64_t /*n64OrderID*/) {
    // A restored purchase is not a new sale, so it must not be counted in the analytics a second
    // time.
    if (bRecover) return;
    const auto row = ProductRow(nID);
    if (!row) return;
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    DataAnalyst::Attributes attrs{{"ItemID", row->m_strName}};
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedBSuc), attrs);
    // Added after the first event on purpose of order: that one carries ItemID alone, the next one
    // both keys.
    attrs["buySuc"] = row->m_strName;
    const std::int32_t price = stage::FloatToInt32(row->RMB());
    analyst.GAOnGameEventAttributeValue(analyst.GetEventName(DataAnalyst::e_BSucced), attrs, price);
    analyst.GABEvent(price, 1, row->m_strName, 1, row->m_nGetDiamond);
}

// False only when the product id is unknown, and then nothing has been shown or changed.
// Everything after that lookup ends in true, also when single items have no table row and are left
// out of the text.
bool VPRcLogic::BuyResult(const Msg_S_C_Rc& pMsg) {
    const auto row = ProductRow(pMsg.m_nPairID);
    if (!row) return false;
    const bool shown = IsShow();
    if (shown) {
        RefreshBtnShow();
        RefreshRcInfo(pMsg.m_bBuy, false);
    }
    GameSound::PlaySound(kBuySound, nullptr, false, 1.0f);
    // A restored purchase gets its own message in addition; the credit text and the announcement
    // below are built for it as well.
    if (!pMsg.m_bBuy) {
        BuyTips(LogicCommon::TableString(eEnumType_RecoverSucceed));
    } else if (!pMsg.m_bCDCard && pMsg.bRep) {
        if (TouTiaoAds* ads = TouTiaoAds::Instance())
            ads->TTADS_Purchase("iap", pMsg.strRepName.Value(), stage::IntegerToString(pMsg.nRepID), 1, "wx",
                                pMsg.nRepNumber, pMsg.nRepGet);
    }
    // Collects one piece per kind of credit, in a fixed order: silver, money, single item, item
    // list, fight speed. Amounts below 1 add nothing, so the text names only what was received.
    std::string credit;
    if (pMsg.m_nGetSilver >= 1)
        credit += RowText(row->m_bIsGem ? eEnumType_BOKInfo5 : eEnumType_BOKInfo2,
                          stage::IntegerToString(pMsg.m_nGetSilver));
    if (pMsg.m_nGetMoney >= 1) credit += RowText(eEnumType_BOKInfo3, stage::IntegerToString(pMsg.m_nGetMoney));
    if (pMsg.m_nGetItemID >= 1 && pMsg.m_nGetItemCount >= 1) {
        if (const auto item = CreditItemRow(pMsg.m_nGetItemID))
            credit += RowText(eEnumType_BOKInfo4, item->GetItemName(), stage::IntegerToString(pMsg.m_nGetItemCount));
    }
    std::string pairs;
    for (const FullExplore& entry : pMsg.m_lstGetItem) {
        const auto item = CreditItemRow(entry.nItemID);
        if (!item) continue;
        // The comma goes in front of every entry but the first one added, so skipped items leave
        // no stray commas: Sword 2 and Potion 1 give "SwordX2,PotionX1".
        if (!pairs.empty()) pairs += ",";
        pairs += item->GetItemName() + "X" + stage::IntegerToString(entry.nCnt);
    }
    if (!pairs.empty()) credit += RowText(eEnumType_BOKInfo6, pairs);
    if (row->m_nFightSpeed > 0) credit += LogicCommon::TableString(eEnumType_FightSpeedAdd);
    std::string announcement = RowText(eEnumType_BOKInfo, row->m_strName, credit);
    const std::string extra = Rcbate_Server(pMsg.m_nExtraItemID, pMsg.m_nExtraItemCnt);
    // Appended after formatting, so the bonus stands behind the finished announcement and not
    // inside the credit part.
    if (!extra.empty()) announcement += extra;
    ExchData& queue = ExchData::Instance();
    queue.AddWaitInfo(LogicCommon::TableString(eEnumType_BuySuccTitle), announcement, row->m_strRMB, false);
    // In the game state, or with the recharge screen open, the announcement appears at once.
    // Otherwise it stays queued and the flag marks that it still has to be shown.
    if (GameState::GetInstance().GetGameState() == GameState::eGame || shown)
        queue.ShowWaitInfo(false);
    else
        queue.m_bNeedShowCard = true;
    // Fight speed, VIP level and timed cards can each change the speed the player is entitled to,
    // so the role checks it again before the screens are redrawn.
    if (row->m_nFightSpeed > 0 || row->m_nVipLevel > 0 || row->m_nTimesCard >= 1) {
        if (const std::shared_ptr<CMainRole> role = st::Role()) role->CheckVIPFightSpeed();
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    ChangeAlert();
    return true;
}

// Shows the text twice, as a passing tip and in a box the player has to confirm; the box has no
// callback.
void VPRcLogic::BuyTips(const std::string& strText) {
    if (strText.empty()) return;
    st::Tip(strText);
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), strText, nullptr, eTypeConfirm);
}

std::string VPRcLogic::Rcbate_Server(std::int32_t nExtraItemID, std::int32_t nExtraItemCnt) {
    // An empty result tells BuyResult that there is no bonus. An id without an item row still
    // returns the heading, without a line below it.
    if (nExtraItemID < 1 || nExtraItemCnt < 1) return {};
    std::string text = LogicCommon::TableString(eEnumType_ExtraReward);
    if (const auto item = CreditItemRow(nExtraItemID)) {
        std::string line;
        // Potion and 3 become "[00ff00]Potion X 3[-]" on a new line under the heading.
        if (stage::TryFormat(line, "[00ff00]{0} X {1}[-]", item->GetItemName(), stage::IntegerToString(nExtraItemCnt)))
            text += "\n" + line;
    }
    return text;
}

std::int32_t VPRcLogic::BuyVIPCount() {
    const auto& table = CDiamondTable::Instance();
    if (!table) return 0;
    std::int32_t count = 0;
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    for (const auto& row : table->GetDiamonList()) {
        // Counts products, not purchases: a VIP product bought three times adds 1.
        if (row && row->m_nVipLevel > 0 && quests.GetQuestCount(row->m_nQuestID) > 0) ++count;
    }
    return count;
}

std::int32_t VPRcLogic::GetBuyFightSpeed() {
    const auto& table = CDiamondTable::Instance();
    if (!table) return 0;
    const std::shared_ptr<CMainRole> role = st::Role();
    const std::int32_t cards = role ? role->GetMonthCardCount() : 0;
    const std::int32_t speed = CommonXML::Instance().m_nVIPAddFightSpeed;
    // The bonus stops growing at two cards. With m_nVIPAddFightSpeed at 10, one card gives 10, two
    // or five give 20, and no card or no role gives 0.
    if (cards >= 2) return speed * 2;
    return cards == 1 ? speed : 0;
}

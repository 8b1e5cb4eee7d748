/*
 * Keeps the player's own cart and the list of carts, and works out arrival, progress and reward
 * from server time and the tables. The own cart is stored apart and also copied to the front of a
 * list that is not empty, so changes to its state, speed-ups or reward have to be written to both.
 * Setters take in server records; the calculations read them without changing them. Time sums are
 * held at the integer limits instead of wrapping, and that is logged once per reporting period.
 */
#include "Tervalo/World/CartData.h"

#include <limits>
#include <memory>
#include <type_traits>

#include "Stage/runtime/Exceptions.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/CartLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CCartPair.h"
#include "TervaloUtil/Tables/CCartRewardScaleInfo.h"
#include "TervaloUtil/Tables/CCartTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Json/JsonReadContext.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Time/ConvertDataTimeHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Owns the single instance. ResetInstance empties it and the next GetInstance builds a new one, so
// a reference from GetInstance must not be kept across a reset.
std::unique_ptr<CartData>& CartDataSlot() {
    static std::unique_ptr<CartData> instance;
    return instance;
}

void ShowCartTip(const std::string& strText) {
    // An empty text is dropped here, so callers can pass a table string without testing it.
    if (strText.empty()) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

bool CartSwitchOn() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsOpenCart();
}

std::int64_t NowSeconds() { return CServerTime::Instance().GetNowTime(false); }

// The time steps without their own log: `held` gathers whether one was held
// at a limit, and the caller reports the record once.
std::int64_t HeldAdd(std::int64_t a, std::int64_t b, bool& held) {
    bool fitted = true;
    const std::int64_t r = stage::SaturatingAdd(a, b, &fitted);
    // Added to the flag and never cleared, so one flag can run through a chain of steps and still
    // show an early overflow.
    held = held || !fitted;
    return r;
}
std::int64_t HeldSub(std::int64_t a, std::int64_t b, bool& held) {
    bool fitted = true;
    const std::int64_t r = stage::SaturatingSub(a, b, &fitted);
    held = held || !fitted;
    return r;
}
// Narrows to a smaller type at its limits. Floating values and integers need different clamps, and
// both set the flag when the value did not fit.
template <class To, class From>
To HeldNarrow(From value, bool& held) {
    bool fitted = true;
    To r{};
    if constexpr (std::is_floating_point_v<From>)
        r = stage::ClampFloatTo<To>(value, To{}, &fitted);
    else
        r = stage::ClampNarrow<To>(value, &fitted);
    held = held || !fitted;
    return r;
}

}  // namespace

CartData::CartData() : m_sMyCartData(JsonRaw{}) {}

CartData& CartData::GetInstance() {
    std::unique_ptr<CartData>& slot = CartDataSlot();
    if (!slot) {
        slot = std::make_unique<CartData>();
        ResetRegistry::Register(&CartData::ResetInstance);
    }
    return *slot;
}

void CartData::ResetInstance() { CartDataSlot().reset(); }

std::int32_t CartData::GetCurCartID() const {
    const std::int32_t nQuality = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_CartQuality);
    // Quality 1 is the lowest: counts of 0 and 1 both give 1, while a count of 3 gives 3.
    return nQuality < 2 ? 1 : nQuality;
}

// The returned pointer does not own the row; it lasts only as long as the table keeps it. It is
// null without a table or a row.
const CCartPair* CartData::CartRow(std::int32_t nQuality) {
    const std::shared_ptr<CCartTable>& carts = CCartTable::Instance();
    if (!carts) return nullptr;
    return carts->GetCartPair(nQuality).get();
}

// For a cart created at 1000 that needs 1800 seconds, with 2 speed-ups of 300: 1000 + 1800 - 600 =
// 2200. The speed-up product is widened to 64 bits before multiplying.
std::int64_t CartData::ArriveTime(const SCartDataBase& base, const CCartPair& row, bool& held) {
    const std::int64_t nSpeed =
        static_cast<std::int64_t>(CommonXML::Instance().m_nCartSpeedTime) * static_cast<std::int64_t>(base.m_nAddSpeedCnt);
    // The creation time is the server's: a value near the int64 limits is
    // held there instead of wrapping into a time on the other side.
    return HeldSub(HeldAdd(base.m_nCreateTime, row.m_nNeedTime, held), nSpeed, held);
}

void CartData::ReportHeldTime(const SCartDataBase& base) const {
    // The times are recalculated on every refresh, so without this flag one bad record would fill
    // the log.
    if (m_bTimeReported) return;
    m_bTimeReported = true;
    DebugCustom::LogWarning("cart " + std::to_string(base.m_nDBID) + ": the server's creation time " +
                            std::to_string(base.m_nCreateTime) +
                            " puts its arrival out of range; the time left and the progress are held at their limits");
}

// Returns the seconds to arrival, zero or negative once it has arrived. With no cart or no row it
// also returns 0 and leaves strText untouched, so a caller who must tell the two apart has to
// check for the row itself.
std::int32_t CartData::GetCartLeftTime(const SCartDataServer* pData, std::string& strText) const {
    if (pData == nullptr || !pData->sDataBase) return 0;
    const SCartDataBase& base = *pData->sDataBase;
    if (base.m_nCartID <= 0) return 0;
    const CCartPair* row = CartRow(base.m_nCartID);
    if (row == nullptr) return 0;
    bool held = false;
    const std::int64_t lArrive = ArriveTime(base, *row, held);
    const std::int64_t lNow = NowSeconds();
    if (lNow < lArrive) {
        const CServerTime& clock = CServerTime::Instance();
        // A stamp past the date range's end arrives at its last moment.
        stage::DateTime arrive = stage::DateTime::SpecifyKind(stage::DateTime::MaxValue(), stage::DateTimeKind::Utc);
        try {
            arrive = ConvertDataTimeHelper::ConvertLongDateTime(lArrive, false);
        } catch (const stage::RuntimeError&) {
            // The arrival keeps the maximum date set above, and the record is reported as held.
            held = true;
        }
        const stage::TimeSpan left = arrive - clock.GetServerTime();
        // Up to the whole date range (about 5e9 minutes) away: held at the
        // int32 limit, where the shown count stops.
        const std::int32_t nWhole = HeldNarrow<std::int32_t>(left.TotalMinutes(), held);
        // One minute is added so that the last minute does not read as 0; exactly 5 minutes left
        // shows 6. At the int32 maximum the addition is left out because it would overflow.
        const std::int32_t nMinutes = nWhole < std::numeric_limits<std::int32_t>::max() ? nWhole + 1 : nWhole;
        strText = TableText::Format(eEnumType_NeedTime, LogicCommon::TableString(eEnumType_NeedTime), nMinutes);
    } else {
        strText = LogicCommon::TableString(eEnumType_CartEnd);
    }
    // Taken from the stamps in seconds, not from the rounded minutes in the text, so the reward
    // button follows the exact second.
    const std::int32_t nLeft = HeldNarrow<std::int32_t>(HeldSub(lArrive, lNow, held), held);
    if (held) ReportHeldTime(base);
    return nLeft;
}

// The share of the needed time that has passed, speed-ups counted as time passed. Created at 1000,
// now 1600, with 600 seconds of speed-ups and 1800 needed: 1200 / 1800, about 0.67. It is not
// capped, so a cart past its arrival gives more than 1.
float CartData::GetCartSliderValue(const SCartDataServer* pData) const {
    if (pData == nullptr || !pData->sDataBase) return 0.0f;
    const SCartDataBase& base = *pData->sDataBase;
    const CCartPair* row = CartRow(base.m_nCartID);
    // The needed time is the divisor below, so a row with zero or less gives no progress.
    if (row == nullptr || row->m_nNeedTime <= 0) return 0.0f;
    const std::int64_t nSpeed =
        static_cast<std::int64_t>(CommonXML::Instance().m_nCartSpeedTime) * static_cast<std::int64_t>(base.m_nAddSpeedCnt);
    bool held = false;
    const std::int64_t lPassed = HeldSub(HeldAdd(NowSeconds(), nSpeed, held), base.m_nCreateTime, held);
    if (held) ReportHeldTime(base);
    return static_cast<float>(lPassed) / static_cast<float>(row->m_nNeedTime);
}

// First the bonus in percent is added, then the loss from fights is taken off. Base 1000, scale
// 20, 2 fights at a loss of 10 each: 120 * 1000 / 100 = 1200, then 80 * 1200 / 100 = 960. A
// negative scale counts as 0.
std::int32_t CartData::GetRewardMoney(std::int32_t nBaseMoney, std::int32_t nFightCount,
                                      std::int32_t nRewardScale) const {
    if (nBaseMoney < 1) return 0;
    const std::int32_t nScale = nRewardScale < 0 ? 0 : nRewardScale;
    const float fLoss = nFightCount >= 1 ? CommonXML::Instance().m_fDecCartScale * static_cast<float>(nFightCount) : 0.0f;
    // The product is taken in 64 bits, so a large table value cannot wrap.
    const std::int64_t lProduct = (static_cast<std::int64_t>(nScale) + 100) * static_cast<std::int64_t>(nBaseMoney);
    const std::int32_t nScaled = outside::ToInt32(static_cast<float>(lProduct) / 100.0f, "cart reward");
    const std::int32_t nReward =
        outside::ToInt32(((100.0f - fLoss) * static_cast<float>(nScaled)) / 100.0f, "cart reward");
    // Enough fights bring the loss above 100 percent and the result below zero; the reward then
    // stops at 0.
    return nReward < 0 ? 0 : nReward;
}

// Asks for the role, the function switch, the main hero and the level, in this order. Only a
// closed function or a low level can show a tip; a missing role or hero fails silently. bFight
// changes the wording of the level tip and nothing else.
bool CartData::CanOpenCart(bool bShowTips, bool bFight) const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    if (role->IsOpenCart()) {
        const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
        if (!hero) return false;
        const std::int32_t nOpenLevel = CommonXML::Instance().m_nCartOpenLevel;
        if (hero->GetLevel() >= nOpenLevel) return true;
        if (bShowTips) {
            const int nText = bFight ? eEnumType_NoFightCartLevel : eEnumType_OpenCartLevel;
            ShowCartTip(TableText::Format(nText, LogicCommon::TableString(nText), nOpenLevel));
        }
        return false;
    }
    if (bShowTips) ShowCartTip(LogicCommon::TableString(eEnumType_NoOpenFunction));
    return false;
}

bool CartData::IsMyCart(std::int64_t lDBID) const {
    return m_sMyCartData.sDataBase && m_sMyCartData.sDataBase->m_nDBID == lDBID;
}

// The pointer leads into m_lstCartData. SetCartList, or an insertion by SetMyCartData, can make it
// invalid, so look it up again instead of keeping it.
const SCartDataServer* CartData::GetCartData(std::int64_t lDBID) const {
    for (const SCartDataServer& cart : m_lstCartData)
        if (cart.sDataBase && cart.sDataBase->m_nDBID == lDBID) return &cart;
    return nullptr;
}

void CartData::SetCartList(const std::vector<SCartDataServer>& lstData) {
    // Cleared before copying, so lstData must not be m_lstCartData itself. Records without a base
    // or with a cart id of 0 or less are left out.
    m_lstCartData.clear();
    for (const SCartDataServer& cart : lstData)
        if (cart.sDataBase && cart.sDataBase->m_nCartID > 0) m_lstCartData.push_back(cart);
}

void CartData::SetMyCartData(const SCartDataServer& sData) {
    m_sMyCartData = sData;
    if (m_bFirstInitMyCart) {
        CheckMyFinish();
        m_bFirstInitMyCart = false;
    }
    // An empty list stays empty; the own cart is not added to it on its own.
    if (m_lstCartData.empty()) return;
    const SCartDataServer& first = m_lstCartData.front();
    // Decides between inserting and replacing. With cart 7 at the front, own cart 5 is put before
    // it; the next update of 5 finds it at the front and replaces it. A front entry without a base
    // is replaced too.
    const bool bOther = first.sDataBase && (!sData.sDataBase || first.sDataBase->m_nDBID != sData.sDataBase->m_nDBID);
    if (bOther) {
        m_lstCartData.insert(m_lstCartData.begin(), sData);
    } else {
        m_lstCartData.front() = sData;
    }
}

// Updates a cart already in the list and ignores an unknown one. The separate own record is not
// touched here.
void CartData::SetCartData(const SCartDataServer& sData) {
    if (!sData.sDataBase) return;
    for (SCartDataServer& cart : m_lstCartData) {
        if (cart.sDataBase && cart.sDataBase->m_nDBID == sData.sDataBase->m_nDBID) {
            cart = sData;
            return;
        }
    }
}

void CartData::CheckMyFinish() {
    if (!m_sMyCartData.sDataBase) return;
    // Progress of 1 means that the needed time is fully covered, which is the arrival.
    if (GetCartSliderValue(&m_sMyCartData) >= 1.0f) FinishCartData(m_sMyCartData.sDataBase->m_nDBID);
}

void CartData::FinishCartData(std::int64_t lDBID) {
    if (IsMyCart(lDBID)) {
        SCartDataBase& mine = *m_sMyCartData.sDataBase;
        // An own cart that has already arrived is let through as well, so its success tip can
        // still appear. A rewarded cart is left alone and does not go back to arrived.
        if (mine.m_nCartState == kStateEscort || mine.m_nCartState == kStateArrived) {
            mine.m_nCartState = kStateArrived;
            // The flag is used up only when the tip's turn really comes: with the function closed
            // it stays set for a later call.
            if (m_bFirstTips && CartSwitchOn()) {
                m_bFirstTips = false;
                ShowCartTip(LogicCommon::TableString(eEnumType_CartSucc));
            }
        }
    }
    // The list holds its own copy of the record, so the state is changed there as well. Here only
    // a cart on its way moves to arrived.
    for (SCartDataServer& cart : m_lstCartData) {
        if (cart.sDataBase && cart.sDataBase->m_nDBID == lDBID) {
            if (cart.sDataBase->m_nCartState == kStateEscort) cart.sDataBase->m_nCartState = kStateArrived;
            return;
        }
    }
}

void CartData::SetCartSpeed(std::int32_t nSpeedCount) {
    if (!m_sMyCartData.sDataBase) return;
    m_sMyCartData.sDataBase->m_nAddSpeedCnt = nSpeedCount;
    // Looking at the front is enough, since SetMyCartData keeps the own cart there; the id check
    // covers a list that starts with another cart.
    if (!m_lstCartData.empty()) {
        SCartDataServer& first = m_lstCartData.front();
        if (first.sDataBase && first.sDataBase->m_nDBID == m_sMyCartData.sDataBase->m_nDBID)
            first.sDataBase->m_nAddSpeedCnt = nSpeedCount;
    }
    if (CartLogic* screen = CartLogic::GetInstance()) screen->StartPlayAddSpeedAnim();
}

void CartData::SetCartReward(const SCartHistory& sHistory, std::int32_t nAddMoney) {
    if (!m_sMyCartData.sDataBase) return;
    SCartDataBase& mine = *m_sMyCartData.sDataBase;
    // With id 0, GetCartLeftTime and the detail panel treat the record as no cart, while m_nDBID
    // stays, so IsMyCart still recognises it.
    mine.m_nCartID = 0;
    mine.m_nCartState = kStateRewarded;
    m_sMyCartData.sCartHistory = sHistory;
    if (nAddMoney > 0)
        ShowCartTip(TableText::Format(eEnumType_CartAddMoney, LogicCommon::TableString(eEnumType_CartAddMoney), nAddMoney));
    if (!m_lstCartData.empty()) {
        SCartDataServer& first = m_lstCartData.front();
        // The whole base is copied to the front entry, the new id and state with it; the history
        // stays in the own record only.
        if (first.sDataBase && first.sDataBase->m_nDBID == mine.m_nDBID) first.sDataBase = mine;
    }
}

// A target id of 0 or less means no cart is being attacked; with the function closed the answer is
// false whatever the target.
bool CartData::IsCartFight() const { return CartSwitchOn() && m_lTargetCartDBID > 0; }

std::int32_t CartData::MomentOfDay() {
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    // Seconds since midnight by the server's clock, from 0 to 86399. 13:05:30 gives 46800 + 300 +
    // 30 = 47130.
    return now.Hour() * 3600 + now.Minute() * 60 + now.Second();
}

const CCartRewardScaleInfo* CartData::RewardWindow(const CCartPair& row, std::int32_t nMoment) {
    return row.GetRewardScale(nMoment);
}

bool CartData::InWindow(const CCartRewardScaleInfo& window, std::int32_t nMoment) { return window.IsInTime(nMoment); }

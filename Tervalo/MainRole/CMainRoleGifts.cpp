// The level gift, the advert-free days, the account binding, the mails with
// their solo-arena notices, the learned recipes, the daily ManWang entries
// and the guide's answer to an opened screen.

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CGMailData.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Turns stored end times, counters and mails into what the player is shown, and passes changes on
// to the master, base and other-data blocks. A missing block makes readers return an empty or zero
// answer and writers do nothing. Day counts go through DaysUntil, which measures against the
// server clock, and texts with a value go through TableText. Adding and deleting a mail share one
// notice routine, and only deletion asks it for a message box as well.
constexpr std::int64_t kSecondsPerDay = 86400;

// Must be in seconds, since DaysUntil divides differences by kSecondsPerDay.
std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

// A table text with its placeholder filled; a text that asks for more than
// it is given is logged and shown as it stands.
template <class Arg>
std::string TableText(std::int32_t nText, const Arg& arg) {
    const std::string format = LogicCommon::TableString(nText);
    std::string out;
    if (stage::TryFormat(out, format, arg)) return out;
    DebugCustom::LogError("text " + std::to_string(nText) + " does not take its value: " + format);
    return format;
}

}  // namespace

std::int32_t CMainRole::DaysUntil(std::int64_t lEndTime) {
    // An end time of 0 or less means none is set; without this test it would read as many thousand
    // days past.
    if (lEndTime < 1) return 0;
    const std::int64_t span = lEndTime - Now();
    const std::int64_t days = span / kSecondsPerDay;
    // One is added even when the days come out even: 90000 seconds left give 1 + 1 = 2, and
    // exactly 86400 also give 2, while 86399 fall through to the last line and give 1.
    if (days > 0) return outside::ToInt32(days + 1, "days until a gift ends");
    if (days < 0) return outside::ToInt32(days, "days until a gift ends");
    // Division truncates toward zero, so 0 days covers just under a day on both sides of now. The
    // sign of the span tells them apart: 100 seconds left give 1, 100 seconds past give 0.
    return span > 0 ? 1 : 0;
}

// ---- level gift and advert-free days

#define MAINROLE_MASTER_VALUE(Type, Get, Set)                              \
    Type CMainRole::Get() const {                                          \
        const MasterDataInfo* master = m_charinfo->m_masterinfo;           \
        return master != nullptr ? master->Get() : 0;                      \
    }                                                                      \
    void CMainRole::Set(Type value) {                                      \
        if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->Set(value); \
    }

// Each use defines a getter and a setter. Without the master block the getter gives 0, which
// DaysUntil takes as no end time.
MAINROLE_MASTER_VALUE(std::int32_t, GetActiveGiftID, SetActiveGiftID)
MAINROLE_MASTER_VALUE(std::int32_t, GetActiveGiftSkillType, SetActiveGiftSkillType)
MAINROLE_MASTER_VALUE(std::int64_t, GetLevelGiftTime, SetLevelGiftTime)
MAINROLE_MASTER_VALUE(std::int64_t, GetAdsDaysEndTime, SetAdsDaysEndTime)
#undef MAINROLE_MASTER_VALUE

std::int32_t CMainRole::GetFreeAdsDays() const {
    if (m_charinfo->m_masterinfo == nullptr) return 0;
    return DaysUntil(GetAdsDaysEndTime());
}

// The quest counter chooses the wording and the end time fills in the number. A negative counter
// gives the fixed text whatever the end time says, zero gives no text, and a positive one shows
// the days left.
std::string CMainRole::GetAdsDaysEndTimeInfo() const {
    if (m_charinfo->m_masterinfo == nullptr) return {};
    const std::int32_t counter = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nAdsDaysQuestID);
    if (counter < 0)
        return CColor_Configure::Instance().getColorString(kColorAdsDaysAll) + LogicCommon::TableString(eEnumType_AdsDaysAll);
    if (counter == 0) return {};
    const std::int32_t days = GetFreeAdsDays();
    // GetFreeAdsDays can be 0 or negative once the time has run out, so such values give an empty
    // text.
    return days >= 1 ? TableText(eEnumType_AdsDaysInfo, days) : std::string();
}

// ---- account binding

bool CMainRole::IsBindAccount() const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    return base != nullptr && base->m_nBindAccount > 0;
}

void CMainRole::SetBindAccount() {
    // Sets the mark in the local data block; IsBindAccount reads any positive value as bound.
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->m_nBindAccount = 1;
}

// ---- mails

void CMainRole::AddGMail(const S_GMailData* data) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || data == nullptr) return;
    auto mail = std::make_shared<CGMailData>();
    mail->SetServerData(data);
    other->AddGMail(mail);
    // The local shared pointer still holds the mail here, so the raw pointer is valid during the
    // call.
    ShowSoloMailTips(mail.get(), false);
}

void CMainRole::DeleteGMail(std::int64_t lMailID) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr) return;
    const CGMailData* mail = other->GetGMail(lMailID);
    if (mail == nullptr) return;
    // The notice must come before the deletion, because it reads the mail's type, text and delete
    // time, and the pointer may not outlive the entry.
    ShowSoloMailTips(mail, true);
    other->DeleteGMail(lMailID);
}

CGMailData* CMainRole::GetGMail(std::int64_t lMailID) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other != nullptr ? other->GetGMail(lMailID) : nullptr;
}

CGMailData* CMainRole::GetFirstGMail() const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other != nullptr ? other->GetFirstGMail(Now()) : nullptr;
}

bool CMainRole::HaveGMail() const { return GetFirstGMail() != nullptr; }

// Speaks up only when there is no mail to open; with a mail waiting it does nothing.
void CMainRole::ClickGMail() {
    if (m_charinfo->m_otherinfo != nullptr && !HaveGMail()) ShowTip(LogicCommon::TableString(eEnumType_NoMail));
}

void CMainRole::ShowSoloMailTips(const CGMailData* mail, bool bShowBox) {
    // An expired mail stays silent, also on deletion. One whose delete time equals now still
    // counts as valid.
    if (mail == nullptr || mail->m_lDeleteTime < Now()) return;
    std::string text;
    switch (mail->m_nMailType) {
    // Returns at once, so type 1 shows a tip but no box even when bShowBox is set.
    case 1: ShowTip(LogicCommon::TableString(eEnumType_Solo_MaxTime)); return;
    // The mail's text is put into markup, so it is escaped first.
    case 2: text = TableText(eEnumType_Solo_Lost1, stage::Markup::Escape(mail->m_szText)); break;
    case 3: text = LogicCommon::TableString(eEnumType_Solo_Lost2); break;
    case 4: text = LogicCommon::TableString(eEnumType_Solo_Lost3); break;
    default: return;
    }
    ShowTip(text);
    if (bShowBox) MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), text, false);
}

// ---- recipes

void CMainRole::AddLiveSkill(std::int32_t nType, std::int32_t nItemID, bool /*bShowTips*/, bool bShowKnown) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return;
    // A known recipe is not added twice; bShowKnown decides whether the player is told.
    if (master->IsHaveLiveSkill(nType, nItemID)) {
        if (bShowKnown) ShowTip(LogicCommon::TableString(eEnumType_LearnedDanFang));
        return;
    }
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    // An item without a table row merely loses its tip; the recipe is still learned below.
    if (const std::shared_ptr<const CItemPair> row = items ? items->GetItemPair(nItemID) : nullptr) {
        ShowTip(LogicCommon::TableString(eEnumType_LearnDanFang) +
                LogicCommon::GetItemColorName(nItemID, row->GetFirstQuality()));
    }
    master->AddLiveSkill(nType, nItemID);
}

bool CMainRole::IsHaveLiveSkill(std::int32_t nType, std::int32_t nItemID, bool /*bFlag*/) const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master != nullptr && master->IsHaveLiveSkill(nType, nItemID);
}

// Points at the list inside the master block, so edits change the learned recipes directly. Test
// for null before use.
std::vector<std::int32_t>* CMainRole::GetLiveSkillList(std::int32_t nType) const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master != nullptr ? master->GetLiveSkillList(nType) : nullptr;
}

// ---- ManWang entries

std::int32_t CMainRole::GetManWangEnterCount() const {
    const CommonXML& rules = CommonXML::Instance();
    std::int32_t count = std::max(0, rules.m_nManWangFreeCnt);
    // Negative settings count as 0. With 3 free entries and 2 extra, a player with enough products
    // gets 5, others 3.
    if (VPRcLogic::BuyVIPCount() >= kManWangVipProducts) count += std::max(0, rules.m_nManWangVipAddCnt);
    return count;
}

std::int32_t CMainRole::GetLeftCountEnteryManWang() const {
    // The entries used may exceed the allowance, for instance after it shrinks: 3 allowed and 5
    // used give 0, not -2.
    return std::max(0, GetManWangEnterCount() - GameTaskCountMgr::GetInstance().GetTaskCount(kTaskCountManWang));
}

// ---- opened screens

void CMainRole::CheckOpenUIRequire(std::int32_t nUIType) {
    if (nUIType <= 0) return;
    const auto eOpenUI = static_cast<eRequirement_Type>(kRequireOpenUI);
    // The guide is hidden only if the quest check accepts this screen; opening another one leaves
    // it in view.
    if (!GameQuestMgr::GetInstance().CheckQuest(eOpenUI, nUIType, 1, true, false, 0)) return;
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(false);
}

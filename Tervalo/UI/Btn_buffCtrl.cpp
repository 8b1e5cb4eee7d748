/*
 * Fills one effect icon and keeps its time label current. An Init call picks the kind of effect
 * and sets m_bIsSpeEvent, and that flag steers what follows: the two time updates return at once
 * for a special event, and a click reads the event table instead of the altar table. Altar and
 * advert icons both end in ShowTime, which colours and formats the seconds left. Missing table
 * rows are tolerated throughout, by leaving the icon as it was or opening no box.
 */
#include "Tervalo/UI/Btn_buffCtrl.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// A function-local static, built on first use, so a caller running during start-up can't reach it
// before it exists.
Btn_buffCtrl::MainRoleAnswers& MainRoleSlot() {
    static Btn_buffCtrl::MainRoleAnswers answers;
    return answers;
}

// Assigning a fresh struct empties the row, so IsDiamondBuff answers false until it is filled
// again.
void ResetMainRoleAnswers() { MainRoleSlot() = Btn_buffCtrl::MainRoleAnswers{}; }

bool IsDiamondBuff(std::int32_t id) {
    const auto& diamond = MainRoleSlot().isDiamondBuff;
    return diamond && diamond(id);
}

// Null both when the table isn't there and when it has no row for the id; callers need only the
// one test.
std::shared_ptr<const CAltarBuffPair> AltarRow(std::int32_t id) {
    const std::shared_ptr<CAltarBuffTable>& table = CAltarBuffTable::Instance();
    return table ? table->GetAltarBuffPair(id) : nullptr;
}

std::shared_ptr<const CEventSpePair> EventRow(std::int32_t id) {
    const std::shared_ptr<CEventSpeTable>& table = CEventSpeTable::Instance();
    return table ? table->GetEventSpePair(id) : nullptr;
}

std::string ColourText(int colour) { return CColor_Configure::Instance().getColorString(colour); }

// The server's clock in whole seconds, cut to 32 bits as the countdown is.
std::int32_t Now32() { return static_cast<std::int32_t>(CServerTime::Instance().GetNowTime(false)); }

}  // namespace

// Outside code gets the slot through here, so the reset is registered before anyone can fill the
// row. The helpers above read the slot directly.
Btn_buffCtrl::MainRoleAnswers& Btn_buffCtrl::MainRole() {
    ResetRegistry::Register(&ResetMainRoleAnswers);
    return MainRoleSlot();
}

// Finds the widgets by child name. The methods below test the icon and the label for null before
// using them, so keep those tests when adding a use.
void Btn_buffCtrl::OnCreated() {
    stage::SceneNode* node = Node();
    m_BufferObj = stage::NodeRef(node);
    m_Item_Bg = uicommoncell::WidgetOf<stage::ImageSprite>(uicommoncell::Child(*node, "Item_Bg"));
    m_Item_Icon = uicommoncell::WidgetOf<stage::ImageSprite>(uicommoncell::Child(*node, "Item_Icon"));
    m_Label_Time = uicommoncell::WidgetOf<stage::TextLabel>(uicommoncell::Child(*node, "Label_Time"));
}

// With bButton the button's normal sprite changes along with the icon. The refresh in UpdateTime
// and the advert icons pass false and leave the button alone.
void Btn_buffCtrl::SetIcon(const std::string& strIconName, bool bButton) {
    stage::SceneNode* obj = m_BufferObj.Get();
    if (obj == nullptr) return;
    UICommon::SetItemBaseIcon(obj, strIconName, 1, eShowType_Item, 0, false, false, false, false, false, {});
    if (auto* button = obj->GetComponent<stage::PushButton>(); button && bButton) button->normalSprite = strIconName;
}

void Btn_buffCtrl::InitBufferData(const CMainRoleStatusInfo* info) {
    // Must be cleared before UpdateTime is reached, which would otherwise return early on an icon
    // that last showed a special event.
    m_bIsSpeEvent = false;
    if (info == nullptr) return;
    const std::shared_ptr<const CAltarBuffPair> row = AltarRow(info->GetStatusID());
    if (!row) return;
    m_nBufferID = info->GetStatusID();
    SetIcon(row->m_strIconName, true);
    UpdateTime(info);
}

void Btn_buffCtrl::UpdateTime(const CMainRoleStatusInfo* info) {
    if (info == nullptr || m_bIsSpeEvent) return;
    const std::int32_t id = info->GetStatusID();
    const std::shared_ptr<const CAltarBuffPair> row = AltarRow(id);
    if (!row) return;
    // An icon still without an atlas is set again at each update until it has one; after that,
    // updates touch only the label.
    if (m_Item_Icon != nullptr && !m_Item_Icon->Atlas()) {
        m_nBufferID = id;
        SetIcon(row->m_strIconName, false);
    }
    // A diamond effect shows a fixed table text in its own colour and never reaches the countdown.
    if (id > 0 && IsDiamondBuff(id)) {
        if (m_Label_Time != nullptr) {
            m_Label_Time->SetText(ColourText(CC_CHATCHN_HYPER_QUALITY_2) +
                                  LogicCommon::TableString(eEnumType_DiamondBuffTime));
        }
        return;
    }
    // Subtracting as unsigned makes an overflow wrap instead of being undefined. With a start of
    // 1000, a duration of 300 and a clock of 1100, elapsed is 100 and 200 seconds remain, shown as
    // "03:20".
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(Now32()) -
                                                   static_cast<std::uint32_t>(info->GetTime()));
    ShowTime(static_cast<std::int32_t>(static_cast<std::uint32_t>(info->GetActualTime()) -
                                       static_cast<std::uint32_t>(elapsed)),
             true);
}

std::string Btn_buffCtrl::TimeText(std::int32_t nRemaining, bool bHours) {
    // 7300 seconds give 2 and the hour text with bHours, the rest being dropped, but "121:40"
    // without it: minutes are not capped at 59.
    if (bHours && nRemaining >= 3600) {
        return stage::Format("{0}{1}", nRemaining / 3600, LogicCommon::TableString(eEnumType_HourInfo));
    }
    // Caught before the division, which would give negative parts for a time already past.
    if (nRemaining <= 0) return stage::Format("{0:d2}:{1:d2}", 0, 0);
    return stage::Format("{0:d2}:{1:d2}", nRemaining / 60, nRemaining % 60);
}

void Btn_buffCtrl::ShowTime(std::int32_t nRemaining, bool bHours) {
    const std::string colour = ColourText(nRemaining <= 59 ? CC_NotMeet_Color : CC_CHAT_NORMAL);
    if (m_Label_Time != nullptr) m_Label_Time->SetText(colour + TimeText(nRemaining, bHours));
}

void Btn_buffCtrl::InitSpeBufferData(std::int32_t nID) {
    // Id and flag are stored before the icon and row tests, so a click can still look the event up
    // when the icon could not be drawn.
    m_nBufferID = nID;
    m_bIsSpeEvent = true;
    if (m_Item_Icon == nullptr) return;
    const std::shared_ptr<const CEventSpePair> row = EventRow(nID);
    if (!row) return;
    SetIcon(row->m_strIconName, true);
    // Wipes a countdown left from an earlier use; the time updates won't write to the label while
    // the flag is set.
    if (m_Label_Time != nullptr) m_Label_Time->SetText({});
}

void Btn_buffCtrl::InitAdsBufferData(const std::string& strIconName, std::int64_t lEndTime) {
    m_bIsSpeEvent = false;
    // An empty name keeps the present picture and only the time is refreshed.
    if (!strIconName.empty()) SetIcon(strIconName, false);
    UpdateAdsBuffTime(lEndTime);
}

void Btn_buffCtrl::UpdateAdsBuffTime(std::int64_t lEndTime) {
    if (m_bIsSpeEvent) return;
    // Both times are cut to 32 bits in the same way, so the difference is right as long as the
    // real gap fits. An end of 5000 at clock 5100 gives -100, which is raised to 0 below.
    const auto remaining = static_cast<std::int32_t>(static_cast<std::uint32_t>(lEndTime) -
                                                     static_cast<std::uint32_t>(Now32()));
    ShowTime(remaining < 0 ? 0 : remaining, false);
}

void Btn_buffCtrl::Button_BufferOnClick(stage::SceneNode* /*widget*/) {
    std::string title;
    std::string text;
    if (m_bIsSpeEvent) {
        if (const std::shared_ptr<const CEventSpePair> row = EventRow(m_nBufferID)) {
            title = row->m_strName;
            text = row->m_strBuffDesc;
        }
    } else if (const std::shared_ptr<const CAltarBuffPair> row = AltarRow(m_nBufferID)) {
        title = row->strName();
        text = row->strDesc();
    }
    // Also covers a row that wasn't found, since both strings then stay empty.
    if (title.empty() || text.empty()) return;
    MessageBoxLogic::ShowConfirm(title, text, false);
}

// The life-skill screen's fishing and reading pages.

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/Narrowing.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/PlayerData/CBookDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
namespace fishbook {

// A book's progress at which it is read out.
constexpr std::int32_t kBookMaxExp = 1000;
// The size both the constructor and NewFishDeck build the random source with. StartWaiting
// compares its draws with the bite rate.
constexpr std::int32_t kDeckSize = 100;
// eLiveSkill_Type of the reading skill, and of book kind 1 less 1.
constexpr std::int32_t kDuShu = 12;
constexpr std::int32_t kBookTypeBase = 9;

// A table row whose text is empty shows no tip at all.
void Tip(std::int32_t nRow) {
    const std::string text = LogicCommon::TableString(nRow);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void Activate(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// Takes the widget itself, so a missing widget is caught before Node() is called on it. For a
// plain SceneNode pointer the overload above is the better match, so the call inside does not come
// back here.
template <class W>
void Activate(W* widget, bool bShow) {
    if (widget != nullptr) Activate(widget->Node(), bShow);
}

const char* StateName(std::int32_t eState) {
    switch (eState) {
        case eFishState_WaitServer: return "eFishState_WaitServer";
        case eFishState_Start: return "eFishState_Start";
        case eFishState_NoStart: return "eFishState_NoStart";
        case eFishState_Waiting: return "eFishState_Waiting";
        case eFishState_Balance: return "eFishState_Balance";
        case eFishState_Succ: return "eFishState_Succ";
        case eFishState_Fail: return "eFishState_Fail";
        case eFishState_FailByEat: return "eFishState_FailByEat";
        default: return "eFishState_Unknown";
    }
}

// The fraction a timer bar shows: 0 without a length, never below 0.
float BarValue(float fTime, float fTotal) {
    // There is no cap above 1: a time of 3 over a length of 2 gives 1.5. Callers that care about a
    // full bar have to test for 1 or more.
    float v = fTotal > 0.0f ? fTime / fTotal : 0.0f;
    if (v < 0.0f) v = 0.0f;
    return v;
}

}  // namespace fishbook
}  // namespace

LiveSkillLogic::LiveSkillLogic() : Logic(eUI_LiveSkill), m_pRandom(std::make_unique<CRandom>(fishbook::kDeckSize)) {}

LiveSkillLogic::~LiveSkillLogic() = default;

void LiveSkillLogic::RegisterFishBookButtons(LiveSkillUI& ui) {
    // The handlers hold a bare this, so they may run only while this page exists. The book item's
    // handler is empty, so a click on it does nothing here.
    RegisterButtons({
        {NodeOf(ui.GetButton_StartFishObject()), [this](stage::SceneNode* o) { Button_StartFishOnButtonClick(o); }},
        {NodeOf(ui.GetButton_EndFishObject()), [this](stage::SceneNode* o) { Button_EndFishOnButtonClick(o); }},
        {NodeOf(ui.GetBookItemObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui.GetButton_StartBookObject()), [this](stage::SceneNode* o) { Button_StartBookOnButtonClick(o); }},
        {NodeOf(ui.GetButton_StopBookObject()), [this](stage::SceneNode* o) { Button_StopBookOnButtonClick(o); }},
    });
    // The fishing clips' end events reach the page through the animation
    // callbacks of the fishing object.
    if (stage::SceneNode* anim = ui.GetFishAnimObject(); anim != nullptr && anim->GetComponent<HeroAnim>() == nullptr)
        anim->AddComponent<HeroAnim>();
}

// Replaces the random source with a fresh one, so the draws made so far no longer have any
// influence on the next round.
void LiveSkillLogic::NewFishDeck() { m_pRandom = std::make_unique<CRandom>(fishbook::kDeckSize); }

// ---- fishing

void LiveSkillLogic::UpdateFishBtn() {
    // The state alone decides the buttons: NoStart shows the start button, WaitServer shows
    // neither, and every other state shows the end button. The two are never shown together. The
    // first round labels the start button differently from later ones.
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    fishbook::Activate(ui->GetButton_StartFishObject(), m_eCurFishState == eFishState_NoStart);
    if (stage::TextLabel* label = ui->GetLabel_StartFishObject())
        label->SetText(LogicCommon::TableString(m_bFirstFish ? eEnumType_StartFish
                                                              : eEnumType_FishAgain));
    fishbook::Activate(ui->GetButton_EndFishObject(),
                       m_eCurFishState != eFishState_NoStart && m_eCurFishState != eFishState_WaitServer);
}

// Leaves m_fFishBalanceTime as it is; PlayFishAnim sets it back to 0 when the next balance phase
// begins.
void LiveSkillLogic::StopFishBalance() {
    m_bStartFishBalance = false;
    // A bar left half full after its phase ended would stay on screen.
    SetSliderFishBalanceVisable(false);
}

// Shows the current state: buttons first, then the clip. The state must be set before the call, as
// nothing here changes it. The buttons are brought up to date even when the fishing object is
// missing.
void LiveSkillLogic::PlayFishAnim() {
    UpdateFishBtn();
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::SceneNode* anim = ui ? ui->GetFishAnimObject() : nullptr;
    if (anim == nullptr) return;
    // Must come before the switch: every state change ends a running balance phase, and the
    // Balance case then switches it on again. After the switch it would cancel the phase just
    // started.
    StopFishBalance();
    const char* clip = nullptr;
    switch (m_eCurFishState) {
        case eFishState_Start: clip = "StartFish"; break;
        case eFishState_Waiting:
            // The clip is picked with a separate random source, so the choice uses up no draw of
            // m_pRandom.
            clip = stage::ChanceSource::GetInstance().Range(0, 2) == 0 ? "FishWaiting1" : "FishWaiting2";
            break;
        case eFishState_Balance:
            clip = "FishBalance";
            m_bStartFishBalance = true;
            m_fFishBalanceTime = 0.0f;
            fishbook::Tip(eEnumType_GetFishTips);
            break;
        case eFishState_Succ: clip = "FishSucc"; break;
        case eFishState_Fail: clip = "FishFail"; break;
        case eFishState_FailByEat: clip = "FishFailByEat"; break;
        default: break;
    }
    // NoStart and WaitServer have no clip; for them the work ends with the buttons set and the
    // balance bar hidden.
    if (clip == nullptr) return;
    DebugCustom::Log(std::string("PlayFishAnim:") + clip);
    anim->SetActive(true);
    if (auto* animator = anim->GetComponent<stage::StateAnimator>()) {
        // EndFishAnimCallBack disables the animator at the end of a round, so it has to be enabled
        // again before a clip is played.
        animator->SetEnabled(true);
        animator->Play(clip);
    }
    if (m_eCurFishState == eFishState_FailByEat) fishbook::Tip(eEnumType_YuErBeEat);
}

// Moves the round on when a clip ends: Start leads to Waiting, Waiting either repeats or leads to
// Balance, and a balance clip that runs to its end leads to FailByEat. The three result states
// close the round and return early, so no further clip starts.
void LiveSkillLogic::PlayFishAnimCallBack() {
    switch (m_eCurFishState) {
        case eFishState_Start: m_eCurFishState = eFishState_Waiting; break;
        case eFishState_Waiting:
            // Counted before the roll, so the clip that has just ended is included. With
            // m_nFishWaitCount at 3 and a count starting from 0, the end of the third waiting clip
            // forces the balance phase.
            ++m_nWaitingCount;
            StartWaiting();
            break;
        case eFishState_Balance: m_eCurFishState = eFishState_FailByEat; break;
        case eFishState_Succ:
        case eFishState_Fail:
        case eFishState_FailByEat:
            m_bFirstFish = false;
            EndFishAnimCallBack();
            return;
        default: break;
    }
    UpdateFishBtn();
    PlayFishAnim();
}

// Chooses the state after a waiting clip. The count limit comes first and makes no draw, so the
// wait ends however the draws fall.
void LiveSkillLogic::StartWaiting() {
    const CommonXML& xml = CommonXML::Instance();
    if (m_nWaitingCount >= xml.m_nFishWaitCount) {
        m_eCurFishState = eFishState_Balance;
        return;
    }
    // A draw below the rate is a bite: with a rate of 30, a draw of 12 goes to Balance and a draw
    // of 30 waits on. Without a random source the draw counts as 0, a bite for any rate above 0.
    const std::int32_t r = m_pRandom ? m_pRandom->GetRandom() : 0;
    m_eCurFishState = r < xml.m_nFishXiaChenRate ? eFishState_Balance : eFishState_Waiting;
}

// Closes a round, both after a result clip and from AckFishResult when there is no result to play.
// NoStart is set first, so that UpdateFishBtn at the end brings the start button back.
void LiveSkillLogic::EndFishAnimCallBack() {
    m_eCurFishState = eFishState_NoStart;
    DebugCustom::Log(std::string("EndFishAnimCallBack:") + fishbook::StateName(m_eCurFishState));
    LiveSkillUI* ui = GetLiveSkillUI();
    if (stage::SceneNode* anim = ui ? ui->GetFishAnimObject() : nullptr) {
        if (auto* animator = anim->GetComponent<stage::StateAnimator>()) animator->SetEnabled(false);
    }
    const CommonXML& xml = CommonXML::Instance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // The rod's id goes to the bag as an unsigned 16-bit item id, as every
    // other bag lookup takes it (ids from 32768 are rods too).
    const std::int32_t nRod = stage::LowU16(xml.m_nFishID);
    // A missing role or bag counts as having no rod. This test also guards the next branch: the
    // bag comes from the role, so a bag that is present means the role is too.
    if (bag == nullptr || bag->GetItemCount(nRod) <= 0) {
        fishbook::Tip(eEnumType_NoYuGan);
    } else if (xml.m_nFishCount == role->GetFishCount()) {
        fishbook::Tip(eEnumType_ChangeYuGan);
    }
    UpdateFishBtn();
}

// Ending the balance phase counts as a miss on this side. A catch comes from SetServerFishResult,
// which overwrites the state set here.
std::int32_t LiveSkillLogic::ResultFishState() {
    fishbook::Tip(eEnumType_NoGetFish);
    return eFishState_Fail;
}

// Settles the state and sends the request, but plays no clip; that is left to AckFishResult.
// NoStart, WaitServer and FailByEat pass through the switch unchanged.
void LiveSkillLogic::EndFishing() {
    switch (m_eCurFishState) {
        case eFishState_Start:
        case eFishState_Waiting:
        case eFishState_Succ:
        case eFishState_Fail: m_eCurFishState = eFishState_Fail; break;
        case eFishState_Balance: m_eCurFishState = ResultFishState(); break;
        default: break;
    }
    // The switch leaves WaitServer alone, so the first argument is false for that state and true
    // for all others.
    LiveSkillNet::ReqFishResult(m_eCurFishState != eFishState_WaitServer, m_nLiveSkillID);
    if (LiveSkillUI* ui = GetLiveSkillUI()) fishbook::Activate(ui->GetButton_EndFishObject(), false);
}

void LiveSkillLogic::AckFishResult() {
    // Only Succ and Fail have a result clip to play here; any other state closes the round at
    // once.
    if (m_eCurFishState != eFishState_Succ && m_eCurFishState != eFishState_Fail) {
        EndFishAnimCallBack();
        return;
    }
    PlayFishAnim();
    // PlayFishAnim has just refreshed the buttons, which shows the end button for Succ and Fail.
    // It is hidden again because the result is already known.
    if (LiveSkillUI* ui = GetLiveSkillUI()) fishbook::Activate(ui->GetButton_EndFishObject(), false);
    if (m_eCurFishState == eFishState_Fail) fishbook::Tip(eEnumType_NoGetFish);
}

// The state has to be set before AckFishResult, which reads it to choose between the result clip
// and closing the round.
void LiveSkillLogic::SetServerFishResult(bool bSucc) {
    m_eCurFishState = bSucc ? eFishState_Succ : eFishState_Fail;
    AckFishResult();
}

void LiveSkillLogic::UpdateFishBalanceSlider() {
    const float v = fishbook::BarValue(m_fFishBalanceTime, m_fFishBalanceTotalTime);
    LiveSkillUI* ui = GetLiveSkillUI();
    if (stage::ValueSlider* bar = ui ? ui->GetSlider_BalanceFishObject() : nullptr) bar->SetValue(v);
    // Shown only strictly between the ends: 1 of 4 gives 0.25 and shows the bar, 4 of 4 gives 1
    // and hides it. A total time of 0 gives 0, which hides it too.
    SetSliderFishBalanceVisable(v > 0.0f && v < 1.0f);
}

void LiveSkillLogic::SetSliderFishBalanceVisable(bool bShow) {
    if (LiveSkillUI* ui = GetLiveSkillUI()) fishbook::Activate(ui->GetSlider_BalanceFishObject(), bShow);
}

void LiveSkillLogic::AddDropFish(const CItemPair* pItemPair) {
    if (pItemPair == nullptr) return;
    LiveSkillUI* ui = GetLiveSkillUI();
    // There is one icon, so a later fish replaces the one shown before.
    if (stage::ImageSprite* icon = ui ? ui->GetSprite_FishBgObject() : nullptr)
        icon->SetSpriteName(pItemPair->GetIconFile());
}

// Does nothing when the page does not exist or the item id has no table row. The row is held here
// for the length of the call, and AddDropFish does not keep the pointer.
void LiveSkillLogic::AddDropFishOf(std::int32_t nItemID) {
    LiveSkillLogic* page = GetInstance();
    const auto& items = CItemTable::Instance();
    const auto row = items ? items->GetItemPair(nItemID) : nullptr;
    if (page != nullptr && row) page->AddDropFish(row.get());
}

// ---- reading

void LiveSkillLogic::StartBook() {
    if (m_nLiveSkillID < 1) return;
    const auto& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(m_nLiveSkillID) : nullptr;
    if (!item) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const CBookDataInfo* progress = MainRoleLiveSkillOps(*role).GetBookDataInfo(m_nLiveSkillID);
    // No progress record means the book may be started. With a record, 999 still starts and 1000
    // shows the tip and closes the screen.
    if (progress != nullptr && progress->GetItemExp() >= fishbook::kBookMaxExp) {
        std::string text;
        if (!stage::TryFormat(text, LogicCommon::TableString(eEnumType_BookMaxInfo), item->m_strName))
            text = LogicCommon::TableString(eEnumType_BookMaxInfo);
        if (!text.empty()) LogicCommon::ShowTips(text);
        m_bPlayGrowOpeAnim = false;
        CloseLiveSkill();
        return;
    }
    // Switched to the stop button before the request, so that a refused start can simply switch it
    // back below.
    UpdateBookBtn(false);
    // No reply comes for a start the request lock dropped: the start button returns.
    if (!LiveSkillNet::ReqLiveSkillStart(eLiveSkill_Book, m_nLiveSkillID, true)) {
        DebugCustom::LogWarning("reading not started: another request waits for its reply");
        UpdateBookBtn(true);
    }
}

// Clears the reading on the role and resets the buttons and the bar. The page's own times are not
// touched here; ClearBookTime resets those.
void LiveSkillLogic::StopBook() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) MainRoleLiveSkillOps(*role).ClearBook();
    UpdateBookBtn(true);
    SetSliderBookTimeVisable(false);
}

void LiveSkillLogic::CloseBookCallBack(bool bPressYes) {
    // Any answer but yes leaves the reading running and the screen open.
    if (!bPressYes) return;
    StopBook();
    CloseLiveSkill();
}

void LiveSkillLogic::UpdateBookBtn(bool bStart) {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    fishbook::Activate(ui->GetButton_StartBookObject(), bStart);
    fishbook::Activate(ui->GetButton_StopBookObject(), !bStart);
}

void LiveSkillLogic::UpdateBookTimeSlider() {
    const float v = fishbook::BarValue(m_fCurTime, m_fTotalTime);
    LiveSkillUI* ui = GetLiveSkillUI();
    if (stage::ValueSlider* bar = ui ? ui->GetSlider_BookTimeObject() : nullptr) bar->SetValue(v);
    // Unlike the balance bar, this one stays visible when full; it is hidden only at 0.
    SetSliderBookTimeVisable(v > 0.0f);
}

void LiveSkillLogic::SetSliderBookTimeVisable(bool bShow) {
    if (LiveSkillUI* ui = GetLiveSkillUI()) fishbook::Activate(ui->GetSlider_BookTimeObject(), bShow);
}

// With both times at 0, BarValue gives 0, so a later UpdateBookTimeSlider keeps the bar hidden.
void LiveSkillLogic::ClearBookTime() {
    m_bStartBook = false;
    m_fTotalTime = 0.0f;
    m_fCurTime = 0.0f;
    SetSliderBookTimeVisable(false);
}

// Starts the timing from 0 without showing the bar; UpdateBookTimeSlider shows it once some time
// has passed. A length of 0 or less keeps it hidden.
void LiveSkillLogic::ResetBookTotalTime(float fTotalTime) {
    m_fTotalTime = fTotalTime;
    m_fCurTime = 0.0f;
    m_bStartBook = true;
}

std::int32_t LiveSkillLogic::GetBookType(std::int32_t nBookType) {
    // Kinds 1 to 5 map to skill types 10 to 14, and anything else falls back to 12. Kind 3
    // therefore gives the same type as an unknown kind.
    return nBookType >= 1 && nBookType <= 5 ? nBookType + fishbook::kBookTypeBase : fishbook::kDuShu;
}

void LiveSkillLogic::AckLiveSkillStart(std::int32_t nLiveSkillType, std::int32_t nLiveSkillID,
                                       std::int32_t nIntervalTime) {
    // Replies for other skill types are ignored. For a book the id and interval go to the role,
    // and without a role the reply has no effect.
    if (nLiveSkillType != eLiveSkill_Book) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        MainRoleLiveSkillOps(*role).SetBookStart(nLiveSkillID, nIntervalTime);
}

// Reads nothing from the reply; it only asks for the UI to be redrawn.
void LiveSkillLogic::AckLiveSkillGet() { UIUpdate::Instance().NeedUpdateUI(true); }

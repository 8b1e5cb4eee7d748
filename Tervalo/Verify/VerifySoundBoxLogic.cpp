/*
 * Runs the puzzle in which the player counts beeps or vibrations and types the number, stage by
 * stage. ShowVersifySoundBox opens and resets the screen; the start and replay buttons send a
 * request, and AckRePlay begins the signals when the server allows it. UpdateUI then plays a
 * signal whenever the due time in m_nShowTotalTime has passed, until the stage's count is reached.
 * The size of m_lstCurInput is the current stage index, and once the last stage is entered the
 * whole list goes to the server. m_eVersifyType is the toggle's present choice, while
 * m_eSelVerifyType is the copy taken at start or replay that the running signals follow.
 */
#include "Tervalo/Verify/VerifySoundBoxLogic.h"

#include <algorithm>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Tervalo/Verify/VerifyWidgets.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"

namespace {

constexpr int kStepColour = 15;
constexpr int kBeepSoundId = 1;
constexpr int kSoundPuzzleType = 2;

using verifywidgets::SetLabel;
using verifywidgets::ShowOf;

// The widget's collider and the widget itself take input exactly when on.
template <class C>
void EnableInput(C* widget, bool bOn) {
    if (widget == nullptr) return;
    if (stage::SceneNode* node = widget->Node()) {
        if (auto* collider = node->template GetComponent<stage::UiCollider>()) collider->SetEnabled(bOn);
    }
    widget->SetEnabled(bOn);
}

void Tip(int nText) { LogicCommon::ShowTips(LogicCommon::TableString(nText)); }

// Turns a backslash followed by the letter n into one line break, so those two characters shrink
// to one. A backslash before anything else, or at the very end, stays as it is.
std::string ReplaceEscapedBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

void VerifySoundBoxLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // InitData gives up while there is no root object, so the base class goes first.
    InitData();
}

void VerifySoundBoxLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // A plain add: a view already on the root is not the one used.
    m_VerifySoundBoxUI = stage::ComponentRef<VerifySoundBoxUI>(VerifySoundBoxUI::Attach(*root));
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (ui == nullptr) return;
    std::vector<ButtonEvent> buttons;
    // Skips a missing widget, so a view that lacks one button still gets the others registered.
    auto add = [&buttons](stage::SceneNode* node, UIMessageManager::UIMsgClickNotify click) {
        if (node != nullptr) buttons.push_back({node, std::move(click), PressSlot::OnBtnPress});
    };
    auto nodeOf = [](auto* widget) { return widget ? widget->Node() : nullptr; };
    // The handlers capture this, so they must not be called after this object is gone.
    add(nodeOf(ui->GetButton_RePlayObject()), [this](stage::SceneNode* o) { Button_RePlayOnButtonClick(o); });
    add(nodeOf(ui->GetButton_StartObject()), [this](stage::SceneNode* o) { Button_StartOnButtonClick(o); });
    add(nodeOf(ui->GetButton_OKObject()), [this](stage::SceneNode* o) { Button_OKOnButtonClick(o); });
    add(nodeOf(ui->GetToggle_ShakeObject()), [this](stage::SceneNode* o) { Toggle_ShakeOnCheckBoxChecked(o); });
    add(nodeOf(ui->GetToggle_SoundObject()), [this](stage::SceneNode* o) { Toggle_SoundOnCheckBoxChecked(o); });
    add(nodeOf(ui->GetButton_InputObject()), [this](stage::SceneNode* o) { Button_InputOnButtonClick(o); });
    RegisterButtons(buttons);
    // Keeps the label's own colour, so that a later puzzle that allows shaking can undo the grey
    // of one that did not.
    if (stage::TextLabel* shake = ui->GetLabel_ShakeObject()) m_colLabel = shake->GetColour();
}

void VerifySoundBoxLogic::SetVisible(bool bVisable) {
    // An open puzzle refuses to be hidden this way. CloseVerfityBox gets past it by clearing
    // m_bNeedShow and calling the base class directly.
    if (!bVisable && m_bNeedShow) return;
    if (bVisable) {
        IVerifyPlatform& platform = HostSlot<IVerifyPlatform>::Get();
        // Despite their names the two saved fields hold "is closed" flags, and they go back
        // unchanged through the SetClose calls. They must be read before the lines below switch
        // music off and effects on. The callers here check IsShow first, because a second opening
        // would save the puzzle's own settings.
        m_bOrigMusicOpen = platform.IsCloseBgMusic();
        m_bOrigSoundOpen = platform.IsCloseSoundEffect();
        platform.SetCloseBgMusic(true);
        platform.SetCloseSoundEffect(false);
    }
    Logic::SetVisible(bVisable);
}

void VerifySoundBoxLogic::SetVerifyBoxVisable(bool bShow, std::int32_t /*nShowCount*/) {
    if (IsShow() != bShow) SetVisible(bShow);
}

void VerifySoundBoxLogic::ClearData() {
    // Both counters are numbers despite their prefix: the signals due in this stage and the
    // signals played so far.
    m_strPlayCount = 0;
    m_strCurPlayCount = 0;
    m_bIsStart = false;
    m_nShowTotalTime = 1000;
    m_lstCurInput.clear();
    // Made once and reused. ShowVersifySoundBox relies on the pointer being set after this call.
    if (!m_pSoundCodeData) m_pSoundCodeData = std::make_unique<S_SCodeMsgData>();
    m_pSoundCodeData->Init();
    m_bIsCanInput = false;
}

void VerifySoundBoxLogic::ShowVersifySoundBox(const S_SCodeMsgData* pData, const std::string& strDesc,
                                              const std::string& strSoundTitle, const std::string& strShakeTitle,
                                              bool bCanSelShock) {
    if (!IsShow()) SetVisible(true);
    // Comes before SetServerData, because the Init inside it would wipe the new data.
    ClearData();
    m_pSoundCodeData->SetServerData(pData);
    m_bNeedShow = true;
    m_bUseShake = false;
    m_strDesc = ReplaceEscapedBreaks(strDesc);
    m_strSoundTitle = strSoundTitle;
    m_strShakeTitle = strShakeTitle;
    m_bCanShake = bCanSelShock;
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (stage::CheckToggle* shake = ui ? ui->GetToggle_ShakeObject() : nullptr) {
        // Without permission to shake, the toggle is unticked and locked and its label turns grey.
        if (!bCanSelShock) shake->Set(false, false);
        EnableInput(shake, bCanSelShock);
        if (stage::TextLabel* label = ui->GetLabel_ShakeObject())
            label->SetColour(bCanSelShock ? m_colLabel : stage::Colour{0.5f, 0.5f, 0.5f, 1.0f});
    }
    Refresh(true);
}

// An end time of 1 or more means the stage has started: replay then takes the place of the start
// button. Typing is locked if bShowBtn and bBegin are both true, but bCan opens it again as the
// signals begin.
void VerifySoundBoxLogic::AckRePlay(bool bCan, bool bShowBtn, std::int64_t lEndTime, bool bBegin) {
    m_bIsStart = lEndTime >= 1;
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (ui != nullptr) {
        ShowOf(ui->GetButton_StartObject(), !m_bIsStart);
        ShowOf(ui->GetButton_RePlayObject(), m_bIsStart);
        // Replay stays clickable even when no replay is left; its handler then shows a tip, going
        // by m_bIsRePlayEnable.
        if (stage::PushButton* replay = ui->GetButton_RePlayObject()) replay->SetEnabledState(true);
    }
    m_bIsRePlayEnable = bShowBtn;
    m_bIsCanInput = !(bShowBtn && bBegin);
    if (bCan) {
        // StarPlayVerifyBox does not reset this counter, so without the line a replay would go on
        // from the old number.
        m_strCurPlayCount = 0;
        StarPlayVerifyBox();
        m_bIsCanInput = true;
    }
}

void VerifySoundBoxLogic::CloseVerfityBox() {
    // The flag has to fall first, or later attempts to hide the box would still be refused.
    m_bNeedShow = false;
    if (IsShow()) Logic::SetVisible(false);
    m_bIsCanInput = false;
    IVerifyPlatform& platform = HostSlot<IVerifyPlatform>::Get();
    platform.SetCloseBgMusic(m_bOrigMusicOpen);
    platform.SetCloseSoundEffect(m_bOrigSoundOpen);
}

// Changes the choice and its display; signals already running keep the type taken at start or
// replay.
void VerifySoundBoxLogic::SetCurVerifyType(eVersifySoundType type) {
    m_eVersifyType = type;
    RefreshToggle();
}

// The current type passes at any time, another type only while no signals are playing.
bool VerifySoundBoxLogic::CheckCanClickToggle(eVersifySoundType type, bool /*bShowTips*/) const {
    return type == m_eVersifyType || !m_bIsCanPlay;
}

std::int32_t VerifySoundBoxLogic::StageCount() const {
    // vNeedCnt sets the number of stages for shaking too, even when the signals are counted from
    // vNeedCntFalse.
    return m_pSoundCodeData ? static_cast<std::int32_t>(m_pSoundCodeData->vNeedCnt.size()) : 0;
}

std::string VerifySoundBoxLogic::ChosenTitle() const {
    if (m_eVersifyType == eVersifySoundType_Sound) return m_strSoundTitle;
    if (m_eVersifyType == eVersifySoundType_Shake) return m_strShakeTitle;
    return {};
}

void VerifySoundBoxLogic::Refresh(bool bReset) {
    RefreshToggle();
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (ui == nullptr) return;
    ShowOf(ui->GetButton_StartObject(), !m_bIsStart);
    ShowOf(ui->GetButton_RePlayObject(), m_bIsStart);
    SetLabel(ui->GetLabel_StyleTitleObject(),
             LogicCommon::TableString(m_lstCurInput.empty() ? eEnumType_SoundStyleTitle : eEnumType_SoundStyleTitleMore));
    if (bReset) {
        if (stage::TextField* input = ui->GetLabel_InputCountObject()) input->SetValue(std::string());
    }
    if (stage::TextLabel* step = ui->GetLabel_StepObject()) {
        const std::int32_t s = StageCount();
        const std::int32_t t = static_cast<std::int32_t>(m_lstCurInput.size());
        // Shows the stages still to do, never less than 1: with 3 stages and 1 answer it reads 2,
        // and with 3 answers it stays at 1. Without stages the label is blank.
        step->SetText(s < 1 ? std::string() : stage::IntegerToString(std::max(1, s - std::min(t, s))));
        step->SetColour(CColor_Configure::Instance().getColorex(kStepColour));
    }
    SetLabel(ui->GetLabel_StyleWarmObject(), std::string());
    SetLabel(ui->GetLabel_InputWarmObject(), std::string());
}

void VerifySoundBoxLogic::RefreshToggle() {
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (ui == nullptr) return;
    if (stage::CheckToggle* sound = ui->GetToggle_SoundObject())
        sound->Set(m_eVersifyType == eVersifySoundType_Sound, false);
    if (stage::CheckToggle* shake = ui->GetToggle_ShakeObject())
        shake->Set(m_eVersifyType == eVersifySoundType_Shake, false);
    const std::string title = ChosenTitle();
    SetLabel(ui->GetLabel_InputTitleObject(), title);
    // Any type other than sound or shake leaves both toggles unticked and the title and
    // description empty.
    const bool bKnown = m_eVersifyType == eVersifySoundType_Sound || m_eVersifyType == eVersifySoundType_Shake;
    SetLabel(ui->GetLabel_DescObject(),
             bKnown ? TableText::FormatNamed("the server's puzzle text", m_strDesc, title) : std::string());
}

// Runs from UpdateUI, so a change of m_bIsCanInput reaches the screen with the next update. The
// input button shows exactly while typing is locked.
void VerifySoundBoxLogic::UpdateInputCountEnable() {
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    if (ui == nullptr) return;
    EnableInput(ui->GetLabel_InputCountObject(), m_bIsCanInput);
    ShowOf(ui->GetButton_InputObject(), !m_bIsCanInput);
}

std::int64_t VerifySoundBoxLogic::NowMs() {
    return static_cast<std::int64_t>(stage::FrameClock::GetInstance().RealtimeSinceStartup() * 1000.0f);
}

// Returns the number of signals for the current stage, not a type. Choosing shake also sets
// m_bUseShake, which is later sent with the answer.
std::int64_t VerifySoundBoxLogic::CheckPlayType() {
    const std::size_t stage = m_lstCurInput.size();
    if (!m_pSoundCodeData) return kMissingCount;
    const std::vector<std::int32_t>* counts = nullptr;
    if (m_eSelVerifyType == eVersifySoundType_Sound) {
        counts = &m_pSoundCodeData->vNeedCnt;
    } else if (m_eSelVerifyType == eVersifySoundType_Shake) {
        counts = m_bCanShake ? &m_pSoundCodeData->vNeedCnt : &m_pSoundCodeData->vNeedCntFalse;
        m_bUseShake = true;
    }
    // Guards the index: with counts for two stages and two answers entered, stage is 2 and there
    // is nothing to read.
    if (counts == nullptr || stage >= counts->size()) return kMissingCount;
    return (*counts)[stage];
}

// Gives the gap between two signals in milliseconds, drawn from the server's limits for the type
// being played.
std::int64_t VerifySoundBoxLogic::RandShowTime() const {
    if (!m_pSoundCodeData) return kDefaultGapMs;
    std::int32_t lo = 0;
    std::int32_t hi = 0;
    if (m_eSelVerifyType == eVersifySoundType_Sound) {
        lo = m_pSoundCodeData->nBlinkTimeMin;
        hi = m_pSoundCodeData->nBlinkTimeMax;
    } else if (m_eSelVerifyType == eVersifySoundType_Shake) {
        lo = m_pSoundCodeData->nShockTimeMin;
        hi = m_pSoundCodeData->nShockTimeMax;
    } else {
        return kDefaultGapMs;
    }
    // An upper limit below 1 counts as not set. Equal or reversed limits give the lower one, so
    // 500 and 500 yield 500, and Range is called only with lo below hi.
    if (hi < 1) return kDefaultGapMs;
    if (lo >= hi) return lo;
    return stage::ChanceSource::GetInstance().Range(lo, hi);
}

void VerifySoundBoxLogic::StarPlayVerifyBox() {
    m_strPlayCount = CheckPlayType();
    if (VerifySoundBoxUI* ui = GetVerifySoundBoxUI()) {
        if (stage::PushButton* start = ui->GetButton_StartObject()) start->SetEnabledState(false);
    }
    // A delay that the clock has long passed: the first signal comes at once.
    m_nShowTotalTime = RandShowTime();
    // Nothing plays here; the flag lets the next UpdateUI give the first signal.
    m_bIsCanPlay = true;
}

void VerifySoundBoxLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (!StaysInFrame()) return;
    // At most one signal per update, since playing it moves the due time forward.
    if (m_bIsCanPlay && NowMs() >= m_nShowTotalTime) TryPlayVerifyBox();
    UpdateInputCountEnable();
}

void VerifySoundBoxLogic::TryPlayVerifyBox() {
    // Counts before comparing: with 3 signals due, calls one to three play and the fourth stops.
    // The end therefore comes one gap after the last signal, and a count below 1 stops without any
    // signal.
    ++m_strCurPlayCount;
    if (m_strCurPlayCount <= m_strPlayCount) {
        PlayVerifyBox();
        return;
    }
    StopPlay();
}

void VerifySoundBoxLogic::PlayVerifyBox() {
    if (VerifySoundBoxUI* ui = GetVerifySoundBoxUI()) {
        if (stage::PushButton* start = ui->GetButton_StartObject()) start->SetEnabledState(false);
    }
    // From here on the field holds a point on the clock. It is reckoned from now, so a late frame
    // shifts the following signals instead of bunching them.
    m_nShowTotalTime = NowMs() + RandShowTime();
    IVerifyPlatform& platform = HostSlot<IVerifyPlatform>::Get();
    if (m_eSelVerifyType == eVersifySoundType_Shake) {
        platform.Vibrate();
    } else {
        platform.PlaySound(kBeepSoundId, 1.0f, false);
    }
}

void VerifySoundBoxLogic::PlayVerifyShake() { HostSlot<IVerifyPlatform>::Get().Vibrate(); }

// Reached when the count is used up and also when the player confirms early; in both cases typing
// is open afterwards.
void VerifySoundBoxLogic::StopPlay() {
    m_bIsCanPlay = false;
    if (VerifySoundBoxUI* ui = GetVerifySoundBoxUI()) {
        if (stage::PushButton* start = ui->GetButton_StartObject()) start->SetEnabledState(true);
    }
    m_bIsCanInput = true;
}

void VerifySoundBoxLogic::Button_StartOnButtonClick(stage::SceneNode* /*obj*/) {
    m_bIsCanInput = false;
    // Fixes the type for this round, so a toggle changed during play does not alter the signals.
    // The playing itself waits for the server's reply in AckRePlay.
    m_eSelVerifyType = m_eVersifyType;
    VerifyBoxNet::Instance().ReqVCodeLookTips(true, kSoundPuzzleType, static_cast<std::int32_t>(m_lstCurInput.size()));
}

void VerifySoundBoxLogic::Button_RePlayOnButtonClick(stage::SceneNode* /*obj*/) {
    m_eSelVerifyType = m_eVersifyType;
    // Set from the last AckRePlay; when it is false no request goes out.
    if (!m_bIsRePlayEnable) {
        Tip(eEnumType_MaxVersifyCount);
        return;
    }
    m_bIsCanInput = false;
    // False marks a replay, where the start button sends true. The last argument is the stage
    // index, so after two answers it is 2.
    VerifyBoxNet::Instance().ReqVCodeLookTips(false, kSoundPuzzleType, static_cast<std::int32_t>(m_lstCurInput.size()));
}

void VerifySoundBoxLogic::Button_OKOnButtonClick(stage::SceneNode* /*obj*/) { TryVerifySoundBox(); }

void VerifySoundBoxLogic::TryVerifySoundBox() {
    VerifySoundBoxUI* ui = GetVerifySoundBoxUI();
    stage::TextField* input = ui ? ui->GetLabel_InputCountObject() : nullptr;
    if (input == nullptr) return;
    std::int32_t count = 0;
    // A text that is no whole 32-bit number counts as no input at all.
    if (input->Value().empty() || !stage::TryParseInt32(input->Value(), count)) {
        Tip(eEnumType_Young11);
        input->SetValue(std::string());
        return;
    }
    // Confirming while signals still play ends them, so that none runs on into the next stage.
    if (m_bIsCanPlay) StopPlay();
    // This moves the puzzle on: code that reads the list's size now sees the next stage.
    m_lstCurInput.push_back(count);
    if (StageCount() < 1) return;
    // With 3 stages the first and second answers lead on to the next stage, and the third sends
    // the list.
    if (static_cast<std::int32_t>(m_lstCurInput.size()) < StageCount()) {
        ContinueShowSoundBox();
        return;
    }
    VerifyBoxNet::Instance().ReqVerifyCode(&m_lstCurInput, m_eSelVerifyType, m_bUseShake);
}

void VerifySoundBoxLogic::ContinueShowSoundBox() {
    m_bIsCanInput = false;
    // Makes Refresh bring the start button back, so the player has to ask the server again for the
    // next stage. ClearData is not used here because it would drop the answers entered so far.
    m_bIsStart = false;
    if (!IsShow()) SetVisible(true);
    m_strCurPlayCount = 0;
    Refresh(true);
}

void VerifySoundBoxLogic::Toggle_SoundOnCheckBoxChecked(stage::SceneNode* /*obj*/) {
    SetCurVerifyType(eVersifySoundType_Sound);
}

void VerifySoundBoxLogic::Toggle_ShakeOnCheckBoxChecked(stage::SceneNode* /*obj*/) {
    IVerifyPlatform& platform = HostSlot<IVerifyPlatform>::Get();
    // Shaking needs the platform's permission. Without it the player is asked, the choice falls
    // back to sound, which also redraws the ticks, and shake has to be picked again once
    // permission is given.
    if (platform.HasPermission(kVibratePermission)) {
        SetCurVerifyType(eVersifySoundType_Shake);
        return;
    }
    platform.RequestPermission(kVibratePermission);
    SetCurVerifyType(eVersifySoundType_Sound);
    Tip(eEnumType_ReqOpenVibrate);
}

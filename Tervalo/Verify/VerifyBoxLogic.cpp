/*
 * Runs the picture puzzle box from opening to the sending of the trace. ShowVerfityBox stores the
 * puzzle and builds the grid, AckRePlay sets the end time that starts it, and UpdateUI then plays
 * the answer cell by cell and collects the cells under a held pointer. The trace in
 * m_lstCurSelIndex goes out through VerifyBoxNet, either from the OK button or from UpDateTime
 * when time runs out. Finger puzzles are traced; erasure puzzles swap icons by dragging. An
 * m_lEndTime below 1 means that no time is running, and m_bShowSelItem says whether the answer may
 * play.
 */
#include "Tervalo/Verify/VerifyBoxLogic.h"

#include <algorithm>
#include <cstdint>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/input/InputState.h"
#include "Stage/render/CameraView.h"
#include "Stage/ui/UiRaycast.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Verify/VerifyBoxItemCtrl.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Tervalo/Verify/VerifyWidgets.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

using verifywidgets::SetLabel;
using verifywidgets::ShowNode;
using verifywidgets::ShowOf;

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The clip region that holds side cells of (cw, ch) inside the softness.
stage::Vector4 FitRegion(const stage::ClipPanel& panel, int cw, int ch, int n) {
    const stage::Vector4 r = panel.BaseClipRegion();
    const stage::Vector2 soft = panel.ClipSoftness();
    // The size comes from the cells and the softness, not from the old size, so repeated calls do
    // not make it grow. Three cells of 100 with a softness of 4 give 2 x 4 + 300 = 308.
    return {r.x, r.y, 2.0f * soft.x + static_cast<float>(cw * n), 2.0f * soft.y + static_cast<float>(ch * n)};
}

stage::ClipPanel* PanelOf(stage::ScrollArea* scroll) {
    return scroll != nullptr && scroll->Node() != nullptr ? scroll->Node()->GetComponent<stage::ClipPanel>() : nullptr;
}

}  // namespace

VerifyBoxLogic::VerifyBoxLogic() : Logic(eUI_VerifyBox) {}

// One object for the whole program, created at first use; a change made through the reference
// holds for every later opening.
VerifyBoxSettings& VerifyBoxLogic::Settings() {
    static VerifyBoxSettings settings;
    return settings;
}

void VerifyBoxLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void VerifyBoxLogic::InitData() {
    // Installed before the view is looked for, so the clock row has its call even if the view is
    // missing. The lambda holds no pointer to this object: it takes the controller it is handed,
    // and the cast passes over null or another type.
    UIUpdate::Instance().SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* box = dynamic_cast<VerifyBoxLogic*>(logic)) box->UpDateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_VerifyBoxUI = stage::ComponentRef<VerifyBoxUI>(VerifyBoxUI::Attach(*root));
    VerifyBoxUI* ui = GetVerifyBoxUI();
    if (ui == nullptr) return;
    std::vector<ButtonEvent> buttons;
    auto add = [&buttons](stage::PushButton* button, UIMessageManager::UIMsgClickNotify click) {
        // A button the view lacks is left out, and the others still register.
        if (button != nullptr) buttons.push_back({button->Node(), std::move(click), PressSlot::OnBtnPress});
    };
    add(ui->GetButton_RePlayObject(), [this](stage::SceneNode* o) { Button_RePlayOnButtonClick(o); });
    add(ui->GetButton_ClearObject(), [this](stage::SceneNode* o) { Button_ClearOnButtonClick(o); });
    add(ui->GetButton_OKObject(), [this](stage::SceneNode* o) { Button_OKOnButtonClick(o); });
    add(ui->GetButton_StartObject(), [this](stage::SceneNode* o) { Button_StartOnButtonClick(o); });
    RegisterButtons(buttons);
}

void VerifyBoxLogic::SetVisible(bool bVisable) {
    // While m_bNeedShow is set the box refuses to be hidden, also through
    // SetVerifyBoxVisable(false). CloseVerfityBox clears the flag first and is the way to close
    // it.
    if (!bVisable && m_bNeedShow) return;
    Logic::SetVisible(bVisable);
}

void VerifyBoxLogic::SetVerifyBoxVisable(bool bShow, std::int32_t /*nShowCount*/, std::int32_t /*nType*/) {
    if (IsShow() != bShow) SetVisible(bShow);
}

// Back to an empty, unstarted puzzle. The end time, the texts and the erasure list are not touched
// here; ShowVerfityBox sets those itself.
void VerifyBoxLogic::ClearData() {
    m_nShowCount = 0;
    m_eCurShowVerifyType = eShowVerifyType_None;
    m_lstAnswer.clear();
    m_lstCurSelIndex.clear();
    m_nCurIndex = -1;
    m_bShowSelItem = false;
    m_fCurShowTime = 0.0f;
    m_bStarPress = false;
    m_nPlayCount = 0;
    m_nCurPlayCount = 0;
    m_fCurShowColorTime = 0.0f;
    m_atlasType = 11;
    m_fTolTipsTime = 2.0f;
    m_fCurTipsTime = 0.0f;
    m_bIsStart = false;
}

void VerifyBoxLogic::ShowVerfityBox(const std::string& strTitle, const std::string& strText,
                                    const std::vector<std::int32_t>* lstRight,
                                    const std::vector<std::int32_t>* lstShow, std::int32_t nPlayCount,
                                    std::int32_t nCellCount, std::int32_t nRandType, float fShowTime) {
    // One list may be null and is then taken as empty; with both null there is no puzzle to show.
    if (lstRight == nullptr && lstShow == nullptr) return;
    // Tested before anything changes, so a refused grid leaves a box that is already open as it
    // was.
    if (nCellCount > Settings().nMaxShowCount) {
        DebugCustom::LogError("VerifyBoxLogic.ShowVerfityBox: a grid side of " + stage::IntegerToString(nCellCount) +
                              " is above the cap of " + stage::IntegerToString(Settings().nMaxShowCount) +
                              "; nothing opened");
        return;
    }
    if (!IsShow()) SetVisible(true);
    if (VerifyBoxUI* ui = GetVerifyBoxUI()) ShowNode(ui->GetPanel_ShowTipsObject(), false);
    // Has to come before the assignments below, as it empties the answer, the side and the type.
    ClearData();
    m_lEndTime = 0;
    m_bNeedShow = true;
    m_strTitle = strTitle;
    m_strText = strText;
    m_lstAnswer = lstRight ? *lstRight : std::vector<std::int32_t>{};
    m_lstShowErasure = lstShow ? *lstShow : std::vector<std::int32_t>{};
    m_nPlayCount = nPlayCount;
    m_nShowCount = nCellCount;
    m_eCurShowVerifyType = static_cast<eShowVerifyType>(nRandType);
    m_fShowTotalTime = fShowTime;
    // The icon names must be drawn before RefreshBoxItemList, which looks them up by the numbers
    // in m_lstShowErasure.
    if (m_eCurShowVerifyType == eShowVerifyType_Erasure) RandErasureSprite(m_nShowCount);
    RefreshBtnShow();
    RefeshInfo();
    RefreshBoxItemList();
    // Needs the cells to exist and comes after they are filled, since filling puts every noise
    // sprite back to white and shape 0.
    UpdateShowSpriteColor();
    m_bResetPlayRight = true;
    m_fCurShowResetTime = 0.0f;
    // ClearData has just set m_fCurShowTime to 0, so this wait is 0 too and the answer starts in
    // the first update after m_bIsStart is set.
    m_fCurShowResetTotalTime = 5.0f * m_fCurShowTime;
}

void VerifyBoxLogic::AckRePlay(bool bCan, bool bShowBtn, std::int64_t lEndTime) {
    // An end time of 1 or more is what makes the puzzle count as started; RefreshBtnShow then
    // swaps the start button for the replay button.
    m_bIsStart = lEndTime >= 1;
    RefreshBtnShow();
    // When refused, the trace and the icons stay, while the end time and the buttons are still
    // brought up to date.
    if (bCan) {
        ClearTrace();
        RefreshBoxItemList();
        m_bResetPlayRight = true;
        m_fCurShowResetTime = 0.0f;
        // Five times what the current step has already run: 0.1 s into a step gives a wait of 0.5
        // s.
        m_fCurShowResetTotalTime = 5.0f * m_fCurShowTime;
    }
    // Arms the clock again after a time-out has sent its request. It must be set before UpDateTime
    // below, which returns at once without it.
    m_bCanSend = true;
    m_lEndTime = lEndTime;
    if (VerifyBoxUI* ui = GetVerifyBoxUI()) {
        if (stage::PushButton* replay = ui->GetButton_RePlayObject()) replay->SetEnabledState(bShowBtn);
    }
    // Called directly so that the countdown and the OK button are right without waiting for the
    // clock row.
    UpDateTime();
}

void VerifyBoxLogic::CloseVerfityBox() {
    // Cleared first, because SetVisible(false) is ignored while it is set.
    m_bNeedShow = false;
    m_lEndTime = 0;
    if (IsShow()) SetVisible(false);
}

void VerifyBoxLogic::UpDateTime() {
    if (!m_bCanSend) return;
    VerifyBoxUI* ui = GetVerifyBoxUI();
    // Without an end time both the countdown and the OK button are hidden, so a trace can be
    // confirmed by button only while time runs.
    const bool bHasEnd = m_lEndTime >= 1;
    if (ui != nullptr) {
        ShowOf(ui->GetLabel_CDTimeObject(), bHasEnd);
        ShowOf(ui->GetButton_OKObject(), bHasEnd);
    }
    if (!bHasEnd) return;
    const stage::DateTime end = CServerTime::Instance().secondToDataTime(m_lEndTime);
    const stage::DateTime now = CServerTime::Instance().GetServerTime();
    // Strictly past the end: at the very end time the label still shows 00:00:00.
    if (end < now) {
        // Cleared before sending, so that the following clock calls do not send again; AckRePlay
        // sets it anew.
        m_bCanSend = false;
        // Sends the trace as it stands, even an empty one; the minimum of two cells holds only for
        // the OK button.
        VerifyBoxNet::Instance().ReqVerifyCode(&m_lstCurSelIndex, m_eCurShowVerifyType, false);
        return;
    }
    const stage::TimeSpan left = end - now;
    if (ui != nullptr)
        SetLabel(ui->GetLabel_CDTimeObject(),
                 stage::Format("{0:d2}:{1:d2}:{2:d2}", left.Hours(), left.Minutes(), left.Seconds()));
}

void VerifyBoxLogic::RefreshBtnShow() {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    if (ui == nullptr) return;
    // The two buttons exclude each other, with m_bIsStart as the only switch.
    ShowOf(ui->GetButton_StartObject(), !m_bIsStart);
    ShowOf(ui->GetButton_RePlayObject(), m_bIsStart);
}

void VerifyBoxLogic::RefeshInfo() {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_VerifyBoxObject() : nullptr;
    if (grid == nullptr) return;
    const int cw = static_cast<int>(grid->cellWidth);
    const int ch = static_cast<int>(grid->cellHeight);
    const int n = m_nShowCount;
    // As many cells to a line as the side makes the n x n cells a square, which the clip region
    // below is sized for.
    grid->maxPerLine = n;
    if (stage::ClipPanel* panel = PanelOf(ui->GetScrollView_VerifyBoxObject())) {
        const stage::Vector4 region = FitRegion(*panel, cw, ch, n);
        panel->SetBaseClipRegion(region);
        // Puts the grid's origin half a cell and 5 units in from the left and top edges, with the
        // region's centre taken as x 0. For a cell of 100 and a region of 308: x = 5 - (154 - 50)
        // = -99, and y is the region's y + 104 - 5.
        const float x = 5.0f - (region.z / 2.0f - static_cast<float>(cw / 2));
        const float y = region.y + (region.w / 2.0f - static_cast<float>(ch / 2)) - 5.0f;
        if (grid->Node() != nullptr) grid->Node()->GetPlacement().SetLocalPosition({x, y, 0.0f});
        grid->SetEnabled(true);
    }
    if (stage::ClipPanel* save = PanelOf(ui->GetScrollView_SaveShowObject()))
        save->SetBaseClipRegion(FitRegion(*save, cw, ch, n));
    ShowOf(ui->GetSprite_ComBoxBgObject(), true);
    SetLabel(ui->GetLabel_BoxTitleObject(), m_strTitle);
    SetLabel(ui->GetLabel_BoxDescObject(), m_strText);
    ShowNode(ui->GetPanel_SaveShowObject(), m_nShowColorType == 1);
}

VerifyBoxItemCtrl* VerifyBoxLogic::AddCell(stage::SceneNode& grid, stage::SceneNode& pattern) {
    stage::SceneNode* node = stage::World::GetInstance().AddChild(&grid, pattern);
    if (node == nullptr) return nullptr;
    // The copy is made from a hidden template, so it has to be switched on.
    node->SetActive(true);
    VerifyBoxItemCtrl* cell = node->AddComponent<VerifyBoxItemCtrl>();
    UIMessageManager& router = UIMessageManager::GetInstance();
    RegisterEventClick(node, node->GetComponent<EventNotify>());
    // The handlers are added once, when the cell is made. RefreshBoxItemList reuses cells without
    // coming here, so a click is not handled twice.
    router.AddClickNotify(node, [this](stage::SceneNode* o) { VerifyBoxItemCtrlOnButtonClick(o); });
    router.AddPressNotify(node, [this](stage::SceneNode* o, bool down) { VerifyBoxItemCtrlOnBtnPress(o, down); });
    router.AddDragEndNotify(node,
                            [this](stage::SceneNode* src, stage::SceneNode* tar) { VerifyBoxItemCtrlOnDragEnd(src, tar); });
    // Appended in the order of the grid, which lets CellAt use a cell's index as its place in this
    // list.
    m_lstCells.emplace_back(node);
    return cell;
}

void VerifyBoxLogic::RefreshBoxItemList() {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_VerifyBoxObject() : nullptr;
    stage::ImageSprite* templ = ui ? ui->GetVerifyBoxItemObject() : nullptr;
    if (grid == nullptr || templ == nullptr || grid->Node() == nullptr || templ->Node() == nullptr) return;
    stage::SceneNode& pattern = *templ->Node();
    pattern.SetActive(false);
    // All cells are hidden first and the needed ones shown again, so going from a side of 5 to 3
    // leaves 16 cells hidden for later use.
    for (const stage::NodeRef& cell : m_lstCells) ShowNode(cell.Get(), false);
    // A negative side is caught here, as its square would be a positive count.
    const std::int32_t count = m_nShowCount > 0 ? m_nShowCount * m_nShowCount : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        stage::SceneNode* node = static_cast<std::size_t>(i) < m_lstCells.size() ? m_lstCells[i].Get() : nullptr;
        VerifyBoxItemCtrl* cell = node ? node->GetComponent<VerifyBoxItemCtrl>() : AddCell(*grid->Node(), pattern);
        if (cell == nullptr || cell->Node() == nullptr) continue;
        ShowNode(cell->Node(), true);
        std::string name;
        if (m_eCurShowVerifyType == eShowVerifyType_Finger) {
            randBox.GetRandom();
            // Also sets m_atlasType, so each finger cell can have its own kind of atlas;
            // UpdateInfo below must therefore read it after this call.
            name = RandFingerSprite();
        } else if (m_eCurShowVerifyType == eShowVerifyType_Erasure) {
            const std::size_t at = static_cast<std::size_t>(i);
            // With {2, 0, 1} cell 0 takes the third name. A cell without an entry, or with a
            // number outside the names, is still shown but gets an empty name.
            if (at < m_lstShowErasure.size() && m_lstShowErasure[at] >= 0 &&
                static_cast<std::size_t>(m_lstShowErasure[at]) < m_lstSpriteName.size())
                name = m_lstSpriteName[static_cast<std::size_t>(m_lstShowErasure[at])];
        }
        cell->UpdateInfo(i, name, m_atlasType, m_fShowTotalTime, Contains(m_lstAnswer, i), m_nShowColorType);
        cell->Node()->SetName(pattern.Name() + stage::IntegerToString(i));
    }
    grid->repositionNow = true;
    // Lets the answer play again after any refill of the grid.
    m_bShowSelItem = true;
}

std::string VerifyBoxLogic::RandFingerSprite() {
    const std::int32_t a = randBox.GetRandom();
    // An even draw picks the hero heads, an odd one the items.
    m_atlasType = a % 2 == 0 ? eShowType_HeroHead : eShowType_Item;
    ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    const std::int32_t b = randBox.GetRandom();
    auto atlas = atlases ? atlases->GetRandAtlas(b, static_cast<eAtlasShowType>(m_atlasType)) : nullptr;
    if (!atlas) return {};
    const std::vector<std::string> names = atlas->SpriteNames();
    // An empty name is the answer for every failure here, and the cell is then filled with it.
    if (names.empty()) return {};
    CRandom deck(static_cast<std::int32_t>(names.size()));
    return names[static_cast<std::size_t>(deck.GetRandom())];
}

void VerifyBoxLogic::RandErasureSprite(std::int32_t k) {
    // Emptied first, so that a failure further down leaves no names from the last puzzle.
    m_lstSpriteName.clear();
    static constexpr eAtlasShowType kKinds[] = {eShowType_HeroHead, eShowType_Material, eShowType_Item};
    m_atlasType = kKinds[randBox.GetRandom() % 3];
    ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    const std::int32_t b = randBox.GetRandom();
    auto atlas = atlases ? atlases->GetRandAtlas(b, static_cast<eAtlasShowType>(m_atlasType)) : nullptr;
    if (!atlas) return;
    const std::vector<std::string> names = atlas->SpriteNames();
    // Fewer names than asked for leaves the list empty rather than partly filled, since the
    // erasure numbers are meant to reach k names.
    if (static_cast<std::int32_t>(names.size()) < k) return;
    CRandom deck(static_cast<std::int32_t>(names.size()));
    for (std::int32_t i = 0; i < k; ++i) m_lstSpriteName.push_back(names[static_cast<std::size_t>(deck.GetRandom())]);
}

VerifyBoxItemCtrl* VerifyBoxLogic::CellAt(std::int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstCells.size()) return nullptr;
    stage::SceneNode* node = m_lstCells[static_cast<std::size_t>(nIndex)].Get();
    // Hidden cells are left over from a larger grid, and an answer that points at one finds
    // nothing.
    if (node == nullptr || !node->ActiveSelf() || nIndex >= m_nShowCount * m_nShowCount) return nullptr;
    return node->GetComponent<VerifyBoxItemCtrl>();
}

VerifyBoxItemCtrl* VerifyBoxLogic::LastShown() const {
    stage::SceneNode* node = m_pCurShowSelCtrl.Get();
    return node ? node->GetComponent<VerifyBoxItemCtrl>() : nullptr;
}

void VerifyBoxLogic::ClearMarks() {
    // Goes through the hidden cells as well, so a cell that is reused later does not come back
    // marked.
    for (const stage::NodeRef& ref : m_lstCells) {
        stage::SceneNode* node = ref.Get();
        if (VerifyBoxItemCtrl* cell = node ? node->GetComponent<VerifyBoxItemCtrl>() : nullptr) cell->SetSelect(false);
    }
}

void VerifyBoxLogic::ClearTrace() {
    m_lstCurSelIndex.clear();
    ClearMarks();
    m_bStarPress = false;
    // A new trace may begin on the cell the last one ended on.
    lastObj = stage::NodeRef();
}

// Starts the answer from its first cell and lights that one at once, instead of after a first
// step. Clearing m_bResetPlayRight at the end keeps UpdateSequence from restarting it every frame.
void VerifyBoxLogic::ResetPlayRight() {
    ClearMarks();
    m_fCurShowTime = 0.0f;
    m_nCurPlayCount = 0;
    m_nCurIndex = 0;
    m_bShowSelItem = true;
    RefeshFingerList();
    m_bResetPlayRight = false;
}

void VerifyBoxLogic::RefeshFingerList() {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    if (ui == nullptr || ui->GetGrid_VerifyBoxObject() == nullptr || m_lstAnswer.empty()) return;
    const std::int32_t size = static_cast<std::int32_t>(m_lstAnswer.size());
    // Playing has stopped, by the play count or by the player: only the last cell's mark is
    // cleared and no new cell is lit.
    if (!m_bShowSelItem) {
        if (VerifyBoxItemCtrl* last = LastShown()) last->ShowSelectPlay(false);
        return;
    }
    // An answer of 4 cells runs 0, 1, 2, 3, then 4 as the pause, and 5 comes back here as 0. The
    // -1 from ClearData becomes 0 as well.
    if (m_nCurIndex < 0 || m_nCurIndex > size) m_nCurIndex = 0;
    // In the pause after the last cell nothing is changed.
    if (m_nCurIndex >= size) return;
    VerifyBoxItemCtrl* cell = CellAt(m_lstAnswer[static_cast<std::size_t>(m_nCurIndex)]);
    if (cell == nullptr) return;
    randRedBox.GetRandom();
    randGreenBox.GetRandom();
    randBlueBox.GetRandom();
    // Fetched before m_pCurShowSelCtrl is overwritten below; the comparison keeps a cell that is
    // lit twice in a row from being ended right after its start.
    VerifyBoxItemCtrl* before = LastShown();
    cell->ShowSelectPlay(true);
    if (before != nullptr && before != cell) before->ShowSelectPlay(false);
    m_pCurShowSelCtrl = stage::NodeRef(cell->Node());
}

void VerifyBoxLogic::UpdateShowSpriteColor() {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    if (ui == nullptr || ui->GetGrid_VerifyBoxObject() == nullptr) return;
    stage::ValueSlider* slider = ui->GetSlider_BoxObject();
    // A missing slider, or one at 0, leaves each noise sprite the alpha it has, because
    // UpdateSpriteColor takes over only values above 0.
    const float alpha = slider ? slider->Value() : 0.0f;
    for (const stage::NodeRef& ref : m_lstCells) {
        stage::SceneNode* node = ref.Get();
        if (node == nullptr || !node->ActiveSelf()) continue;
        VerifyBoxItemCtrl* cell = node->GetComponent<VerifyBoxItemCtrl>();
        if (cell == nullptr) continue;
        const int r = randRedBox.GetRandom();
        const int g = randGreenBox.GetRandom();
        const int b = randBlueBox.GetRandom();
        const int x = randBox.GetRandom();
        const int y = randBox.GetRandom();
        const int k = randBox.GetRandom();
        cell->UpdateSpriteColor(r, g, b, x, y, k, alpha);
    }
    m_fCurShowColorTime = 0.0f;
    // A draw of 20 gives (20 + 50) / 100 = 0.7, and draws from 50 up are held at 1. With a show
    // time of 0.15 the next change then comes after 0.15 x 0.7 x 5 = 0.525 s.
    const float scale = std::min(static_cast<float>(randColorScale.GetRandom() + 50) / 100.0f, 1.0f);
    m_fCurShowColorTotalTime = m_fShowTotalTime * scale * 5.0f;
}

void VerifyBoxLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!StaysInFrame()) return;
    // Runs before the type is tested, so a tip also goes away in an erasure puzzle.
    UpdateTips(fDTime);
    if (m_eCurShowVerifyType != eShowVerifyType_Finger) return;
    UpdateSequence(fDTime);
    // Done every frame the pointer is held; the press handler itself adds no cell.
    if (m_bStarPress) TraceOver(GetRayObject());
}

void VerifyBoxLogic::UpdateSequence(float fDTime) {
    // The wait before playing counts only once the puzzle has started, while the noise below keeps
    // changing before that too.
    if (m_bResetPlayRight && m_bIsStart) {
        m_fCurShowResetTime += fDTime;
        if (m_fCurShowResetTime >= m_fCurShowResetTotalTime) ResetPlayRight();
    }
    m_fCurShowColorTime += fDTime;
    if (m_fCurShowColorTime >= m_fCurShowColorTotalTime) UpdateShowSpriteColor();
    if (!m_bShowSelItem || !m_bIsStart) return;
    m_fCurShowTime += fDTime;
    const std::int32_t size = static_cast<std::int32_t>(m_lstAnswer.size());
    // The place just past the last cell is a pause of two steps. The test against 0 keeps an empty
    // answer from counting as a play that ended.
    const bool bPause = m_nCurIndex == size && m_nCurIndex != 0;
    const float step = bPause ? m_fShowTotalTime * 2.0f : m_fShowTotalTime;
    if (m_fCurShowTime < step) return;
    // Time beyond the step is dropped, so a long frame moves the answer on by one cell at most.
    m_fCurShowTime = 0.0f;
    if (bPause) {
        ++m_nCurPlayCount;
        // A play counts when its pause is over, and a count of 0 or less repeats without end. Two
        // plays of 4 cells at 0.15 s take about 2 x (0.6 + 0.3) = 1.8 s.
        if (m_nPlayCount > 0 && m_nCurPlayCount >= m_nPlayCount) m_bShowSelItem = false;
    }
    ++m_nCurIndex;
    RefeshFingerList();
}

void VerifyBoxLogic::UpdateTips(float fDTime) {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    stage::SceneNode* panel = ui ? ui->GetPanel_ShowTipsObject() : nullptr;
    // Time is counted only while the tip is visible.
    if (panel == nullptr || !panel->ActiveSelf()) return;
    m_fCurTipsTime += fDTime;
    if (m_fCurTipsTime >= m_fTolTipsTime) ShowTips(false, std::string());
}

void VerifyBoxLogic::ShowTips(bool bShow, const std::string& strText) {
    VerifyBoxUI* ui = GetVerifyBoxUI();
    if (ui == nullptr) return;
    ShowNode(ui->GetPanel_ShowTipsObject(), bShow);
    if (!bShow) return;
    SetLabel(ui->GetLabel_TipsObject(), strText);
    // A new tip shown over an old one gets its full time again.
    m_fCurTipsTime = 0.0f;
}

stage::SceneNode* VerifyBoxLogic::GetRayObject() {
    stage::CameraView* camera = GameData::GetInstance().GetGameUINsxCamera();
    if (camera == nullptr) return nullptr;
    const stage::InputState& input = stage::InputState::GetInstance();
    // The first touch goes before the mouse, so one path serves both kinds of input.
    const stage::Vector2 pointer =
        input.TouchCount() > 0 ? input.GetTouch(0).position : stage::Vector2(input.MousePosition());
    const int count =
        stage::UiRaycast::CastFromCamera(stage::World::GetInstance(), *camera, pointer, m_rayHits);
    // Only the first count entries belong to this cast. Hits that are not cells are skipped, so
    // something lying over the grid does not stop the trace.
    for (int i = 0; i < count; ++i) {
        stage::SceneNode* node = m_rayHits[static_cast<std::size_t>(i)].node;
        if (node != nullptr && node->GetComponent<VerifyBoxItemCtrl>() != nullptr) return node;
    }
    return nullptr;
}

void VerifyBoxLogic::TraceOver(stage::SceneNode* hit) {
    VerifyBoxItemCtrl* cell = hit ? hit->GetComponent<VerifyBoxItemCtrl>() : nullptr;
    // Staying on a cell or crossing it again adds nothing: the trace holds each index once, in the
    // order first reached. Cells the pointer jumps over between two frames are not filled in.
    if (cell == nullptr || hit == lastObj.Get() || Contains(m_lstCurSelIndex, cell->GetIndex())) return;
    m_lstCurSelIndex.push_back(cell->GetIndex());
    cell->SetSelect(true);
    lastObj = stage::NodeRef(hit);
}

void VerifyBoxLogic::VerifyBoxItemCtrlOnBtnPress(stage::SceneNode* /*obj*/, bool bIsDown) {
    if (m_eCurShowVerifyType != eShowVerifyType_Finger) return;
    if (!bIsDown) {
        // Letting go ends the collecting but keeps the trace, which the OK button sends.
        m_bStarPress = false;
        return;
    }
    // A press stops the playing answer and drops the earlier trace; the pressed cell itself is
    // added by the next update.
    m_bShowSelItem = false;
    ClearTrace();
    m_bStarPress = true;
}

void VerifyBoxLogic::VerifyBoxItemCtrlOnDragEnd(stage::SceneNode* srcObj, stage::SceneNode* tarObj) {
    if (m_eCurShowVerifyType != eShowVerifyType_Erasure || srcObj == nullptr || tarObj == nullptr) return;
    VerifyBoxItemCtrl* src = srcObj->GetComponent<VerifyBoxItemCtrl>();
    VerifyBoxItemCtrl* tar = tarObj->GetComponent<VerifyBoxItemCtrl>();
    if (src == nullptr || tar == nullptr) return;
    const std::size_t a = static_cast<std::size_t>(src->GetIndex());
    const std::size_t b = static_cast<std::size_t>(tar->GetIndex());
    // A cell that was never filled has index -1, which becomes a huge unsigned value and is turned
    // away here.
    if (a >= m_lstShowErasure.size() || b >= m_lstShowErasure.size()) return;
    // Dragging cell 0 onto cell 2 turns {0, 2, 1} into {1, 2, 0}; the refill then gives both cells
    // their new icons.
    std::swap(m_lstShowErasure[a], m_lstShowErasure[b]);
    RefreshBoxItemList();
}

void VerifyBoxLogic::TryVerifyBoxList() {
    // A single cell is not accepted as a trace; the player gets a tip and nothing is sent.
    if (m_lstCurSelIndex.size() >= 2) {
        VerifyBoxNet::Instance().ReqVerifyCode(&m_lstCurSelIndex, m_eCurShowVerifyType, false);
        return;
    }
    ShowTips(true, LogicCommon::TableString(eEnumType_NoRightfinger));
}

void VerifyBoxLogic::Button_OKOnButtonClick(stage::SceneNode* /*obj*/) { TryVerifyBoxList(); }

void VerifyBoxLogic::Button_ClearOnButtonClick(stage::SceneNode* /*obj*/) {
    m_bShowSelItem = false;
    ClearTrace();
}

void VerifyBoxLogic::Button_StartOnButtonClick(stage::SceneNode* /*obj*/) {
    // Asks for a start only while no end time is set. The box itself does not change until
    // AckRePlay.
    if (m_lEndTime < 1) VerifyBoxNet::Instance().ReqVCodeLookTips(true, 0, 0);
}

void VerifyBoxLogic::Button_RePlayOnButtonClick(stage::SceneNode* /*obj*/) {
    VerifyBoxNet::Instance().ReqVCodeLookTips(false, 0, 0);
}

// Sides of 3 to 5.
void VerifyBoxLogic::TestVerifyBox() { RandRightFinger(randBox.GetRandom() % 3 + 3); }

// Builds an answer as a walk over neighbouring cells that never enters a cell twice, then opens
// the box with it.
void VerifyBoxLogic::RandRightFinger(std::int32_t n) {
    if (n <= 0) return;
    const std::int32_t cells = n * n;
    CRandom start(cells);
    std::vector<std::int32_t> path{start.GetRandom()};
    std::int32_t target = randBox.GetRandom() % cells;
    // Short draws are raised, so the walk aims for at least 3 cells; a dead end can still stop it
    // before its target.
    if (target < 4) target = 3;
    bool bChose = false;
    std::vector<std::int32_t> free;
    // Past the target the walk goes on as long as its last step had a choice, and ends after a
    // forced step or in a dead end. Each turn adds an unused cell, so it cannot run longer than
    // the grid has cells.
    while (static_cast<std::int32_t>(path.size()) < target || bChose) {
        const std::int32_t last = path.back();
        const std::int32_t row = last / n;
        const std::int32_t col = last % n;
        free.clear();
        // On a side of 3, cell 5 is row 1, column 2, and has the neighbours 2, 8 and 4. The row
        // and column tests keep a step from leaving the grid or wrapping into the next row.
        if (row > 0) free.push_back(last - n);
        if (row < n - 1) free.push_back(last + n);
        if (col > 0) free.push_back(last - 1);
        if (col < n - 1) free.push_back(last + 1);
        std::erase_if(free, [&path](std::int32_t c) { return Contains(path, c); });
        if (free.empty()) break;
        bChose = free.size() > 1;
        if (!bChose) {
            path.push_back(free.front());
            continue;
        }
        CRandom pick(static_cast<std::int32_t>(free.size()));
        path.push_back(free[static_cast<std::size_t>(pick.GetRandom())]);
    }
    const std::vector<std::int32_t> none;
    ShowVerfityBox(m_strTitle, m_strText, &path, &none, 2, n, eShowVerifyType_Finger, 0.15f);
}

void VerifyBoxLogic::RandRightErasure(std::int32_t n) {
    // Sides below 4 become 3 with 9 entries. A side of 5 gives 25 entries drawn from a deck of 5,
    // one icon number for each cell.
    const std::int32_t k = n < 4 ? 3 : n;
    const std::int32_t entries = n < 4 ? 9 : n * n;
    CRandom deck(k);
    std::vector<std::int32_t> swap;
    for (std::int32_t i = 0; i < entries; ++i) swap.push_back(deck.GetRandom());
    const std::vector<std::int32_t> none;
    ShowVerfityBox(m_strTitle, m_strText, &none, &swap, 2, k, eShowVerifyType_Erasure, 0.15f);
}

/*
 * Runs the box-opening screen: a row of box icons with their counts and a set of reel columns that
 * each come to rest on one item. Showing it builds the columns once and starts the first reel;
 * UpdateUI then starts the others one by one, counts down to repainting the result and keeps the
 * prices current. OpenResult may arrive at any point of the spin and stores the items, money and
 * row indices, while EndTreasureBoxOpen collects the columns that have stopped. Once there is a
 * result and enough columns have ended, the OK button replaces Stop and Close; otherwise another
 * round starts. Leaving through ShowOpenTreasure hands the totals to the result screen.
 */
#include "Tervalo/Town/TreasureBoxLogic.h"

#include <algorithm>
#include <limits>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/TreasureBagLogic.h"
#include "Tervalo/Town/TreasureExchangeLogic.h"
#include "Tervalo/Town/TreasureOpenResultLogic.h"
#include "Tervalo/Town/TreasureSortLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemPair.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"

namespace w = worldmapscreens;

namespace {

using BoxRows = std::vector<std::shared_ptr<CTreasureHouseBoxItemPair>>;

const STreasureHouseCfg& BoxHouseCfg() { return CommonXML::Instance().GetTHouseCfg(); }

// The item rows of the box that column n shows; null without one.
const BoxRows* ColumnRows(std::int32_t n) {
    // Column n stands for entry n of the configured box list; the table is then asked by that
    // entry's box id, not by n.
    const std::vector<STHouseBoxCfg>& boxes = BoxHouseCfg().sBox;
    if (n < 0 || static_cast<std::size_t>(n) >= boxes.size()) return nullptr;
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    return table ? table->GetTreasureBoxItemList(boxes[static_cast<std::size_t>(n)].nBoxID) : nullptr;
}

Icon_BoxCtrl* BoxCell(stage::SceneNode& node) {
    // Adds the control only where it is missing, so the call can be repeated on a pooled cell
    // without giving it a second one.
    Icon_BoxCtrl* ctrl = node.GetComponent<Icon_BoxCtrl>();
    return ctrl != nullptr ? ctrl : node.AddComponent<Icon_BoxCtrl>();
}

void ShowButton(stage::PushButton* button, bool bShow) {
    WidgetNodes::SetActive(WidgetNodes::NodeOf(button), bShow);
}

template <class L>
void HideScreen() {
    if (L* screen = L::GetInstance()) screen->SetVisible(false);
}

}  // namespace

void TreasureBoxLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureBoxLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureBoxUI = stage::ComponentRef<TreasureBoxUI>(TreasureBoxUI::Attach(*root));
    const TreasureBoxUI* v = m_TreasureBoxUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {v->GetIcon_BoxObject(), [](stage::SceneNode*) {}},
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { ShowOpenTreasure(); }},
        {WidgetNodes::NodeOf(v->GetButton_StopObject()), [](stage::SceneNode*) {}},
        {WidgetNodes::NodeOf(v->GetButton_OKObject()), [this](stage::SceneNode*) { ShowOpenTreasure(); }},
    });
}

void TreasureBoxLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    m_dicEndScoll.clear();
    const MainTreasureLogic* dig = MainTreasureLogic::GetInstance();
    // While the dig screen still has boxes pending, the result flags and the box count are kept,
    // since OpenResult may have set them before this show. Otherwise the screen starts over
    // without a result.
    if (dig == nullptr || !dig->HaveNeedBoxCount()) {
        m_bHaveResult = false;
        m_bResultAnimEnd = false;
        CheckOpenBoxCount();
    }
    Refresh(true);
    // The document gives the first opening's buttons; every later show
    // starts from the same state.
    RefreshBtnShow();
}

void TreasureBoxLogic::CheckOpenBoxCount() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Takes the number of entries, not the sum of their counts: {2, 0, 5} gives 3. It tells
    // EndTreasureBoxOpen how many columns to wait for.
    m_nOpenBoxCount = role ? static_cast<std::int32_t>(role->GetTreasureHouseData().vBoxCount.size()) : 0;
}

void TreasureBoxLogic::Refresh(bool bReset) {
    RefreshBoxItemList(bReset);
    // The item columns are filled on the first refresh only. Later rounds reuse the same cells,
    // and RefreshResultByIndex rewrites what they show.
    if (!m_bInitItem) {
        for (std::int32_t n = 0; n < kColumns; ++n) RefreshItemListByIndex(n, false);
        m_bInitItem = true;
    }
    if (bReset) {
        // Starts column 0 at once and arms the timer for the next; the result countdown begins
        // anew with it.
        ShowNextPlayAnim(true);
        m_fDelayResultTime = m_fDelayResultMaxTime;
    }
}

void TreasureBoxLogic::RefreshBoxItemList(bool bReset) {
    const TreasureBoxUI* v = m_TreasureBoxUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_BoxObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? v->GetIcon_BoxObject() : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    const std::vector<STHouseBoxCfg>& boxes = BoxHouseCfg().sBox;
    const MainTreasureLogic* dig = MainTreasureLogic::GetInstance();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        stage::SceneNode* icon = w::PooledCopy(m_lstBoxTreasureBoxObj, i, *grid->Node(), *pattern,
                                               [](stage::SceneNode& node) { BoxCell(node); });
        if (icon == nullptr) continue;
        // Icon i is asked for by its place in the configuration; without a dig screen every icon
        // gets 0.
        const std::int32_t count = dig != nullptr ? dig->GetBoxCount(static_cast<std::int32_t>(i)) : 0;
        BoxCell(*icon)->UpdateIcon(&boxes[i], count, false);
    }
    w::HideFrom(m_lstBoxTreasureBoxObj, boxes.size());
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void TreasureBoxLogic::RefreshItemListByIndex(std::int32_t nIndex, bool /*bReset*/) {
    const TreasureBoxUI* v = m_TreasureBoxUI.Get();
    stage::SceneNode* column = GetGridByIndex(nIndex);
    stage::SceneNode* pattern = v != nullptr ? v->GetIcon_BoxObject() : nullptr;
    if (column == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    std::vector<stage::NodeRef>& cells = m_dicBoxTreasureBoxObj[nIndex];
    if (stage::TextLabel* price = GetLabelByIndex(nIndex)) price->SetText("0");
    // A configuration without this box kind leaves the column empty.
    if (const BoxRows* rows = ColumnRows(nIndex)) {
        for (std::size_t j = 0; j < rows->size(); ++j) {
            stage::SceneNode* cell =
                w::PooledCopy(cells, j, *column, *pattern, [](stage::SceneNode& node) { BoxCell(node); });
            if (cell == nullptr) continue;
            cell->SetActive(true);
            cell->SetName(stage::IntegerToString(static_cast<std::int64_t>(j) + 1));
            // The first cell sits one height above the origin, the second on it, the third one
            // below: j = 0, 1, 2 give +1, 0 and -1 times kCellHeight. RefreshResultByIndex relies
            // on this order when it puts the result into the second cell.
            cell->GetPlacement().SetLocalPosition(
                stage::Vector3(0.0f, -kCellHeight * (static_cast<float>(j) - 1.0f), 0.0f));
            BoxCell(*cell)->UpdateItemIcon((*rows)[j].get());
        }
    }
    ScollItemMove* reel = column->GetComponent<ScollItemMove>();
    if (reel == nullptr) {
        reel = column->AddComponent<ScollItemMove>();
        // The reel gets the address of this column's own cell list, and only when it is added; a
        // reel already there just has its index set again. The cells are therefore made before it.
        if (reel != nullptr) reel->InitScollData(&cells, kCellHeight);
    }
    if (reel != nullptr) {
        reel->InitIndex(nIndex);
        m_bReelsMade = true;
        // Made reels turn in the frame pass, shown or not.
        SetFrameWork(true);
    }
}

// Starts one column per call. With eight columns, a reset starts column 0 and leaves the index at
// 1; seven timed calls follow, and the one that starts column 7 brings the index to 8 and clears
// m_bStartPlayAnim, which ends the series.
void TreasureBoxLogic::ShowNextPlayAnim(bool bReset) {
    if (bReset) {
        m_nCurPlayindex = 0;
        m_bStartPlayAnim = true;
    }
    if (bReset || m_nCurPlayindex < kColumns) {
        if (stage::SceneNode* column = GetGridByIndex(m_nCurPlayindex)) {
            // The animation needs both the clip player and its trigger, but the reel below starts
            // without them too.
            if (stage::ClipPlayer* clips = column->GetComponent<stage::ClipPlayer>()) {
                clips->SetEnabled(true);
                if (stage::PlayAnimationTrigger* play = column->GetComponent<stage::PlayAnimationTrigger>()) {
                    play->SetEnabled(true);
                    // Each round plays the same animation again, so it has to start from its
                    // beginning rather than from where it stopped.
                    play->resetOnPlay = true;
                    play->PlayForward();
                }
            }
            // Playing the column's animation starts its reel.
            if (ScollItemMove* reel = column->GetComponent<ScollItemMove>()) reel->DrawFun(m_nCurPlayindex);
        }
    }
    ++m_nCurPlayindex;
    if (m_nCurPlayindex >= kColumns) m_bStartPlayAnim = false;
    // Every start re-arms the delay, so UpdateUI waits the full time before the next column,
    // however far the last countdown ran below 0.
    m_fDelayPlayTime = m_fDelayMaxTime;
}

void TreasureBoxLogic::ResetShowPos(bool bReset) {
    ShowNextPlayAnim(bReset);
    m_fDelayResultTime = m_fDelayResultMaxTime;
}

void TreasureBoxLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // A hidden screen's columns take no frames, yet their reels keep
    // turning and come to rest as they would have on screen. Until the
    // screen made its reels (only it adds them) there is none to turn.
    for (std::int32_t n = 0; m_bReelsMade && n < kColumns; ++n) {
        ScollItemMove* reel = Reel(n);
        if (reel != nullptr && !reel->IsLive()) reel->Turn();
    }
    if (!IsShow()) {
        // Hidden before it made its reels: nothing to do until it is shown.
        if (!m_bReelsMade) SetFrameWork(false);
        // The start and result timers below stand still while the screen is hidden; only the reels
        // above go on.
        return;
    }
    if (m_bStartPlayAnim) {
        m_fDelayPlayTime -= fDTime;
        if (m_fDelayPlayTime <= 0.0f) ShowNextPlayAnim(false);
    }
    // The test for a time above 0 makes the repaint happen once per countdown: after it the time
    // stays at or below 0 until a new round or ResetShowPos sets it again. Without a result the
    // countdown doesn't move.
    if (m_bHaveResult && m_fDelayResultTime > 0.0f) {
        m_fDelayResultTime -= fDTime;
        // At exactly 0 too: the countdown would otherwise stop there and
        // never repaint.
        if (m_fDelayResultTime <= 0.0f) RefreshAllResult();
    }
    RereshAllPrice();
}

void TreasureBoxLogic::RefreshAllResult() {
    for (std::int32_t n = 0; n < kColumns; ++n) {
        if (ScollItemMove* reel = Reel(n)) reel->RefreshResultInfo();
    }
    // Comes after the reels have taken their result, and also drops the pending counts that
    // SetVisible and ShowOpenTreasure ask about.
    if (MainTreasureLogic* dig = MainTreasureLogic::GetInstance()) dig->ClearBoxCount();
}

void TreasureBoxLogic::RereshAllPrice() {
    for (std::int32_t n = 0; n < kColumns; ++n) {
        const auto found = m_dicBoxTreasureBoxObj.find(n);
        if (found == m_dicBoxTreasureBoxObj.end() || found->second.empty()) continue;
        for (const stage::NodeRef& ref : found->second) {
            stage::SceneNode* cell = ref.Get();
            if (cell == nullptr) continue;
            const float y = cell->GetPlacement().LocalPosition().y;
            // Both borders count as inside. The first cell found in this band supplies the
            // column's price, and the break below keeps a second one from overwriting it; cells
            // without a control are passed over.
            if (y < kPriceBottom || y > kPriceTop) continue;
            const Icon_BoxCtrl* ctrl = cell->GetComponent<Icon_BoxCtrl>();
            if (ctrl == nullptr) continue;
            if (stage::TextLabel* label = GetLabelByIndex(n)) {
                // Written only on a change: the same text each frame costs
                // nothing.
                const std::string text = stage::IntegerToString(ctrl->GetPrice());
                if (label->Text() != text) label->SetText(text);
            }
            break;
        }
    }
}

void TreasureBoxLogic::OpenResult(const std::vector<std::int32_t>& lstItem, const std::vector<std::int32_t>& lstIndex,
                                  bool bAuto) {
    // The lists run in parallel: position k is the box kind, with its item id in one and its row
    // index in the other. Lists of different length are dropped here, before any state changes.
    if (lstItem.size() != lstIndex.size()) return;
    HideOtherUI();
    MainTreasureLogic* dig = MainTreasureLogic::GetInstance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Done before the loop, which takes its box counts from the dig screen: a visible one runs its
    // own callback, a hidden one is given the role's counts if there are any.
    if (bAuto && dig != nullptr) {
        if (dig->IsShow()) {
            dig->OpenBoxEffCallBack();
        } else if (role && role->IsHaveBoxCount()) {
            dig->SetNeedBoxCount(&role->GetTreasureHouseData().vBoxCount);
        }
    }
    m_bHaveResult = true;
    // Emptied in place, not replaced: ShowOpenTreasure hands this same object to the result
    // screen.
    m_dicResultItem->Clear();
    m_lstBoxIndex.clear();
    m_lGetMoney = 0;
    stage::OrderedMap<std::int32_t, std::int32_t> dicBull;
    std::int64_t totalBoxes = 0;
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    for (std::size_t k = 0; k < lstItem.size() && k < lstIndex.size(); ++k) {
        const std::int32_t item = lstItem[k];
        // An id below 1 means no item for this kind: it adds nothing to the totals, and its boxes
        // are not counted as used.
        if (item < 1) continue;
        const std::int32_t kind = static_cast<std::int32_t>(k);
        const std::int32_t boxes = dig != nullptr ? dig->GetBoxCount(kind) : (role ? role->GetBoxCount(kind) : 0);
        // Added before the row is looked up, so boxes whose row is missing still count towards the
        // consumed items.
        totalBoxes += boxes;
        const auto row = table ? table->GetTreasureBoxItemByIndex(kind + 1, lstIndex[k]) : nullptr;
        if (!row) continue;
        // Widened before multiplying, so the product can't overflow 32 bits. With 3 boxes, 2 items
        // per box and a price of 50, count is 6 and the money below is 300.
        const std::int64_t count = std::int64_t{boxes} * row->m_nCount;
        const auto add = [](std::int32_t held, std::int64_t more) {
            // Sums in 64 bits and then limits to the 32-bit range, so a huge total stays at the
            // maximum instead of wrapping to a negative count.
            const std::int64_t sum = std::int64_t{held} + more;
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max()));
        };
        const std::int32_t* held = m_dicResultItem->Find(item);
        // Kinds that give the same item share one entry: 6 from one box and 4 from another are
        // kept as 10.
        m_dicResultItem->Set(item, add(held != nullptr ? *held : 0, count));
        const std::int64_t money = count * row->m_nPriceScore;
        if (money >= 1) m_lGetMoney += money;
        if (row->m_bIsBull) {
            const std::int32_t* bull = dicBull.Find(item);
            dicBull.Set(item, add(bull != nullptr ? *bull : 0, count));
        }
    }
    // The need per box times the boxes opened: a need of 5 with 3 boxes gives 15.
    m_nCurConsumeSpeItemCnt = std::int64_t{BoxHouseCfg().nDigNeedItem} * totalBoxes;
    if (dig != nullptr) dig->CheckInsertBullItem(dicBull);
    for (std::size_t k = 0; k < lstIndex.size(); ++k) {
        // Every index is kept, even for a kind without an item, so that entry k still belongs to
        // column k when RefreshResultByIndex looks it up.
        m_lstBoxIndex.push_back(lstIndex[k]);
        if (ScollItemMove* reel = Reel(static_cast<std::int32_t>(k))) reel->SetResultIndex(lstIndex[k]);
    }
    m_nOpenBoxCount = static_cast<std::int32_t>(std::min<std::size_t>(lstIndex.size(), kColumns));
    // Columns may have come to rest before the result arrived. If 3 have ended and the result
    // covers 3, it is shown right here; with only 2 ended, the last column's EndTreasureBoxOpen
    // does it.
    if (m_dicEndScoll.size() >= static_cast<std::size_t>(m_nOpenBoxCount)) {
        m_bResultAnimEnd = true;
        ShowOpenResult();
    }
}

void TreasureBoxLogic::RefreshResultByIndex(std::int32_t nIndex, std::int32_t nRandResultIndex) {
    const auto found = m_dicBoxTreasureBoxObj.find(nIndex);
    const BoxRows* rows = ColumnRows(nIndex);
    if (found == m_dicBoxTreasureBoxObj.end() || rows == nullptr || rows->empty()) return;
    const std::vector<stage::NodeRef>& cells = found->second;
    const std::int32_t c = static_cast<std::int32_t>(rows->size());
    std::int32_t r = nRandResultIndex;
    // A negative argument asks for the index that OpenResult stored for this column, or row 0 if
    // there is none.
    if (r < 0) r = nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_lstBoxIndex.size() ? m_lstBoxIndex[static_cast<std::size_t>(nIndex)] : 0;
    // A result index past the box's rows is drawn as its last row.
    r = std::min(r, c - 1);
    const std::int32_t rr = std::max(r, 0);
    // The neighbours wrap round the list. With 5 rows and result 0, before is 4 and after is 1, so
    // the cells show 4, 0, 1 and then the remaining 2 and 3.
    const std::int32_t before = r < 1 ? c - 1 : r - 1;
    const std::int32_t after = rr + 1 >= c ? 0 : rr + 1;
    std::vector<std::int32_t> order = {before, rr, after};
    for (std::int32_t j = 0; j < c; ++j) {
        if (j != before && j != rr && j != after) order.push_back(j);
    }
    // In a short list the neighbours coincide: 2 rows with result 1 give the order 0, 1, 0. The
    // check against the cell count cuts off the surplus entry.
    for (std::size_t k = 0; k < order.size() && k < cells.size(); ++k) {
        stage::SceneNode* cell = cells[k].Get();
        if (cell == nullptr) continue;
        cell->SetActive(true);
        cell->SetName(stage::IntegerToString(static_cast<std::int64_t>(k) + 1));
        BoxCell(*cell)->UpdateItemIcon((*rows)[static_cast<std::size_t>(order[k])].get());
    }
}

void TreasureBoxLogic::EndTreasureBoxOpen(std::int32_t nIndex) {
    // Keyed by column, so one that reports twice counts once.
    m_dicEndScoll[nIndex] = 1;
    // CheckOpenBoxCount can set more than there are columns; without this limit the screen would
    // wait for ends that can't come.
    m_nOpenBoxCount = std::min(m_nOpenBoxCount, kColumns);
    if (m_dicEndScoll.size() < static_cast<std::size_t>(std::max(m_nOpenBoxCount, 0))) return;
    if (m_bHaveResult) {
        m_bResultAnimEnd = true;
        ShowOpenResult();
        return;
    }
    // All columns have stopped but no result is here yet, so the reels go round again from column
    // 0 with an empty record of ends.
    m_dicEndScoll.clear();
    ShowNextPlayAnim(true);
    m_fDelayResultTime = m_fDelayResultMaxTime;
}

void TreasureBoxLogic::ShowOpenResult() {
    // The ends of this round are used up. Callers set m_bResultAnimEnd beforehand, because the
    // buttons are chosen from it.
    m_dicEndScoll.clear();
    RefreshBtnShow();
}

void TreasureBoxLogic::RefreshBtnShow() {
    const TreasureBoxUI* v = m_TreasureBoxUI.Get();
    if (v == nullptr) return;
    // OK excludes the other two: either the result stands and can be confirmed, or Stop and Close
    // are offered.
    ShowButton(v->GetButton_OKObject(), m_bResultAnimEnd);
    ShowButton(v->GetButton_StopObject(), !m_bResultAnimEnd);
    ShowButton(v->GetButton_CloseObject(), !m_bResultAnimEnd);
}

void TreasureBoxLogic::HideOtherUI() {
    HideScreen<TreasureBagLogic>();
    HideScreen<TreasureSortLogic>();
    HideScreen<TreasureOpenResultLogic>();
    HideScreen<HelpLogic>();
    HideScreen<TreasureExchangeLogic>();
}

void TreasureBoxLogic::ShowOpenTreasure() {
    w::ChangeTo(eUI_TreasureBox, eUI_MainTreasure);
    MainTreasureLogic* dig = MainTreasureLogic::GetInstance();
    // Has to be read before ClearBoxCount at the end, which would take away the pending boxes this
    // asks about.
    const bool bPending = dig != nullptr && dig->HaveNeedBoxCount();
    if (m_bHaveResult || bPending || !m_dicResultItem->Empty() || m_lGetMoney >= 1) {
        if (TreasureOpenResultLogic* result = TreasureOpenResultLogic::GetInstance()) {
            result->ShowResult(m_dicResultItem, m_lGetMoney);
        }
    }
    if (dig != nullptr) dig->ClearBoxCount();
}

void TreasureBoxLogic::CloseResult() {
    // SetVisible(false) returns before its own resets, so the count and the ended columns are
    // cleared here.
    m_nOpenBoxCount = 0;
    m_dicEndScoll.clear();
    SetVisible(false);
}

std::int32_t TreasureBoxLogic::GetShowBoxCount(std::int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstBoxTreasureBoxObj.size()) return 0;
    // Reads the number back from the icon as last drawn, not from the dig screen, so it can differ
    // from the current count until the next refresh.
    const stage::SceneNode* icon = m_lstBoxTreasureBoxObj[static_cast<std::size_t>(nIndex)].Get();
    const Icon_BoxCtrl* ctrl = icon != nullptr ? icon->GetComponent<Icon_BoxCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->GetBoxCount() : 0;
}

const std::vector<stage::NodeRef>* TreasureBoxLogic::ColumnCells(std::int32_t nIndex) const {
    const auto found = m_dicBoxTreasureBoxObj.find(nIndex);
    // Null until the column has been built, which is not the same as an empty list for a box
    // without rows.
    return found != m_dicBoxTreasureBoxObj.end() ? &found->second : nullptr;
}

ScollItemMove* TreasureBoxLogic::Reel(std::int32_t nIndex) const {
    stage::SceneNode* column = GetGridByIndex(nIndex);
    if (column == nullptr) return nullptr;
    // The kept answers exist only for real columns; an index outside them must not reach m_reels.
    if (nIndex < 0 || nIndex >= kColumns) return column->GetComponent<ScollItemMove>();
    // Components join a node at its end with a new creation index, and leave
    // it at a removal: the same count and the same last one mean the same
    // components, so the same answer.
    const auto& components = column->Components();
    const std::uint64_t last = components.empty() ? 0 : components.back()->CreationIndex();
    KeptReel& kept = m_reels[static_cast<std::size_t>(nIndex)];
    if (kept.column != column->CreationIndex() || kept.components != components.size() || kept.last != last) {
        // A null answer is kept as well. Adding a reel later raises the component count, which
        // fails the comparison and brings a fresh look-up, and a replaced column node shows in its
        // creation index.
        kept = {column->CreationIndex(), components.size(), last, column->GetComponent<ScollItemMove>()};
    }
    return kept.reel;
}

namespace {

// The widgets of columns 0..7, by the view's getters.
template <class W>
using ColumnGetter = W* (TreasureBoxUI::*)() const;
// The position in each table is the column number, while the getter names count from 1: column 0
// uses Box1, column 7 Box8. The three tables must keep the same order, or a column would show
// another one's price.
constexpr ColumnGetter<stage::SceneNode> kColumnGrids[] = {
    &TreasureBoxUI::GetGrid_Box1Object, &TreasureBoxUI::GetGrid_Box2Object, &TreasureBoxUI::GetGrid_Box3Object,
    &TreasureBoxUI::GetGrid_Box4Object, &TreasureBoxUI::GetGrid_Box5Object, &TreasureBoxUI::GetGrid_Box6Object,
    &TreasureBoxUI::GetGrid_Box7Object, &TreasureBoxUI::GetGrid_Box8Object};
constexpr ColumnGetter<stage::ScrollArea> kColumnScrolls[] = {
    &TreasureBoxUI::GetScrollView_Box1Object, &TreasureBoxUI::GetScrollView_Box2Object,
    &TreasureBoxUI::GetScrollView_Box3Object, &TreasureBoxUI::GetScrollView_Box4Object,
    &TreasureBoxUI::GetScrollView_Box5Object, &TreasureBoxUI::GetScrollView_Box6Object,
    &TreasureBoxUI::GetScrollView_Box7Object, &TreasureBoxUI::GetScrollView_Box8Object};
constexpr ColumnGetter<stage::TextLabel> kColumnLabels[] = {
    &TreasureBoxUI::GetLabel_BoxMoney1Object, &TreasureBoxUI::GetLabel_BoxMoney2Object,
    &TreasureBoxUI::GetLabel_BoxMoney3Object, &TreasureBoxUI::GetLabel_BoxMoney4Object,
    &TreasureBoxUI::GetLabel_BoxMoney5Object, &TreasureBoxUI::GetLabel_BoxMoney6Object,
    &TreasureBoxUI::GetLabel_BoxMoney7Object, &TreasureBoxUI::GetLabel_BoxMoney8Object};

template <class W, std::size_t N>
W* ColumnWidget(const TreasureBoxUI* v, std::int32_t nIndex, const ColumnGetter<W> (&getters)[N]) {
    // N comes from the table passed in, so the range check follows its length. A missing view or
    // an index out of range gives null, which lets callers probe any column.
    if (v == nullptr || nIndex < 0 || static_cast<std::size_t>(nIndex) >= N) return nullptr;
    return (v->*getters[static_cast<std::size_t>(nIndex)])();
}

}  // namespace

stage::SceneNode* TreasureBoxLogic::GetGridByIndex(std::int32_t nIndex) const {
    // The reference only ever holds the screen's view: no type check needed
    // on this look-up of every frame.
    return ColumnWidget(static_cast<TreasureBoxUI*>(m_TreasureBoxUI.GetBase()), nIndex, kColumnGrids);
}

stage::ScrollArea* TreasureBoxLogic::GetScrollViewByIndex(std::int32_t nIndex) const {
    return ColumnWidget(m_TreasureBoxUI.Get(), nIndex, kColumnScrolls);
}

stage::TextLabel* TreasureBoxLogic::GetLabelByIndex(std::int32_t nIndex) const {
    return ColumnWidget(m_TreasureBoxUI.Get(), nIndex, kColumnLabels);
}

/*
 * Runs the treasure-house screen: digging, the dug boxes shown in the scene, the box list, the
 * timers and a three-slot ticker. A dig button leads through TryReqDigTreasure to DigNow, which
 * sends the request and locks the buttons. UpdateBoxModel takes the reply, UpdateUI lets the boxes
 * appear after a delay, and once the last has gone RefreshBoxModel frees the buttons and redraws
 * the screen. The ticker lines wait in a reused row of strings between m_nTipsBegin and
 * m_nTipsEnd, and each finished round of slots starts the next.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Town/MainTreasureLogic.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/Town/TreasureBagLogic.h"
#include "Tervalo/Town/TreasureBoxTipsLogic.h"
#include "Tervalo/Town/TreasureExchangeLogic.h"
#include "Tervalo/Town/TreasureSortLogic.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

// Bounds the loops that ask GetBoxCount for kinds 0 to 7.
constexpr std::int32_t kBoxKinds = 8;

std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

const STreasureHouseCfg& Cfg() { return CommonXML::Instance().GetTHouseCfg(); }

std::int32_t DigNeed() { return Cfg().nDigNeedItem; }

void Tip(std::int32_t nText) { LogicCommon::ShowTips(LogicCommon::TableString(nText)); }

void SetEnabled(stage::PushButton* button, bool bEnable) {
    if (button != nullptr) button->SetEnabledState(bEnable);
}

void SetText(stage::TextLabel* label, std::string_view text) {
    if (label != nullptr) label->SetText(text);
}

// Null for a missing slot as well as for a slot without a tween, so one check covers both.
stage::PositionTween* TweenOf(stage::SceneNode* slot) {
    return slot != nullptr ? slot->GetComponent<stage::PositionTween>() : nullptr;
}

// A ticker line's kept string, given room enough for any line the first
// time: lines and their parts are rewritten in place and then allocate
// nothing.
std::string& Roomy(std::string& s) {
    constexpr std::size_t kLineRoom = 256;
    if (s.capacity() < kLineRoom) s.reserve(kLineRoom);
    return s;
}

// A ticker slot back to rest: tween reset and off, slot inactive.
void RestSlot(stage::SceneNode* slot) {
    if (stage::PositionTween* tween = TweenOf(slot)) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    if (slot != nullptr) slot->SetActive(false);
}

// Null when the view, the sprite node or its effect component is missing; callers then go on
// without the effect.
UIEffectCtrl* OpenBoxEffect(const MainTreasureUI* v) {
    stage::SceneNode* node = v != nullptr ? NodeOf(v->GetSprite_OpenBoxEffObject()) : nullptr;
    return node != nullptr ? node->GetComponent<UIEffectCtrl>() : nullptr;
}

// The dig count and its item label of one button: title, "x<items>" and
// whether the items pay for it.
struct DigLabel {
    std::string title;
    std::int32_t nItems = 0;
    bool bEnough = false;
};

}  // namespace

void MainTreasureLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Connects the screen to the shared update calls and to its own widgets. The update calls capture
// no screen; they get the logic passed in and skip it when it is of another class.
void MainTreasureLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<MainTreasureLogic*>(logic)) screen->Refresh(false);
    });
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<MainTreasureLogic*>(logic)) screen->UpdateTime();
    });
    update.SetAlertCall(kAlertRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<MainTreasureLogic*>(logic)) screen->CheckAlert();
    });
    stage::SceneNode* root = GetRootObj();
    // The update calls above are set even without a root; the buttons, the ticker and the effect
    // need the view and are left out.
    if (root == nullptr) return;
    m_MainTreasureUI = stage::ComponentRef<MainTreasureUI>(MainTreasureUI::Attach(*root));
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_MainHeadObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->GetButton_ReturnObject()),
         [this](stage::SceneNode*) {
             if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(false, false, false, false);
             // The dropped boxes are taken out of the scene together with the request to leave.
             RemoveBoxModel();
         }},
        {NodeOf(v->GetButton_SortObject()),
         [](stage::SceneNode*) {
             if (TreasureSortLogic* sort = TreasureSortLogic::GetInstance()) sort->SetVisible(true);
         }},
        {NodeOf(v->GetButton_HelpObject()),
         [](stage::SceneNode*) {
             if (HelpLogic* help = HelpLogic::GetInstance()) {
                 help->ShowHelp(LogicCommon::TableString(eEnumType_TreasureHouseHelpTitle),
                                LogicCommon::TableString(eEnumType_TreasureHouseHelpDesc));
             }
         }},
        {NodeOf(v->GetButton_DiamondObject()),
         [](stage::SceneNode*) {
             if (!LogicCommon::IsOpenRc()) return;
             if (Logic* rc = Logic::FindLogicModule(eUI_VPRc)) rc->SetVisible(true);
         }},
        {NodeOf(v->GetButton_PackObject()),
         [](stage::SceneNode*) {
             if (TreasureBagLogic* bag = TreasureBagLogic::GetInstance()) bag->SetVisible(true);
         }},
        {NodeOf(v->GetButton_ScoreObject()),
         [](stage::SceneNode*) {
             if (TreasureExchangeLogic* exchange = TreasureExchangeLogic::GetInstance()) exchange->SetVisible(true);
         }},
        {NodeOf(v->GetIcon_BoxObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->GetButton_OpenBoxObject()), [this](stage::SceneNode*) { TryOpenTreasureBox(); }},
        {NodeOf(v->GetButton_OneObject()), [this](stage::SceneNode*) { TryReqDigTreasure(1); }},
        {NodeOf(v->GetButton_TenObject()), [this](stage::SceneNode*) { TryReqDigTreasure(10); }},
        {NodeOf(v->GetButton_HundredObject()), [this](stage::SceneNode*) { TryReqDigTreasure(100); }},
    });
    // These three read m_MainTreasureUI, so they must come after the view has been attached.
    InitTipsCtrl();
    InitOpenBoxEffect();
    ShowOpenBoxEffect(false);
}

void MainTreasureLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(false);
    if (w::WorldMapRow(GameState::GetInstance().CurMapID())) {
        if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->SetVisible(true);
    }
    // Forgets the count of an earlier silver question: a yes that comes late finds 0 and
    // UseDigTreasureCallBack sends nothing.
    m_nUseMaxCount = 0;
    Refresh(true);
    // With such counts set, the box screen opens at once, without the effect being played first.
    if (HaveNeedBoxCount()) OpenBoxEffCallBack();
}

void MainTreasureLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // The box models, their creation delay and the dig's safety wait all
    // belong to the dig scene in view; a hidden screen holds them as they are.
    if (!StaysInFrame()) return;
    RefreshBoxModel(fDTime);
    // The delay runs only until creation is allowed. If it ends with no boxes waiting, the flag
    // stays false and UpdateBoxModel creates the boxes itself when the reply comes.
    if (m_fDelayBoxCreate > 0.0f && !m_bCanCreateModel) {
        m_fDelayBoxCreate -= fDTime;
        if (m_fDelayBoxCreate <= 0.0f && !m_dicNeedCreaeBox.Empty()) {
            m_bCanCreateModel = true;
            // CreateBoxModel reads the waiting boxes, so they are cleared only afterwards.
            CreateBoxModel();
            m_dicNeedCreaeBox.Clear();
        }
    }
    // A negative wait means that no dig is open; DigNow sets it to 0 and a reply sets it back to
    // -1.
    if (m_fDigWait >= 0.0f) {
        m_fDigWait += fDTime;
        // Boxes standing in the scene or still waiting for the delay count as an answer, so the
        // buttons are not freed under them.
        if (m_fDigWait >= m_fDigSafetyTime && !IsHaveBoxModel() && m_dicNeedCreaeBox.Empty()) {
            DebugCustom::LogError("MainTreasureLogic: no answer to the dig within " +
                                  stage::FloatToString(m_fDigSafetyTime) + " s, the dig buttons are back");
            m_fDigWait = -1.0f;
            RefreshDigButton(true);
        }
    }
}

// Without bReset only the hero, the numbers and the diamond button are redrawn, so a plain redraw
// neither restarts the ticker nor moves the box list.
void MainTreasureLogic::Refresh(bool bReset) {
    RefreshMainHero();
    RefreshInfo();
    if (bReset) {
        RefreshTreasureBoxList(true);
        ResetBeginAnim();
        // Lets UpdateTime start the opening effect again if the match is still about to end.
        m_bNeedShowEff = false;
    }
    if (const MainTreasureUI* v = m_MainTreasureUI.Get()) {
        WidgetNodes::SetActive(NodeOf(v->GetButton_DiamondObject()), LogicCommon::IsOpenRc());
    }
}

// ---- digging ---------------------------------------------------------------

std::int32_t MainTreasureLogic::GetCanDigCount() const {
    const std::shared_ptr<CMainRole> role = Master();
    const std::int32_t items = role ? role->GetSpeItemCount() : 0;
    const std::int32_t need = DigNeed();
    // A need of 0 or less would break the division, and a need of 1 makes it pointless. With 25
    // items at 2 per dig the result is 12.
    return need < 2 ? items : items / need;
}

// Tries the ways to pay in a fixed order: items for the full count, items for fewer digs, the free
// dig, then silver after a question. The bag is checked before any of them.
void MainTreasureLogic::TryReqDigTreasure(std::int32_t nMaxCount) {
    const std::shared_ptr<CMainRole> role = Master();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const std::int32_t held = THouseData::Instance().GetItemsNum();
    // The rewards already held need free bag places of their own: 5 held with 5 free places is
    // refused, 4 held is let through. A negative number is refused too.
    if (held < 0 || bag == nullptr || held >= ItemLogicCommon::GetNullBagCount(*bag)) {
        Tip(eEnumType_PackIsFull);
        return;
    }
    const std::int32_t can = GetCanDigCount();
    if (can >= nMaxCount) {
        // Reached with a count of 0 or less, which must not be sent as a dig.
        if (nMaxCount <= 0) {
            Tip(eEnumType_NoDigCount);
            return;
        }
        DigNow(nMaxCount);
        return;
    }
    // Some items but not enough for the button: the hundred button with items for 7 digs asks for
    // 7, the count that RefreshInfo has put in the button's title.
    if (can > 0) {
        DigNow(can);
        return;
    }
    const STreasureHouseCfg& cfg = Cfg();
    const std::int32_t need = cfg.nDigNeedItem;
    // Past this check the price and the items per dig are both at least 1, so the cost below
    // cannot come out as 0 for a positive count.
    if (cfg.nItemNeedSilver < 1 || need < 1) {
        Tip(eEnumType_NoDigCount);
        return;
    }
    // Only the single dig can be free. It is sent as an ordinary dig of 1; the request carries no
    // mark for it.
    if (nMaxCount == 1 && THouseData::Instance().HasFreeDig()) {
        m_nUseMaxCount = 1;
        UseDigTreasureCallBack(true);
        return;
    }
    // In 64 bits: a configured price times 100 digs times the items per dig
    // passes the 32-bit range.
    const std::int64_t cost = std::int64_t{cfg.nItemNeedSilver} * nMaxCount * need;
    // No dig is covered by items at this point, so silver pays for the full count: a price of 20,
    // 100 digs and 2 items per dig make 20 * 100 * 2 = 4000.
    if (role->GetSliver() >= cost) {
        // The answer brings only yes or no, so the count has to be kept for the callback.
        m_nUseMaxCount = nMaxCount;
        if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
            const std::string text = LogicCommon::TableString(eEnumType_IsUseSliverDigBox);
            box->Show(LogicCommon::TableString(eEnumType_WarmAlarm),
                      TableText::Format(eEnumType_IsUseSliverDigBox, text, cost, nMaxCount),
                      [this](bool bPress) { UseDigTreasureCallBack(bPress); }, eTypeYesNo);
        }
        return;
    }
    Tip(eEnumType_notsliver);
}

// Serves the silver question and, called directly with true, the free dig. Both set m_nUseMaxCount
// beforehand; a no or a count of 0 sends nothing.
void MainTreasureLogic::UseDigTreasureCallBack(bool bPressYes) {
    if (bPressYes && m_nUseMaxCount > 0) DigNow(m_nUseMaxCount);
}

// Sends the dig and puts the screen into its waiting state. The callers here pass a count of at
// least 1, as it is not checked again.
void MainTreasureLogic::DigNow(std::int32_t nCount) {
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_Dig, nCount);
    if (const std::shared_ptr<CMainRole> role = Master()) role->PushCommand(StateID_Dig);
    RefreshDigButton(false);
    // Closes creation, so a quick reply waits until m_fDelayTime has passed, and drops boxes left
    // over from the dig before.
    m_bCanCreateModel = false;
    m_dicNeedCreaeBox.Clear();
    m_fDelayBoxCreate = m_fDelayTime;
    // Starts the safety wait that UpdateUI counts up.
    m_fDigWait = 0.0f;
}

// Switches the three dig buttons and the open button together. m_bIsDiging takes bEnable as it is,
// so it is true while digging is possible and false while a dig is under way; UpdateTime relies on
// that sense.
void MainTreasureLogic::RefreshDigButton(bool bEnable) {
    m_bIsDiging = bEnable;
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return;
    SetEnabled(v->GetButton_OneObject(), bEnable);
    SetEnabled(v->GetButton_TenObject(), bEnable);
    SetEnabled(v->GetButton_HundredObject(), bEnable);
    SetEnabled(v->GetButton_OpenBoxObject(), bEnable);
}

// Ends a dig whose reply brings no boxes. If boxes still stand, the buttons stay locked, since
// RefreshBoxModel frees them when the last one goes; otherwise the delay is dropped and they come
// back now.
void MainTreasureLogic::DigAnsweredWithoutBoxes() {
    m_fDigWait = -1.0f;
    if (IsHaveBoxModel()) return;
    m_dicNeedCreaeBox.Clear();
    m_fDelayBoxCreate = 0.0f;
    RefreshDigButton(true);
}

// ---- box models ------------------------------------------------------------

void MainTreasureLogic::UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& dicBox) {
    // The reply has come, so the safety wait must not report a missing one.
    m_fDigWait = -1.0f;
    // Keeps boxes of an earlier reply from being dropped along with the new ones.
    m_dicNeedCreaeBox.Clear();
    for (const auto& [box, count] : dicBox) m_dicNeedCreaeBox.Set(box, count);
    // A reply after the delay has run out shows its boxes at once.
    if (m_bCanCreateModel || m_fDelayBoxCreate <= 0.0f) {
        // Before the delay has run out this branch is skipped and the boxes stay waiting for
        // UpdateUI.
        m_bCanCreateModel = true;
        CreateBoxModel();
        m_dicNeedCreaeBox.Clear();
    }
}

// Turns the waiting boxes into drop items around the player and notes each with its show time. The
// waiting map itself is left to the caller to clear.
void MainTreasureLogic::CreateBoxModel() {
    // The models are kept per box kind, so old ones must leave the scene before their entries are
    // replaced and their item ids lost.
    RemoveBoxModel();
    const std::shared_ptr<CMainRole> role = Master();
    if (!role) return;
    const stage::Vector3 centre = role->GetPos();
    // The cast comes before the division, so the fraction is kept: a pick distance setting of 7
    // gives 1.4, not 1.
    const float fMin = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis) / 5.0f;
    const float fShowTime = CommonXML::Instance().GetTreasureBoxShowTime();
    // Without a minimap logic to ask, the sound stays on.
    const bool bSoundOff = BigMinimapLogic::GetInstance() != nullptr && BigMinimapLogic::GetInstance()->IsCloseTHouseSound();
    for (const auto& [box, count] : m_dicNeedCreaeBox) {
        // Dropped beyond the pick distance and within 4, a box item with 3 s
        // of protection.
        const stage::Vector3 at = worldnet::RandomPosInRangeEx(centre, 4.0f, fMin);
        const std::uint64_t uid = GameDropItemMgr::GetInstance().CreateItem(
            outside::Narrow<std::uint16_t>(box, "dug treasure box id"),
            outside::Narrow<std::uint16_t>(count, "dug treasure box count"), at.x, at.z, 0.0f, 0, true, 3.0f, false,
            true);
        CItemModel model;
        model.m_nBoxID = box;
        model.m_fShowTime = fShowTime;
        // The item id is the only way back to the dropped item; both removal paths need it.
        model.m_lItemModel = uid;
        m_dicBoxModel.Set(box, model);
        const STHouseBoxCfg* cfg = THouseData::GetBoxCfg(box);
        // A kind without a config is still dropped, just without the sound.
        if (cfg != nullptr && cfg->bGood && !bSoundOff) {
            GameSound::PlaySound(kGoodBoxSound, nullptr, false, 1.0f);
        }
    }
}

// Counts the shown boxes down and takes them away, at most one per call.
void MainTreasureLogic::RefreshBoxModel(float fDTime) {
    // Needed beyond saving time: without it the end of this method would free the buttons and
    // reset the screen on every frame with no boxes.
    if (m_dicBoxModel.Empty()) return;
    // Values change in place; the one removal ends the visit.
    for (const auto& [box, shown] : m_dicBoxModel) {
        CItemModel& model = *m_dicBoxModel.Find(box);
        model.m_fShowTime -= fDTime;
        // Models after the removed one are not counted down in this call. Three boxes with 0.01 s
        // left and frames of 0.02 s therefore go one by one over three frames.
        if (model.m_fShowTime <= 0.0f) {
            GameDropItemMgr::GetInstance().RemoveItem(model.m_lItemModel);
            const std::int32_t gone = box;  // the key's slot goes with the entry
            m_dicBoxModel.Remove(gone);
            break;
        }
    }
    const bool bNone = m_dicBoxModel.Empty();
    // The buttons stay locked while any box stands and come back with the last removal.
    RefreshDigButton(bNone);
    // The box list is skipped while boxes stand, so the new counts are drawn here.
    if (bNone) Refresh(true);
}

// Takes every shown box out at once. It does not touch the buttons, so a caller that ends a dig
// this way has to see to them.
void MainTreasureLogic::RemoveBoxModel() {
    for (const auto& [box, model] : m_dicBoxModel) {
        // An id of 0 stands for no dropped item.
        if (model.m_lItemModel != 0) GameDropItemMgr::GetInstance().RemoveItem(model.m_lItemModel);
    }
    m_dicBoxModel.Clear();
}

// ---- opening boxes ---------------------------------------------------------

void MainTreasureLogic::TryOpenTreasureBox() {
    // One held kind is enough: the first one found sends a single request and ends the loop. The
    // tip below is reached only when all 8 kinds are empty.
    for (std::int32_t i = 0; i < kBoxKinds; ++i) {
        if (GetBoxCount(i) <= 0) continue;
        // The request goes out only if the box screen exists to show its result.
        if (Logic* box = Logic::FindLogicModule(eUI_TreasureBox)) {
            MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_Open, 0);
            box->SetVisible(true);
        }
        return;
    }
    Tip(eEnumType_NoBoxCountCanOpen);
}

void MainTreasureLogic::InitOpenBoxEffect() {
    UIEffectCtrl* effect = OpenBoxEffect(m_MainTreasureUI.Get());
    if (effect == nullptr) return;
    // Off from the start, so that it plays only when ShowOpenBoxEffect switches it on.
    effect->SetEnabled(false);
    effect->SetPlayComplateCallFun([this] { OpenBoxEffCallBack(); });
}

void MainTreasureLogic::ShowOpenBoxEffect(bool bVisable) {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return;
    if (stage::SceneNode* panel = v->GetPanel_OpenBoxEffObject()) panel->SetActive(bVisable);
    UIEffectCtrl* effect = OpenBoxEffect(v);
    // Switched off in both cases; for showing it is switched on again below, once the panel is
    // active.
    if (effect != nullptr) effect->SetEnabled(false);
    if (!bVisable) return;
    if (effect != nullptr) effect->SetEnabled(true);
    // The open button stays locked while the effect plays; OpenBoxEffCallBack frees it at the end.
    SetOpenBoxEnable(false);
}

// Runs when the effect has finished, and from SetVisible when the box screen is to open without
// it. It clears the effect away before opening the box screen.
void MainTreasureLogic::OpenBoxEffCallBack() {
    ShowOpenBoxEffect(false);
    SetOpenBoxEnable(true);
    if (Logic* box = Logic::FindLogicModule(eUI_TreasureBox)) box->SetVisible(true);
}

void MainTreasureLogic::SetOpenBoxEnable(bool bEnable) {
    if (const MainTreasureUI* v = m_MainTreasureUI.Get()) SetEnabled(v->GetButton_OpenBoxObject(), bEnable);
}

// A list set by SetNeedBoxCount replaces the player's counts as a whole. With the list 2, 0, 1,
// index 2 gives 1 and index 5 gives 0, even if the player holds boxes of that kind.
std::int32_t MainTreasureLogic::GetBoxCount(std::int32_t nIndex) const {
    if (!m_lstNeedBoxCount.empty()) {
        return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_lstNeedBoxCount.size()
                   ? m_lstNeedBoxCount[static_cast<std::size_t>(nIndex)]
                   : 0;
    }
    const std::shared_ptr<CMainRole> role = Master();
    return role ? role->GetBoxCount(nIndex) : 0;
}

// Null or an empty list makes GetBoxCount read the player's own counts again.
void MainTreasureLogic::SetNeedBoxCount(const std::vector<std::int32_t>* lstTempBoxCount) {
    m_lstNeedBoxCount.clear();
    if (lstTempBoxCount != nullptr) m_lstNeedBoxCount = *lstTempBoxCount;
}

// ---- timers ----------------------------------------------------------------

void MainTreasureLogic::UpdateTime() {
    RefeshRoundLeftTime();
    RefeshAutoLeftTime();
    if (!IsShow()) return;
    bool bHeld = false;
    for (std::int32_t i = 0; i < kBoxKinds && !bHeld; ++i) bHeld = GetBoxCount(i) > 0;
    const std::shared_ptr<CMainRole> role = Master();
    const std::int64_t matchEnd = role ? role->GetMatchOverTime() : 0;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    if (bHeld) {
        // An end time of 0 means no match end is known. With a show time of 3, an end at 1000 and
        // now at 997, 3 seconds are left and the effect starts; it also counts when the end has
        // passed.
        if (matchEnd >= 1 && static_cast<double>(m_fTotalShowTime) >= static_cast<double>(matchEnd - now)) {
            // This runs again with each clock call, so the flag keeps the effect from starting
            // over within the same last seconds.
            if (!m_bNeedShowEff) {
                m_bNeedShowEff = true;
                ShowOpenBoxEffect(true);
            }
            SetOpenBoxEnable(false);
        } else {
            // Outside the last seconds the flag is ready for the next match end, and the open
            // button follows the dig state.
            m_bNeedShowEff = false;
            SetOpenBoxEnable(m_bIsDiging);
        }
    } else if (!m_bIsDiging) {
        // With no box held, only the open button is freed here; the three dig buttons are left as
        // they are.
        m_bIsDiging = true;
        SetOpenBoxEnable(true);
    }
}

// Marks the single-dig button while the free dig is there and the open button while boxes are
// held.
void MainTreasureLogic::CheckAlert() {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return;
    UICommon::ShowAlert(NodeOf(v->GetButton_OneObject()), THouseData::Instance().HasFreeDig());
    UICommon::ShowAlert(NodeOf(v->GetButton_OpenBoxObject()), THouseData::Instance().HasBox());
}

void MainTreasureLogic::RefeshRoundLeftTime() {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    const std::shared_ptr<CMainRole> role = Master();
    if (v == nullptr || !role) return;
    SetText(v->GetLabel_TimeInfoObject(), RoleLogicCommon::GetLeftTime(role->GetEpicycleOverTime()));
}

void MainTreasureLogic::RefeshAutoLeftTime() {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    stage::TextLabel* label = v != nullptr ? v->GetLabel_AutoOpenTimeObject() : nullptr;
    if (label == nullptr) return;
    const std::shared_ptr<CMainRole> role = Master();
    const std::int64_t left = (role ? role->GetMatchOverTime() : 0) - CServerTime::Instance().GetNowTime(false);
    // A missing player counts as end time 0, which leaves a negative rest and so an empty label.
    if (left >= 1) {
        const std::string text = LogicCommon::TableString(eEnumType_OpenTreasureAutoTime);
        label->SetText(TableText::Format(eEnumType_OpenTreasureAutoTime, text, left));
    } else {
        label->SetText(std::string());
    }
}

// ---- labels ----------------------------------------------------------------

void MainTreasureLogic::RefreshInfo() {
    // The clock normally drives the time labels; this call fills them at once when the screen is
    // redrawn.
    UpdateTime();
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return;
    const std::shared_ptr<CMainRole> role = Master();
    const std::int32_t silver = role ? role->GetSliver() : 0;
    const std::int32_t items = role ? role->GetSpeItemCount() : 0;
    // A negative amount is shown as 0.
    SetText(v->GetLabel_DiamondObject(), stage::IntegerToString(std::max(silver, 0)));
    SetText(v->GetLabel_TreacureCountObject(), stage::IntegerToString(std::max(items, 0)));

    const std::int32_t need = DigNeed();
    const bool bFree = THouseData::Instance().HasFreeDig();
    const std::int32_t can = GetCanDigCount();
    const std::string countText = LogicCommon::TableString(eEnumType_TreasureDigCount);
    const CColor_Configure& colours = CColor_Configure::Instance();
    // Writes one button's title and cost, the cost in the enough or the short colour.
    auto label = [&](stage::TextLabel* title, stage::TextLabel* cost, const std::string& strTitle, std::int32_t nItems,
                     bool bEnough) {
        SetText(title, strTitle);
        if (cost == nullptr) return;
        cost->SetText("x" + stage::IntegerToString(nItems));
        cost->SetColour(colours.getColorex(bEnough ? kColourEnough : kColourShort));
    };
    // A free dig shows the free title and x0 in the enough colour, whatever items are held.
    label(v->GetLabel_OneTitleObject(), v->GetLabel_OneNeedItemObject(),
          bFree ? LogicCommon::TableString(eEnumType_Free) : TableText::Format(eEnumType_TreasureDigCount, countText, 1),
          bFree ? 0 : need, bFree || (need > 0 && items >= need));
    for (const std::int32_t full : {10, 100}) {
        // Shows the count that a press would really dig. With 15 items at 2 per dig, 7 digs are
        // possible, so both buttons show 7 and x14; with 37 possible, the ten button shows 10 and
        // the hundred button 37. With none possible the full count stands, in the short colour.
        const std::int32_t t = can >= 1 && can <= full - 1 ? can : full;
        const std::int64_t needItems = std::int64_t{need} * t;
        const bool bEnough = !(need < 1 || items < needItems);
        label(full == 10 ? v->GetLabel_TenTitleObject() : v->GetLabel_HundredTitleObject(),
              full == 10 ? v->GetLabel_TenNeedItemObject() : v->GetLabel_HundredNeedItemObject(),
              TableText::Format(eEnumType_TreasureDigCount, countText, t), static_cast<std::int32_t>(needItems), bEnough);
    }
}

void MainTreasureLogic::RefreshMainHero() {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    const std::shared_ptr<CMainRole> role = Master();
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    const auto& heroes = CHeroTable::Instance();
    const auto row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    // Nothing is changed unless the view, the player and the main hero's table row are all there.
    if (v == nullptr || !role || !row) return;
    if (stage::TextLabel* name = v->GetLabel_NameObject()) {
        const std::string roleName = role->Name();
        // A player's name may hold markup characters, so it is escaped; without a name the hero's
        // table name stands in.
        name->SetText(roleName.empty() ? row->m_strName : stage::Markup::Escape(roleName));
        // The colour entry is the quality plus 18, so quality 3 reads entry 21.
        name->SetColour(CColor_Configure::Instance().getColorex(hero->GetQuality() + 18));
    }
    SetText(v->GetLabel_LevelObject(), "Lv" + stage::IntegerToString(hero->GetLevel()));
    if (stage::ImageSprite* head = v->GetSprite_HeroHeadObject()) head->SetSpriteName(role->Sex() == 1 ? "roleHeadEx" : "roleHead");
    const auto& qualities = CQualityTable::Instance();
    const auto quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    if (stage::ValueSlider* exp = v->GetSlider_ExpObject(); exp != nullptr && quality) {
        const auto& exps = CExp_HeroTable::Instance();
        // The bar runs toward the next level, so the row of the current level plus 1 is read.
        const auto next = exps ? exps->GetExp_HeroPair(hero->GetLevel() + 1) : nullptr;
        // A needed experience of 0 or less counts as a missing row: the bar is full.
        if (hero->GetLevel() == quality->m_nHeroMaxLv || !next || next->m_nNeedExp <= 0) {
            exp->SetValue(1.0f);
        } else {
            // 250 experience of a needed 1000 sets the bar to 0.25; the casts keep the division
            // from giving 0.
            exp->SetValue(static_cast<float>(hero->GetExp()) / static_cast<float>(next->m_nNeedExp));
        }
        SetText(v->GetExp_ValueObject(), std::string());
    }
    if (stage::ValueSlider* tp = v->GetSlider_JingLiObject()) {
        const std::int32_t nTP = role->GetTP();
        const std::int32_t nMax = CommonXML::Instance().m_nTPVar;
        tp->SetValue(nTP < 1 || nMax < 1 ? 1.0f : static_cast<float>(nTP) / static_cast<float>(nMax));
        SetText(v->GetJingLi_ValueObject(), std::string());
    }
}

// ---- box list --------------------------------------------------------------

void MainTreasureLogic::RefreshTreasureBoxList(bool bReset) {
    // While dug boxes still stand in the scene the list keeps its old counts; RefreshBoxModel
    // draws it anew when they are gone.
    if (IsHaveBoxModel()) return;
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_BoxObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetIcon_BoxObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    // The pattern cell is only copied from and is not shown itself.
    pattern->SetActive(false);
    const std::vector<STHouseBoxCfg>& boxes = Cfg().sBox;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        stage::SceneNode* cell = w::PooledCopy(m_lstBoxTreasureBoxObj, i, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
            // A cell that already has the component is not given a second one.
            if (node.GetComponent<Icon_BoxCtrl>() == nullptr) node.AddComponent<Icon_BoxCtrl>();
            RegisterButtons({{&node, [this](stage::SceneNode* o) { BoxItemOnButtonClick(o); }}});
        });
        if (cell == nullptr) continue;
        // The name carries the index from 0, which BoxItemOnButtonClick reads back.
        cell->SetName(stage::IntegerToString(i));
        if (Icon_BoxCtrl* ctrl = cell->GetComponent<Icon_BoxCtrl>()) {
            ctrl->UpdateIcon(&boxes[i], GetBoxCount(static_cast<std::int32_t>(i)), false);
        }
    }
    // Cells left over from a longer list are hidden.
    w::HideFrom(m_lstBoxTreasureBoxObj, boxes.size());
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void MainTreasureLogic::BoxItemOnButtonClick(stage::SceneNode* obj) {
    std::int32_t i = 0;
    // A cell whose name is not a number opens nothing.
    if (obj == nullptr || !stage::TryParseInt32(obj->Name(), i) || i + 1 <= 0) return;
    // Cells count from 0 and ShowBoxInfo is given a number from 1: cell 0 asks for box 1. The
    // check above also refuses negative names.
    if (TreasureBoxTipsLogic* tips = TreasureBoxTipsLogic::GetInstance()) tips->ShowBoxInfo(i + 1);
}

// ---- ticker ----------------------------------------------------------------

stage::SceneNode* MainTreasureLogic::GetTipsObjByIndex(std::int32_t nIndex) const {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return nullptr;
    switch (nIndex) {
        case 0: return v->GetTreasureTips1Object();
        case 1: return v->GetTreasureTips2Object();
        case 2: return v->GetTreasureTips3Object();
        default: return nullptr;
    }
}

stage::TextLabel* MainTreasureLogic::GetTipsLableByIndex(std::int32_t nIndex) const {
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    if (v == nullptr) return nullptr;
    switch (nIndex) {
        case 0: return v->GetLabel_TipsInfo1Object();
        case 1: return v->GetLabel_TipsInfo2Object();
        case 2: return v->GetLabel_TipsInfo3Object();
        default: return nullptr;
    }
}

void MainTreasureLogic::InitTipsCtrl() {
    // Must run once only: a second pass would add a second callback per slot, and TipsCallBack
    // would count each finished slot twice.
    if (m_bTipsReady) return;
    m_bTipsReady = true;
    for (std::int32_t k = 0; k < 3; ++k) {
        stage::SceneNode* slot = GetTipsObjByIndex(k);
        if (slot == nullptr) continue;
        slot->SetActive(true);
        if (stage::PositionTween* tween = TweenOf(slot)) {
            tween->SetEnabled(false);
            tween->ResetToBeginning();
            // The slot index is captured by value, as the loop variable is gone when the tween
            // ends.
            tween->onFinished.Add([this, k] { TipsCallBack(k); });
        }
    }
}

// Gives the next free string and counts it as waiting. With 5 strings and an end of 3, the string
// at 3 is reused; with an end of 5, a sixth is added.
std::string& MainTreasureLogic::NextTipRoom() {
    if (m_nTipsEnd == m_lstTipsRoom.size()) m_lstTipsRoom.emplace_back();
    return Roomy(m_lstTipsRoom[m_nTipsEnd++]);
}

void MainTreasureLogic::WriteBullLine(std::string& out, std::string_view strName, std::int32_t nItemID,
                                      std::int32_t nCount) {
    // The two kept strings are scratch space rewritten for each line, so out must be neither of
    // them.
    stage::Markup::EscapeInto(Roomy(m_strTipName), strName);
    LogicCommon::GetItemColorNameExInto(Roomy(m_strTipItem), nItemID);
    TableText::FormatInto(out, eEnumType_THouseOpenBox, LogicCommon::TableStringView(eEnumType_THouseOpenBox),
                          m_strTipName, m_strTipItem, nCount);
}

void MainTreasureLogic::CheckFullBullTips() {
    // Lines are added only once none waits, so these never pile up behind the player's own.
    if (m_nTipsEnd != m_nTipsBegin) return;
    THouseData& data = THouseData::Instance();
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    for (const THouseBull& bull : data.GetBullData()) {
        const std::int32_t count = chance.Range(1, 3);
        WriteBullLine(NextTipRoom(), bull.strPlayerName, bull.nRandItemID, count);
    }
    // Comes after the loop, which still reads the bull data.
    data.InitBullData();
}

void MainTreasureLogic::CheckInsertBullItem(const stage::OrderedMap<std::int32_t, std::int32_t>& dicBullItem) {
    if (dicBullItem.Empty()) return;
    m_nTipsEnd = std::min(m_nTipsEnd, m_nTipsBegin + 3);
    // The waiting lines move to the front of the room (by swaps), so that
    // the room holds no more than what waits.
    std::rotate(m_lstTipsRoom.begin(), m_lstTipsRoom.begin() + static_cast<std::ptrdiff_t>(m_nTipsBegin),
                m_lstTipsRoom.begin() + static_cast<std::ptrdiff_t>(m_nTipsEnd));
    // The old begin is still needed here, so it is set to 0 only afterwards.
    m_nTipsEnd -= m_nTipsBegin;
    m_nTipsBegin = 0;
    const std::shared_ptr<CMainRole> role = Master();
    const std::string name = role ? role->Name() : std::string();
    for (const auto& [item, count] : dicBullItem) WriteBullLine(NextTipRoom(), name, item, count);
}

// Starts a round: up to three waiting lines move into the slots and their tweens play. Called
// again in the middle of a round, it starts the count anew and replays the slots it fills.
void MainTreasureLogic::ResetBeginAnim() {
    m_nCurFinishIndex = 0;
    // Fixed before the loop, so lines added during it wait for the next round: 5 waiting lines
    // give 3 slots, 2 give 2.
    m_nMaxShowIndex = static_cast<std::int32_t>(std::min<std::size_t>(m_nTipsEnd - m_nTipsBegin, 3));
    const MainTreasureUI* v = m_MainTreasureUI.Get();
    stage::SceneNode* box = v != nullptr ? v->GetTipsInfoObject() : nullptr;
    if (m_nMaxShowIndex == 0) {
        // No tween is started here, so no callback follows; the ticker rests until this method is
        // called again.
        if (box != nullptr) box->SetActive(false);
        return;
    }
    if (box != nullptr) box->SetActive(true);
    for (std::int32_t k = 0; k < m_nMaxShowIndex; ++k) {
        if (m_nTipsEnd == m_nTipsBegin) break;
        // The first waiting line goes to the label, whose previous text takes
        // its string; the room starts again from the front once none waits.
        if (stage::TextLabel* label = GetTipsLableByIndex(k)) label->SwapText(m_lstTipsRoom[m_nTipsBegin]);
        if (++m_nTipsBegin == m_nTipsEnd) m_nTipsBegin = m_nTipsEnd = 0;
        stage::SceneNode* slot = GetTipsObjByIndex(k);
        if (slot != nullptr) slot->SetActive(true);
        if (stage::PositionTween* tween = TweenOf(slot)) {
            tween->SetEnabled(true);
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        // Acts once the last line has been taken, so that the next round finds lines waiting.
        CheckFullBullTips();
    }
    // Slots without a line this round are put to rest, so an old line does not stay in view.
    for (std::int32_t k = m_nMaxShowIndex; k < 3; ++k) RestSlot(GetTipsObjByIndex(k));
}

// Ends one slot. The next round starts only when all slots of this one have finished: with 2 slots
// in use, the second callback starts it, and ResetBeginAnim sets the count back to 0.
void MainTreasureLogic::TipsCallBack(std::int32_t nSlot) {
    ++m_nCurFinishIndex;
    RestSlot(GetTipsObjByIndex(nSlot));
    SetText(GetTipsLableByIndex(nSlot), {});
    if (m_nCurFinishIndex == m_nMaxShowIndex) ResetBeginAnim();
}

/*
 * Drives the escort map: updater rows redraw it, SetVisible asks the server for carts, and the
 * button handlers check local conditions before a request goes out through CartNet. The records
 * live in CartData; Refresh carries them into pooled cells and labels, so a change in the data
 * shows once a redraw has run. Frame updates are kept on just while the refresh lock counts or the
 * speed-up bar plays. InitLogic has to run first, because it attaches the view the other methods
 * read.
 */
#include "Tervalo/World/CartLogic.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/CartCreateLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartDetailInfoCtrl.h"
#include "Tervalo/World/CartHistoryLogic.h"
#include "Tervalo/World/CartInfoCtrl.h"
#include "Tervalo/World/CartNet.h"
#include "Tervalo/World/CartScreenRules.h"
#include "Tervalo/World/HeroViewShowLogic.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CCartPair.h"
#include "TervaloUtil/Tables/CCartRewardScaleInfo.h"

namespace cs = cartscreens;

void CartLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    UIUpdate& update = UIUpdate::Instance();
    // The updater hands over a base Logic pointer, so these callbacks cast it and do nothing for
    // null or another screen.
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<CartLogic*>(logic)) screen->Refresh();
    });
    update.SetClockCall(kTimeDescRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<CartLogic*>(logic)) screen->RefreshTimeDesc();
    });
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<CartLogic*>(logic)) screen->UpdateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CartUI = stage::ComponentRef<CartUI>(CartUI::Attach(*root));
    const CartUI* v = m_CartUI.Get();
    // RegisterAll and ScaleBackground use the view without a check of their own, so setup ends
    // here when none could be attached.
    if (v == nullptr) return;
    RegisterAll();
    cs::Show(v->GetButton_AddCountObject(), false);
    // This node is the pattern that RefreshCartList copies for its cells; the detail panel below
    // it opens through SetCartShowVisable.
    cs::Show(v->GetCartInfoObject(), false);
    cs::Show(v->GetPanel_CartShowObject(), false);
    ScaleBackground();
}

void CartLogic::RegisterAll() {
    const CartUI* v = m_CartUI.Get();
    constexpr auto NodeOf = &WidgetNodes::NodeOf;
    RegisterButtons({
        {NodeOf(v->GetButton_RefCartObject()),
         [this](stage::SceneNode*) {
             CartNet::Instance().ReqCartList();
             // The zeroed timer and the disabled button start the lock together: UpdateUI adds
             // time just while the button is off, and RefreshRefBtn enables it again.
             // SetFrameWork(true) asks for the frames that do the counting.
             m_fRefBtnTime = 0.0f;
             cs::SetEnabled(m_CartUI.Get()->GetButton_RefCartObject(), false);
             SetFrameWork(true);
         }},
        {NodeOf(v->GetButton_TodayObject()),
         [](stage::SceneNode*) { worldmapscreens::ShowScreen(CartHistoryLogic::GetInstance()); }},
        {NodeOf(v->GetButton_CloseObject()),
         [](stage::SceneNode*) { worldmapscreens::ChangeTo(eUI_Cart, eUI_GameMain); }},
        {NodeOf(v->GetButton_CreateCartObject()), [this](stage::SceneNode*) { StartShowCreateCart(); }},
        {NodeOf(v->GetButton_LookCartObject()),
         [](stage::SceneNode*) {
             if (CartCreateLogic* create = CartCreateLogic::GetInstance()) create->ShowLook(true);
         }},
        {NodeOf(v->GetButton_AddCountObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->GetButton_SpeedObject()), [this](stage::SceneNode*) { StartReqSpeed(); }},
        {NodeOf(v->GetButton_LookShowObject()),
         [this](stage::SceneNode*) {
             SetCartShowVisable(false);
             if (HeroViewShowLogic* viewer = HeroViewShowLogic::GetInstance())
                 viewer->ShowCartHero(HeroViewShowLogic::eShowType_Cart);
         }},
        {NodeOf(v->GetButton_FightObject()), [this](stage::SceneNode*) { StartCartFight(); }},
        {NodeOf(v->GetButton_CloseDetailObject()), [this](stage::SceneNode*) { SetCartShowVisable(false); }},
        {NodeOf(v->GetButton_CartShopObject()),
         [](stage::SceneNode*) {
             // The shelf is chosen before the shop is shown, so the shop opens with it already
             // set.
             if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelfType_Cart);
             worldmapscreens::ChangeTo(eUI_GameMain, eUI_Shop);
         }},
    });
}

// An orthographic size above 1 is used as the factor directly; otherwise the factor comes from the
// screen's aspect. Without a camera the background keeps its size.
float CartLogic::BackgroundScale() {
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainUICamera();
    if (camera == nullptr) return 1.0f;
    if (camera->OrthographicSize() > 1.0f) return camera->OrthographicSize();
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    // No screen yet (or a minimised window reporting 0): no aspect to fit,
    // so the background keeps its size instead of scaling by infinity.
    if (screen.Width() <= 0 || screen.Height() <= 0) return 1.0f;
    const float fAspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // The constant is 16:9. A 2400x1080 screen has aspect 2.222, so f is 0.8 and the background
    // grows by 1.25; at 1024x768 f is 1.333 and the factor stays 1. Narrower screens are therefore
    // never scaled down.
    const float f = 1.7777778f / fAspect;
    return f < 1.0f ? 1.0f / f : 1.0f;
}

void CartLogic::ScaleBackground() {
    stage::SceneNode* bg = stage::NodeOf(m_CartUI.Get()->GetSprite_CartMapBgObject());
    if (bg == nullptr) return;
    const float fScale = BackgroundScale();
    stage::Placement& place = bg->GetPlacement();
    // Multiplies the scale the node already has, so a second call would enlarge it again;
    // InitLogic calls this once. The tween's end point gets the same factor to keep the movement
    // in proportion to the larger picture.
    place.SetLocalScale(place.LocalScale() * fScale);
    if (auto* tween = bg->GetComponent<stage::PositionTween>()) tween->to = tween->to * fScale;
}

void CartLogic::SetVisible(bool bShow) {
    // IsShow is read before Logic::SetVisible, while it still tells the previous state, so the
    // reports start on a change from hidden to shown and not on a repeated show.
    if (bShow && !IsShow()) CartData::GetInstance().StartTimeReports();
    Logic::SetVisible(bShow);
    if (!bShow) return;
    CartNet& net = CartNet::Instance();
    // With carts already held, the short data request is enough. An empty list asks for the whole
    // list and starts the same lock as a click on the refresh button.
    if (!CartData::GetInstance().GetCartDataList().empty()) {
        net.ReqCartData(false);
    } else {
        net.ReqCartList();
        if (const CartUI* v = m_CartUI.Get()) cs::SetEnabled(v->GetButton_RefCartObject(), false);
        m_fRefBtnTime = 0.0f;
        SetFrameWork(true);
    }
    // Draws what CartData holds now, without waiting for the replies. It comes after
    // Logic::SetVisible because RefreshRefBtn returns early while the screen is hidden.
    Refresh();
    ShowQueuedTips();
    LogicCommon& common = LogicCommon::Instance();
    if (const CartUI* v = m_CartUI.Get(); v != nullptr && common.IsNeedCheckBtnPos())
        common.UpdatePlatShowPosY(stage::NodeOf(v->GetButton_CloseObject()), true, false);
}

// Tips wait in CartData until the map is opened; AckCartData, for one, queues the tip of a won
// robbery. Clearing the queue afterwards keeps them from showing again at the next opening.
void CartLogic::ShowQueuedTips() {
    CartData& data = CartData::GetInstance();
    for (const std::string& tip : data.GetCartShowTips()) cs::ShowTip(tip);
    data.ClearShowTips();
}

// Advances the lock timer and the own cart's bar. The countdown label and the button itself are
// not touched here; RefreshRefBtn updates them from the clock row.
void CartLogic::UpdateUI(float /*fTime*/, float fDTime) {
    const CartUI* v = m_CartUI.Get();
    if (v != nullptr && v->GetButton_RefCartObject() != nullptr && !cs::IsEnabled(v->GetButton_RefCartObject()))
        m_fRefBtnTime += fDTime;
    if (CartInfoCtrl* mine = m_pMyCartCtrl.Get(); mine != nullptr && mine->IsPlayAnim()) mine->UpdateSpeedAnim(fDTime);
    // Evaluated after both steps, so the frame that finishes the lock or the bar can also end the
    // frame updates.
    SetFrameWork(HasFrameWorkLeft());
}

// The lock counts while the refresh button is off, but only its first
// seconds are read (RefreshRefBtn: any time past the lock unlocks alike);
// the speed-up bar plays for its second.
bool CartLogic::HasFrameWorkLeft() const {
    const CartUI* v = m_CartUI.Get();
    // At 5.02 seconds this is already false although the button is still off; the next
    // RefreshRefBtn enables it.
    const bool counting = m_fRefBtnTime < kRefLockTime && v != nullptr && v->GetButton_RefCartObject() != nullptr &&
                          !cs::IsEnabled(v->GetButton_RefCartObject());
    const CartInfoCtrl* mine = m_pMyCartCtrl.Get();
    return counting || (mine != nullptr && mine->IsPlayAnim());
}

// The list goes first, because RefreshTimeDesc walks the cells that RefreshCartList creates, fills
// or hides.
void CartLogic::Refresh() {
    RefreshCartList();
    RefreshBaseDetail();
    RefreshTimeDesc();
    RefreshRefBtn();
}

// Gives null for an index past the pool, a node that is gone and an inactive cell, so hidden
// leftovers of a longer list are passed over by the loops that use it.
CartInfoCtrl* CartLogic::CellCtrl(std::size_t i) const {
    stage::SceneNode* cell = i < m_lstCartObj.size() ? m_lstCartObj[i].Get() : nullptr;
    return cell != nullptr && cell->ActiveSelf() ? cell->GetComponent<CartInfoCtrl>() : nullptr;
}

void CartLogic::RefreshCartList() {
    const CartUI* v = m_CartUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* parent = stage::NodeOf(v->GetSprite_CartmapObject());
    stage::SceneNode* pattern = v->GetCartInfoObject();
    const std::vector<SCartDataServer>& carts = CartData::GetInstance().GetCartDataList();
    // Counts the carts given a cell. It stays 0 when the parent or the pattern is missing, and
    // HideFrom then hides the whole pool.
    std::size_t n = 0;
    if (parent != nullptr && pattern != nullptr) {
        for (const SCartDataServer& cart : carts) {
            const std::size_t i = n++;
            // The callback equips a newly made cell with its controller and its look button; a
            // reused cell keeps both and just receives new data below.
            stage::SceneNode* cell = worldmapscreens::PooledCopy(m_lstCartObj, i, *parent, *pattern, [this](stage::SceneNode& node) {
                CartInfoCtrl* ctrl = node.AddComponent<CartInfoCtrl>();
                RegisterButtons({{ctrl->GetButton_LookObject(), [this](stage::SceneNode* o) { LookCartOnButtonClick(o); }}});
            });
            if (CartInfoCtrl* ctrl = cell != nullptr ? cell->GetComponent<CartInfoCtrl>() : nullptr)
                ctrl->InitData(&cart, static_cast<std::int32_t>(i));
        }
    }
    worldmapscreens::HideFrom(m_lstCartObj, n);
    // The moving background and the map effect run just while at least one cell is active, so an
    // empty map stands still.
    bool bAnyShown = false;
    for (std::size_t i = 0; i < m_lstCartObj.size(); ++i) bAnyShown = bAnyShown || CellCtrl(i) != nullptr;
    stage::SceneNode* bg = stage::NodeOf(v->GetSprite_CartMapBgObject());
    if (auto* tween = bg != nullptr ? bg->GetComponent<stage::PositionTween>() : nullptr) tween->SetEnabled(bAnyShown);
    stage::SceneNode* effect = stage::NodeOf(v->GetSprite_MapEffObject());
    // Stopping first makes the effect begin anew on a redraw, and leaves it off when no cart is
    // shown.
    cs::StopEffect(effect);
    if (bAnyShown) cs::StartEffect(effect);
}

void CartLogic::RefreshBaseDetail() {
    const CartUI* v = m_CartUI.Get();
    if (v == nullptr) return;
    const CommonXML& xml = CommonXML::Instance();
    GameTaskCountMgr& counts = GameTaskCountMgr::GetInstance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CartData& data = CartData::GetInstance();
    const SCartDataServer& mine = data.GetMyCartData();
    const bool bHasCart = cs::HasMyCart();
    // The free count is widened to 64 bits before the subtraction and clamped at 0: 3 free with 5
    // used gives -2 and shows 0.
    cs::SetText(v->GetLabel_CartCountObject(),
                std::to_string(std::max<std::int64_t>(
                    std::int64_t{xml.m_nCartFreeCount} - counts.GetTaskCount(eResetTaskID_CartCnt), 0)));
    const std::int32_t nItem = xml.m_nCartItemID;
    cs::SetText(v->GetLabel_ItemCountObject(), std::to_string(nItem > 0 ? worldmapscreens::HeldCount(nItem) : 0));
    cs::SetText(v->GetLabel_CountObject(), std::to_string(std::max(cs::FightChancesLeft(), 0)));
    cs::SetText(v->GetLabel_CartMoneyObject(), std::to_string(role ? role->GetCartMoney() : 0));
    cs::Show(v->GetButton_CreateCartObject(), !bHasCart);
    cs::Show(v->GetButton_LookCartObject(), bHasCart);
    std::string strLeft;
    // The value decides between the travelling and the reward texts; the formatted time in strLeft
    // is not used here.
    const bool bTimeLeft = data.GetCartLeftTime(&mine, strLeft) >= 1;
    cs::SetText(v->GetLabel_CartStateTitleObject(),
                LogicCommon::TableString(bTimeLeft ? eEnumType_CartStateTitle : eEnumType_CartRewardTitle));
    cs::SetText(v->GetLabel_CartStateInfoObject(),
                LogicCommon::TableString(bTimeLeft ? eEnumType_CartTimeInfo : eEnumType_CartTimeEnd));
    const CCartPair* row = cs::RowOf(&mine);
    // The speed-up price needs an own cart, its table row and a price of at least 1; otherwise the
    // label is hidden, not set to 0.
    const bool bPrice = bHasCart && row != nullptr && row->m_nSpeedMoney >= 1;
    cs::Show(v->GetLabel_NeedSliverObject(), bPrice);
    if (bPrice) cs::SetText(v->GetLabel_NeedSliverObject(), std::to_string(row->m_nSpeedMoney));
    cs::Show(v->GetButton_SpeedObject(), bHasCart && bTimeLeft);
    // One speed-up per cart: from a count of 1 the button is greyed out while it stays visible.
    // StartReqSpeed tests the same count again before it sends anything.
    cs::SetEnabled(v->GetButton_SpeedObject(), !mine.sDataBase || mine.sDataBase->m_nAddSpeedCnt < 1);
}

// Moves the bars of the active cells, then writes the bonus window. The window's texts change
// places: outside it the labels show its hours and the bonus, inside it the bonus and the minutes
// left.
void CartLogic::RefreshTimeDesc() {
    for (std::size_t i = 0; i < m_lstCartObj.size(); ++i) {
        if (CartInfoCtrl* ctrl = CellCtrl(i)) ctrl->RefreshCartSlider();
    }
    const CartUI* v = m_CartUI.Get();
    if (v == nullptr) return;
    const SCartDataServer& mine = CartData::GetInstance().GetMyCartData();
    const std::int32_t nQuality = mine.sDataBase ? mine.sDataBase->m_nCartID : 0;
    // Without a cart, or with a quality below 2, row 1 supplies the window, so the bonus hours can
    // also be read before an escort starts.
    const CCartPair* row = CartData::CartRow(nQuality < 2 ? 1 : nQuality);
    const std::int32_t nMoment = CartData::MomentOfDay();
    const CCartRewardScaleInfo* window = row != nullptr ? CartData::RewardWindow(*row, nMoment) : nullptr;
    // Both labels are emptied, otherwise the texts of an earlier window would stay on screen.
    if (window == nullptr) {
        cs::SetText(v->GetLabel_TimeObject(), {});
        cs::SetText(v->GetLabel_RewardObject(), {});
        return;
    }
    const std::int32_t nStart = window->m_nStartTime;
    const std::int32_t nEnd = window->m_nEndTime;
    // The bounds are seconds of the day, split into hours and minutes: 45300 gives 12 and, from
    // the remaining 2100 seconds, 35.
    const std::string strWindow =
        cs::Format(eEnumType_CartInTime, nStart / 3600, nStart % 3600 / 60, nEnd / 3600, nEnd % 3600 / 60);
    const std::string strBonus = window->m_nScale >= 1 ? cs::Format(eEnumType_CartTimeReward, window->m_nScale) : "";
    if (!CartData::InWindow(*window, nMoment)) {
        cs::SetText(v->GetLabel_TimeObject(), strWindow);
        cs::SetText(v->GetLabel_RewardObject(), strBonus);
        return;
    }
    const std::int32_t nLeft = nEnd - nMoment;
    // Minutes are rounded up: 61 seconds left show 2, and 60 or 59 show 1, so the text does not
    // read 0 while time remains. Exactly 0 seconds gives an empty text.
    const std::string strCountdown =
        nLeft > 0 ? cs::Format(eEnumType_CartLeftTime, nLeft / 60 + (nLeft % 60 != 0 ? 1 : 0)) : "";
    cs::SetText(v->GetLabel_TimeObject(), strBonus);
    cs::SetText(v->GetLabel_RewardObject(), strCountdown);
}

void CartLogic::RefreshRefBtn() {
    const CartUI* v = m_CartUI.Get();
    // While the screen is hidden the lock is left as it is; the Refresh in the next
    // SetVisible(true) catches up.
    if (v == nullptr || !IsShow()) return;
    stage::TextLabel* label = v->GetLabel_RefTimeObject();
    const float t = m_fRefBtnTime;
    if (t >= 0.0f && t < kRefLockTime) {
        // Truncating 6 - t counts 5 to 1 over the five seconds: t = 0.4 gives 5, 1.2 gives 4 and
        // 4.9 gives 1. Zero has its own case because 6 - 0 would show 6.
        const std::int32_t nCount = t > 0.0f ? static_cast<std::int32_t>(6.0f - t) : 5;
        cs::Show(label, nCount > 0);
        if (nCount > 0) cs::SetText(label, std::to_string(nCount));
        return;
    }
    // Reached with the timer at or past the lock, which includes its start value, so repeated
    // ticks just confirm the unlocked state.
    cs::SetEnabled(v->GetButton_RefCartObject(), true);
    cs::Show(label, false);
}

void CartLogic::StartShowCreateCart() {
    const std::int32_t nFree = CommonXML::Instance().m_nCartFreeCount;
    if (nFree <= 0) return;
    // This just asks for a quality; the create form opens in AckCartQuality once the server
    // accepts.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_CartCnt) < nFree) CartNet::Instance().ReqCartQuality(0);
    else cs::Tip(eEnumType_MaxCartCount);
}

// Checks run from the cart's own state to the player's silver, and the first that fails ends the
// call. A cart that has already arrived or has no table row is dropped without a tip.
void CartLogic::StartReqSpeed() {
    CartData& data = CartData::GetInstance();
    const SCartDataServer& mine = data.GetMyCartData();
    if (!mine.sDataBase) return;
    const SCartDataBase& base = *mine.sDataBase;
    if (base.m_nAddSpeedCnt >= 1) {
        cs::Tip(eEnumType_AddSpedCountMax);
        return;
    }
    std::string strLeft;
    if (data.GetCartLeftTime(&mine, strLeft) < 1) return;
    if (base.m_nCartID <= 0) {
        cs::Tip(eEnumType_NoCartData);
        return;
    }
    const CCartPair* row = CartData::CartRow(base.m_nCartID);
    if (row == nullptr) return;
    const std::int32_t nSilver = cs::Silver();
    // Having exactly the price is enough. The tip receives the shortfall: a price of 100 with 60
    // held passes 40.
    if (nSilver >= row->m_nSpeedMoney) CartNet::Instance().ReqCartSpeed(base.m_nCartID);
    else cs::NoSilverTip(row->m_nSpeedMoney - nSilver);
}

void CartLogic::LookCartOnButtonClick(stage::SceneNode* obj) {
    // The button sits two levels below its cell, so the controller is found on the grandparent;
    // changing the template's nesting breaks this lookup.
    stage::SceneNode* parent = obj != nullptr ? obj->Parent() : nullptr;
    stage::SceneNode* cell = parent != nullptr ? parent->Parent() : nullptr;
    const CartInfoCtrl* ctrl = cell != nullptr ? cell->GetComponent<CartInfoCtrl>() : nullptr;
    const SCartDataServer* data = ctrl != nullptr ? ctrl->GetCartData() : nullptr;
    if (data == nullptr || !data->sDataBase) return;
    CartData& carts = CartData::GetInstance();
    if (carts.IsMyCart(data->sDataBase->m_nDBID)) {
        cs::Tip(eEnumType_MyCartInfo);
        return;
    }
    // The selection must be stored before the panel opens, because SetCartShowVisable reads it
    // back from CartData.
    carts.SelCartData(*data);
    SetCartShowVisable(true);
}

void CartLogic::SetCartShowVisable(bool bShow) {
    const CartUI* v = m_CartUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* panel = v->GetPanel_CartShowObject();
    const std::optional<SCartDataServer>& sel = CartData::GetInstance().SelCartData();
    // A request to show with no selected record hides the panel instead, so it cannot stay open
    // with the data of an earlier cart.
    if (!bShow || !sel || !sel->sDataBase) {
        cs::Show(panel, false);
        return;
    }
    cs::Show(panel, true);
    if (stage::SceneNode* detail = v->GetCartShowInfoDetailObject()) {
        CartDetailInfoCtrl* ctrl = detail->GetComponent<CartDetailInfoCtrl>();
        // The detail controller is added on the first opening and reused afterwards.
        if (ctrl == nullptr) ctrl = detail->AddComponent<CartDetailInfoCtrl>();
        if (ctrl != nullptr) ctrl->InitData(&*sel, false, -1, false);
    }
    const SCartDataBase& base = *sel->sDataBase;
    // The player's name is escaped so that markup characters in it appear as text.
    cs::SetText(v->GetLabel_NameObject(), stage::Markup::Escape(base.m_szCharName.Value()));
    // The state text goes to the robbery count's label and is overwritten at
    // once, as the screen always did; "Label_State" stays as the art has it.
    cs::SetText(v->GetLabel_LeftCountObject(),
                LogicCommon::TableString(base.m_nRewardScale >= 1 ? eEnumType_CartStateNormal : eEnumType_CartStateScale));
    cs::SetText(v->GetLabel_LeftCountObject(),
                std::to_string(std::max<std::int64_t>(
                    std::int64_t{CommonXML::Instance().m_nCartFightMaxCount} - base.m_nBeFightCnt, 0)));
    std::string strLeft;
    CartData::GetInstance().GetCartLeftTime(&*sel, strLeft);
    cs::SetText(v->GetLabel_LeftTimeObject(), strLeft);
}

// Looks for the active cell whose record carries the own cart's id and starts its bar. The cell is
// remembered in m_pMyCartCtrl, through which UpdateUI moves the bar on; with no matching cell
// nothing starts.
void CartLogic::StartPlayAddSpeedAnim() {
    const SCartDataServer& mine = CartData::GetInstance().GetMyCartData();
    const std::int64_t lMine = mine.sDataBase ? mine.sDataBase->m_nDBID : 0;
    if (lMine <= 0) return;
    for (std::size_t i = 0; i < m_lstCartObj.size(); ++i) {
        CartInfoCtrl* ctrl = CellCtrl(i);
        const SCartDataServer* data = ctrl != nullptr ? ctrl->GetCartData() : nullptr;
        if (data == nullptr || !data->sDataBase || data->sDataBase->m_nDBID != lMine) continue;
        m_pMyCartCtrl = stage::ComponentRef<CartInfoCtrl>(ctrl);
        ctrl->PlayCartSpeedAnim();
        SetFrameWork(true);
        return;
    }
}

float CartLogic::GetCartSliverValue(std::int32_t nIndex) const {
    const CartInfoCtrl* ctrl = nIndex >= 0 ? CellCtrl(static_cast<std::size_t>(nIndex)) : nullptr;
    return ctrl != nullptr ? ctrl->GetSliderValue() : 0.0f;
}

// StartCartFight does not send this request; it stores the target and opens the formation. The
// record id and the account id both come from the selected cart.
void CartLogic::ReqStartCartFight() {
    const std::optional<SCartDataServer>& sel = CartData::GetInstance().SelCartData();
    if (!sel || !sel->sDataBase) return;
    CartNet::Instance().ReqCartFight(sel->sDataBase->m_nDBID, sel->sDataBase->m_nAccountID);
}

// Refuses locally what AckCheckCartFight can also refuse, with the same tips for the own cart, a
// repeated robbery, a used-up target, an arrived target and missing chances. The panel closes
// early just for an arrived target.
void CartLogic::StartCartFight() {
    CartData& data = CartData::GetInstance();
    if (!data.CanOpenCart(true, true) || !GameHeroMgr::Instance().IsCanFight(true)) return;
    const std::optional<SCartDataServer>& sel = data.SelCartData();
    if (!sel || !sel->sDataBase) return;
    const SCartDataBase& target = *sel->sDataBase;
    if (data.IsMyCart(target.m_nDBID)) {
        cs::Tip(eEnumType_MyCartInfo);
        return;
    }
    const SCartDataServer& mine = data.GetMyCartData();
    const std::int64_t lMine = mine.sDataBase ? mine.sDataBase->m_nDBID : 0;
    // The target's record is searched for the own cart's id, so the bar on a second robbery is
    // tied to the own cart; without one the check is skipped.
    if (lMine > 0 && sel->IsHaveFightDBID(lMine)) {
        cs::Tip(eEnumType_HaveCartFightDBID);
        return;
    }
    if (target.m_nBeFightCnt >= CommonXML::Instance().m_nCartFightMaxCount) {
        cs::Tip(eEnumType_TargetCartNoCount);
        return;
    }
    const CCartPair* row = CartData::CartRow(target.m_nCartID);
    std::string strLeft;
    // The left time counts just for a row with a positive travel time; a target with no row or no
    // travel time passes.
    if (row != nullptr && row->m_nNeedTime > 0 && data.GetCartLeftTime(&*sel, strLeft) <= 0) {
        cs::Tip(eEnumType_TargetCartNoTime);
        SetCartShowVisable(false);
        return;
    }
    // With no chances left, one held cart item still opens the way; an item id below 1 means there
    // is nothing to fall back on.
    if (cs::FightChancesLeft() < 1) {
        const std::int32_t nItem = CommonXML::Instance().m_nCartItemID;
        if (nItem < 1) {
            cs::Tip(eEnumType_NoCanOpeCart);
            return;
        }
        if (worldmapscreens::HeldCount(nItem) <= 0) {
            cs::ShowTip(CartNet::MissingItemTip());
            return;
        }
    }
    // The target id is stored before the formation opens, and the map hides last; a refusal from
    // the server brings it back through BackToCartScreen.
    data.SetCartTargetDBID(target.m_nDBID);
    if (HeroBattleLogic* formation = HeroBattleLogic::GetInstance()) formation->Button_BattleOnButtonClick(nullptr);
    SetCartShowVisable(false);
    SetVisible(false);
}

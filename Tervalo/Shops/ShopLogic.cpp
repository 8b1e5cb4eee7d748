/*
 * Runs a shop screen over one shelf at a time: it draws the grid and the buy panel, checks a
 * purchase and sends the request. ShowByItem stores a row in its shelf's slot, and the buy panel,
 * the count buttons and the total price then read that slot through CurrentSlot. TryByItem picks
 * the checks by kind of goods and leaves the chosen id in m_nSelID, from which ShopByCallBack
 * looks the row up again and sends it. The reply handlers compare the row's counter with its
 * limit. InitLogic has to come first, since the drawing code reaches its widgets through the
 * m_ShopUI it fills.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Shops/ShopLogic.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Platform/DataAnalyst.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Shops/ShopNet.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

namespace w = worldmapscreens;
namespace st = shoptexts;


// A limited row whose counter reached its limit.
bool IsSoldOut(const ShopGoods& row) {
    // A row without a limit never counts as sold out, whatever its counter says. With a limit of
    // 3, a counter of 2 still sells and a counter of 3 does not.
    return row.IsLimited() && GameQuestMgr::GetInstance().GetQuestCount(row.nQuestID) >= row.nCanBuyCount;
}

// Saturates instead of wrapping, so a total of 3000000000 is passed on as 2147483647 and not as a
// negative number.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A press that sends no purchase says why in the log: a tip alone leaves no
// trace of the refusal behind.
void RefusePurchase(std::int32_t nID, std::string_view strWhy) {
    DebugCustom::LogWarning("ShopLogic: no purchase of row " + stage::IntegerToString(nID) + ": " + std::string(strWhy));
}

// Accepts a null node, and calls SetActive just when the state really changes, so repeated
// refreshes do not switch a node that is already right.
void SetShownOnce(stage::SceneNode* node, bool bShow) {
    if (node != nullptr && node->ActiveSelf() != bShow) node->SetActive(bShow);
}

}  // namespace

void ShopLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void ShopLogic::InitData() {
    // The callback receives the base Logic, hence the cast; a different screen is ignored. Passing
    // false redraws the rows but leaves the scroll position where the player put it.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* shop = dynamic_cast<ShopLogic*>(logic)) shop->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_ShopUI = stage::ComponentRef<ShopUI>(ShopUI::Attach(*root));
    const ShopUI* v = m_ShopUI.Get();
    // Everything below reads widgets from the view, so without a root or a view no button is
    // registered and the animation is not prepared.
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
        {WidgetNodes::NodeOf(v->GetButton_AddObject()), [this](Node* o) { Button_AddOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_SubObject()), [this](Node* o) { Button_SubOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_AddTenObject()), [this](Node* o) { Button_AddTenOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_CloseBuyObject()), [this](Node* o) { Button_CloseByOnButtonClick(o); }},
    });
    if (Node* close = WidgetNodes::NodeOf(v->GetButton_CloseObject())) m_vecOldPos = close->GetPlacement().LocalPosition();
    // The buy panel starts hidden and opens through SetShopByVisable once a row has been stored.
    if (Node* buy = v->GetPanel_BuyObject()) buy->SetActive(false);
    InitHeroAnim();
}

void ShopLogic::InitHeroAnim() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // HeroAnim sits on the root because the finish call added below names the root as its target.
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(root->AddComponent<HeroAnim>());
    const ShopUI* v = m_ShopUI.Get();
    // The shop node is preferred and the root is the fallback. PlayEquipIntensifyAnim makes the
    // same choice; if the two differed, the trigger it plays would lack the finish call that
    // closes the screen.
    stage::SceneNode* shop = v != nullptr && v->GetShopObject() != nullptr ? v->GetShopObject() : root;
    if (auto* anim = shop->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
    // The finish call is appended, not replaced, so this set-up is meant to run once per screen; a
    // second run would make the animation report its end twice.
    if (auto* play = shop->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kCloseShop);
}

void ShopLogic::SetVisible(bool bVisable) {
    // The base call comes first because Refresh returns at once while IsShow() is false.
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // ShowByItem may have hidden the shelf panel by passing bShowBase false, so each opening shows
    // it again.
    SetShopBase(true);
    Refresh(true);
    m_bInited = true;
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(true);
}

// ---- purchase

void ShopLogic::TryByItem(std::int32_t nID, std::shared_ptr<CCharItem> pCharItem) {
    // The checks run from general to specific: row, role, currency, limit, then room for the kind
    // of goods. Each refusal returns before m_nSelID is touched, so a refused press leaves the
    // earlier choice as it was.
    const ShopShelfInfo& shelf = ShopShelf::Info(m_eCurShopType);
    const std::optional<ShopGoods> row = shelf.find(nID);
    const std::shared_ptr<CMainRole> role = st::Role();
    if (!row) return RefusePurchase(nID, "no such row on the shelf");
    if (!role) return RefusePurchase(nID, "no main role");
    const std::int64_t cost = row->Cost(m_Count);
    // The shelf holds a pointer to the role's getter for its own currency, so one check serves
    // every shelf without a switch.
    const std::int64_t currency = ((*role).*shelf.currency)();
    if (currency < cost) {
        RefusePurchase(nID, "it costs " + stage::IntegerToString(cost) + ", the role holds " +
                                stage::IntegerToString(currency));
        // The tip ends with the missing amount: a cost of 500 against 320 held shows 180.
        st::Tip(LogicCommon::TableString(shelf.nShortRow) +
                stage::IntegerToString(outside::Sub(cost, currency, "shop price missing")));
        return;
    }
    if (IsSoldOut(*row)) return RefusePurchase(nID, "sold out");
    switch (row->kind) {
        case eShopGoodsKind::Item: {
            CPack* bag = role->GetBag();
            if (bag == nullptr || !ItemLogicCommon::CanAddItem(*bag)) {
                // A missing bag and a full one give the player the same tip; the log text tells
                // them apart.
                RefusePurchase(nID, bag == nullptr ? "no bag" : "the bag is full");
                st::Tip(LogicCommon::TableString(eEnumType_PackIsFull));
                return;
            }
            // ShopByCallBack takes no id, so the choice has to be stored before the call. Item
            // goods skip the box and go on as if yes had been pressed.
            m_nSelID = nID;
            m_pSelCharItem = std::move(pCharItem);
            ShopByCallBack(true);
            return;
        }
        case eShopGoodsKind::Hero: {
            if (GameHeroMgr::Instance().IsMax()) {
                RefusePurchase(nID, "the roster is full");
                st::Tip(LogicCommon::TableString(eEnumType_HeroMax));
                return;
            }
            // The answer arrives later and carries just a bool, so the row id must be remembered
            // before the box is shown.
            m_nSelID = nID;
            m_pSelCharItem = std::move(pCharItem);
            const std::string text = TableText::Format(eEnumType_IsBuyShopItem,
                                                       LogicCommon::TableString(eEnumType_IsBuyShopItem),
                                                       stage::IntegerToString(cost), row->strName);
            MessageBoxLogic* box = MessageBoxLogic::GetInstance();
            // Without a text or a box nobody could confirm, so the purchase stops here and nothing
            // is sent.
            if (text.empty() || box == nullptr) return RefusePurchase(nID, "no confirmation box");
            box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), text,
                      [this](bool bPress) { ShopByCallBack(bPress); }, eTypeYesNo);
            return;
        }
        // Goods of this kind need neither bag nor roster room, so they go straight to the request.
        case eShopGoodsKind::None:
            m_nSelID = nID;
            m_pSelCharItem = std::move(pCharItem);
            ShopByCallBack(true);
            return;
    }
}

// Sends the remembered row. A no ends here without a log line; the row is fetched again from the
// shelf, so one that has left the table since the press is refused.
void ShopLogic::ShopByCallBack(bool bYesBtn) {
    if (!bYesBtn) return;
    // m_nSelID starts at 0, so a yes that arrives before TryByItem has accepted a row stops here.
    if (m_nSelID <= 0) return RefusePurchase(m_nSelID, "no row chosen");
    // Uses the exact lookup, so a purchase is never sent under a shelf number the table does not
    // know.
    const ShopShelfInfo* shelf = ShopShelf::Exact(m_eCurShopType);
    if (shelf == nullptr) return RefusePurchase(m_nSelID, "unknown shelf " + stage::IntegerToString(m_eCurShopType));
    const std::optional<ShopGoods> row = shelf->find(m_nSelID);
    if (!row) return RefusePurchase(m_nSelID, "no such row on the shelf");
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    analyst.GAOnGameEventAttributeValue(analyst.GetEventName(DataAnalyst::e_Consume), {{"Name", row->strName}},
                                        Clamp32(row->Cost(m_Count)));
    // A false result means that no request went out. The hero panel below is hidden in both cases.
    if (!ShopNet::Instance().ReqTryByShopItemEx(row->nID, m_Count, m_eCurShopType)) {
        RefusePurchase(row->nID, "another request waits for its reply");
        LogicCommonNet::ShowWaitingWhile(nullptr);
    }
    HideHeroInfo();
}

void ShopLogic::HideHeroInfo() {
    HeroCommonLogic* panel = HeroCommonLogic::GetInstance();
    if (panel != nullptr && panel->IsShow()) panel->SetVisible(false);
}

void ShopLogic::AckTryByShopItem(std::int32_t nShopID, std::int32_t /*nShopCnt*/) {
    // This reply names no shelf, so its row id is looked up in the normal shop.
    AckLimitCheck(ShopShelf::Info(eShelfType_Shop), nShopID);
}

void ShopLogic::AckTryByShopItemEx(std::int32_t nShopID, std::int32_t /*nShopCnt*/, std::int32_t nShopType) {
    // A shelf the server should never name is not read as the normal shop:
    // its row id would drop an unrelated row.
    const ShopShelfInfo* shelf = ShopShelf::Exact(nShopType);
    if (shelf == nullptr) {
        DebugCustom::LogError("shop reply for an unknown shelf: " + stage::IntegerToString(nShopType));
        return;
    }
    AckLimitCheck(*shelf, nShopID);
}

void ShopLogic::AckLimitCheck(const ShopShelfInfo& shelf, std::int32_t nShopID) {
    const std::optional<ShopGoods> row = shelf.find(nShopID);
    // A quest id below 1 means the row has no counter to compare, so it stays on the shelf.
    if (!row || row->nQuestID < 1) return;
    // The counter is read as it stands now, so it must already include this purchase for the last
    // permitted one to drop the row.
    if (GameQuestMgr::GetInstance().GetQuestCount(row->nQuestID) >= row->nCanBuyCount) DeleteShopItem(row->nID);
}

// ---- screen

void ShopLogic::Refresh(bool bReset) {
    if (!IsShow()) return;
    RefreshBtnShow();
    RefreshShelf(bReset);
}

// Special shelves show a balance, a currency picture and their own title; the normal shop shows
// its fixed title instead. The two titles get opposite states, so exactly one of them is active
// when both exist.
void ShopLogic::RefreshBtnShow() {
    const ShopUI* v = m_ShopUI.Get();
    if (v == nullptr) return;
    const bool special = ShopShelf::IsSpecial(m_eCurShopType);
    const ShopShelfInfo& shelf = ShopShelf::Info(m_eCurShopType);
    const std::shared_ptr<CMainRole> role = st::Role();
    if (stage::TextLabel* money = v->GetLabel_CartMoneyObject()) {
        SetShownOnce(money->Node(), special);
        if (special) {
            // Without a role the balance reads 0, and a negative balance is shown as 0 too.
            const std::int32_t amount = role ? ((*role).*shelf.currency)() : 0;
            money->SetText(stage::IntegerToString(std::max(amount, 0)));
        }
    }
    if (stage::ImageSprite* pic = v->GetSprite_CartMoneyPicObject()) {
        SetShownOnce(pic->Node(), special);
        if (special) pic->SetSpriteName(shelf.strTitleSprite);
    }
    if (stage::TextLabel* title = v->GetLabel_ShopTitleObject()) SetShownOnce(title->Node(), !special);
    if (stage::TextLabel* title = v->GetLabel_CartShopTitleObject()) {
        SetShownOnce(title->Node(), special);
        if (special) title->SetText(LogicCommon::TableString(shelf.nTitleRow));
    }
}

void ShopLogic::RefreshShelf(bool bReset) {
    const ShopUI* v = m_ShopUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_ShopInfoObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? v->GetShopItemInfoObject() : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    // The pattern is only the source for copies, so it stays hidden and takes no place among the
    // goods.
    pattern->SetActive(false);
    const ShopShelfInfo& shelf = ShopShelf::Info(m_eCurShopType);
    const bool tourn = shelf.shelf == eShelfType_Tourn;
    const std::int32_t version = GameState::GetInstance().VersionByServerContorl();
    std::size_t k = 0;
    for (const ShopGoods& row : shelf.rows()) {
        if (row.nHide != 0) continue;
        // Rows made for a later server version are skipped: version 5 is left out while the server
        // reports 4. Tournament rows are exempt from this test.
        if (!tourn && row.nVersionByServerContorl > version) continue;
        if (IsSoldOut(row)) continue;
        // The controller and its two buttons are set up inside the copy callback and not in the
        // loop body, so that a cell used again for another row does not register them a second
        // time.
        stage::SceneNode* cell = w::PooledCopy(m_lstSpeShop, k, *grid->Node(), *pattern, [this](stage::SceneNode& n) {
            auto* ctrl = n.AddComponent<ShopItemInfoCtrl>();
            using Node = stage::SceneNode;
            RegisterButtons({
                {ctrl->GetButton_ShopByObj(), [ctrl](Node* o) { ctrl->Button_ShopByOnButtonClick(o); }},
                {ctrl->GetShopItemObj(), [ctrl](Node* o) { ctrl->Button_ShopItemOnButtonClick(o); }},
            });
        });
        // k counts accepted rows, not table rows, so skipped goods leave no gap. It has already
        // moved on when the cell is filled, which is why the index passed is k - 1: the first row
        // gets 0.
        ++k;
        if (cell == nullptr) continue;
        cell->SetActive(true);
        cell->SetName(stage::IntegerToString(row.nID));
        if (auto* ctrl = cell->GetComponent<ShopItemInfoCtrl>())
            ctrl->UpdateShopItemInfo(row, nullptr, static_cast<std::int32_t>(k - 1), true);
    }
    // Hides cells left from a longer list: if 12 were used before and 9 rows pass now, cells 9 to
    // 11 go. This precedes Reposition so that the layout works on the final set.
    w::HideFrom(m_lstSpeShop, k);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

const ShopGoods* ShopLogic::CurrentSlot() const {
    // The index comes from the looked-up shelf entry, not from the raw m_eCurShopType.
    const std::optional<ShopGoods>& slot = m_slots[ShopShelf::Info(m_eCurShopType).shelf];
    return slot ? &*slot : nullptr;
}

void ShopLogic::ShowByItem(const ShopGoods& row, std::shared_ptr<CCharItem> pItem, bool bShowBase) {
    // The row goes into the slot of its own shelf, while the panel reads the slot of the current
    // one. The two must match, or the panel shows another row or closes because its slot is empty.
    m_slots[ShopShelf::Info(row.shelf).shelf] = row;
    // The item is stored before the panel opens, because opening fills the cell immediately.
    m_pShopCharItem = std::move(pItem);
    SetShopByVisable(true);
    SetShopBase(bShowBase);
}

void ShopLogic::ShowByItem(const CShopPair& row, std::shared_ptr<CCharItem> pItem, bool bShowBase) {
    ShowByItem(ShopGoods::From(row), std::move(pItem), bShowBase);
}

void ShopLogic::SetShopBase(bool bShow) {
    if (const ShopUI* v = m_ShopUI.Get()) SetShownOnce(v->GetPanel_ShopObject(), bShow);
}

void ShopLogic::SetShopByVisable(bool bShow) {
    const ShopUI* v = m_ShopUI.Get();
    if (v == nullptr || v->GetPanel_BuyObject() == nullptr) return;
    v->GetPanel_BuyObject()->SetActive(bShow);
    // Filling happens on opening only. RefreshShopBy calls back with false when the slot is empty,
    // and that call ends here, so the two methods cannot loop.
    if (bShow) RefreshShopBy();
}

void ShopLogic::RefreshShopBy() {
    const ShopGoods* row = CurrentSlot();
    if (row == nullptr) {
        SetShopByVisable(false);
        return;
    }
    const ShopUI* v = m_ShopUI.Get();
    if (stage::SceneNode* cell = v != nullptr ? v->GetBuyItemInfoObject() : nullptr) {
        auto* ctrl = cell->GetComponent<ShopItemInfoCtrl>();
        // The controller and its buy button are added on the first opening; later openings find
        // the component and just refill it.
        if (ctrl == nullptr) {
            ctrl = cell->AddComponent<ShopItemInfoCtrl>();
            RegisterButtons({{ctrl->GetButton_ShopByObj(),
                              [ctrl](stage::SceneNode* o) { ctrl->Button_ByItemOnButtonClick(o); }}});
        }
        // Index -1 marks the buy panel's cell, and false selects the panel's icon height.
        ctrl->UpdateShopItemInfo(*row, m_pShopCharItem, -1, false);
    }
    ShowCount();
}

// Redraws the count and the total together, so each button that changes m_Count calls this
// afterwards.
void ShopLogic::ShowCount() {
    const ShopGoods* row = CurrentSlot();
    const ShopUI* v = m_ShopUI.Get();
    if (row == nullptr || v == nullptr) return;
    if (stage::TextLabel* count = v->GetLabel_CountObject()) count->SetText(stage::IntegerToString(m_Count));
    if (stage::TextLabel* total = v->GetLabel_TotlePriceObject())
        total->SetText(stage::IntegerToString(row->Cost(m_Count)));
    // A limited row is bought with the count the panel opened with.
    const bool bCountButtons = row->nCanBuyCount < 1;
    for (stage::PushButton* b : {v->GetButton_AddObject(), v->GetButton_SubObject(), v->GetButton_AddTenObject()})
        if (b != nullptr) SetShownOnce(b->Node(), bCountButtons);
}

void ShopLogic::Button_AddOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_Count < kMaxCount) ++m_Count;
    ShowCount();
}

void ShopLogic::Button_SubOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_Count > 1) --m_Count;
    ShowCount();
}

void ShopLogic::Button_AddTenOnButtonClick(stage::SceneNode* /*obj*/) {
    // Stops at the maximum: 1 becomes 11, and 95 becomes 99 instead of 105.
    m_Count = std::min(m_Count + 10, kMaxCount);
    ShowCount();
}

// Closing forgets the stored rows and the item and puts the count back to 1, so the next row does
// not open with the previous count.
void ShopLogic::Button_CloseByOnButtonClick(stage::SceneNode* /*obj*/) {
    SetShopByVisable(false);
    ClearShopInfo();
    m_Count = 1;
}

void ShopLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { PlayEquipIntensifyAnim(false); }

void ShopLogic::PlayEquipIntensifyAnim(bool bForward) {
    // Written before anything plays, so code reached from the animation's end or from the direct
    // CloseShop call already finds the direction.
    HeroData::GetInstance().m_bIsCloseShop = !bForward;
    stage::SceneNode* root = GetRootObj();
    const ShopUI* v = m_ShopUI.Get();
    stage::SceneNode* shop = v != nullptr && v->GetShopObject() != nullptr ? v->GetShopObject() : root;
    auto* play = shop != nullptr ? shop->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    // Without an animation that can play, the close happens at once, so the
    // screen never stays open waiting for a finish that cannot come.
    if (play != nullptr && play->Play(bForward)) return;
    if (HeroAnim* anim = m_pHeroAnim.Get()) anim->CloseShop();
}

void ShopLogic::ClearShopInfo() {
    // Empties the slots of every shelf, not just the current one; until ShowByItem runs again,
    // CurrentSlot returns null.
    for (auto& slot : m_slots) slot.reset();
    m_pShopCharItem.reset();
}

void ShopLogic::RelayGrid() {
    const ShopUI* v = m_ShopUI.Get();
    if (stage::GridLayout* grid = v != nullptr ? v->GetGrid_ShopInfoObject() : nullptr) grid->Reposition();
}

void ShopLogic::DeleteShopItem(std::int32_t nID) {
    auto it = m_mapBigMapShopItemInfo.find(nID);
    if (it != m_mapBigMapShopItemInfo.end()) {
        // The reference may point to a node that is already gone; then there is nothing to destroy
        // and just the entry is erased.
        if (stage::SceneNode* cell = it->second.Get()) stage::World::GetInstance().Destroy(cell);
        m_mapBigMapShopItemInfo.erase(it);
    }
    // The layout and the closing of the buy panel also run when the id has no entry in the map.
    RelayGrid();
    SetShopByVisable(false);
}

void ShopLogic::DeleteOutValidTimeShopItem() {
    for (const stage::NodeRef& ref : m_lstMaxOutValidTime) {
        if (stage::SceneNode* cell = ref.Get()) stage::World::GetInstance().Destroy(cell);
    }
    // The list is emptied after the loop, so a second call finds no old references.
    m_lstMaxOutValidTime.clear();
    RelayGrid();
}

void ShopLogic::UpdateShopItem() {
    for (const auto& [id, ref] : m_mapBigMapShopItemInfo) {
        stage::SceneNode* cell = ref.Get();
        // Each cell refills from the row it stored itself, so no shelf lookup is needed. Entries
        // whose node or controller is gone are skipped.
        if (auto* ctrl = cell != nullptr ? cell->GetComponent<ShopItemInfoCtrl>() : nullptr) ctrl->UpdateShopItemInfo();
    }
}

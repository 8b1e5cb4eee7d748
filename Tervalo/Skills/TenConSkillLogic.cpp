/*
 * Runs the draw screen, which has a skill page and a secret page chosen by m_eCurShowType. A
 * button press ends in one of the Req methods, which checks cost or free draws on the client and
 * then sends through TenConSkillNet. The Ack methods take the drawn ids, open the effect panel
 * over the page and refresh the figures beneath it. Prices, counter keys and limits come from
 * CommonXML, while silver, items and counters are read afresh at each use. InitData must have
 * attached the UI before anything can be drawn, and a once-a-second call keeps the reset countdown
 * moving.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Skills/TenConSkillLogic.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ActiveAnimation.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Skills/TenConSkillNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTenConBoxTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Item table row that supplies the name printed beside silver prices. The amount owned comes from
// the role's GetSliver, not from an item count.
constexpr std::int32_t kSilverItemRow = 2;
// Added to a secret's quality to get the colour index of its name, so quality 3 uses colour 21.
constexpr std::int32_t kSecretColourBase = 18;
// Icons in a ten draw. GetIconItemObject has cases 0 to 9 to match, and ShowResults reads this
// many results, so the three must change together.
constexpr std::size_t kIconCount = 10;
// The row of the once-a-second pass that counts this screen down.
constexpr std::size_t kDrawClockRow = 12;

std::string DrawText(std::int32_t nID) { return LogicCommon::TableString(nID); }
// Empty text shows no tip, so a string lookup that yields nothing stays silent.
void DrawTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}
std::int32_t Counter(std::int32_t nKey) { return GameQuestMgr::GetInstance().GetQuestCount(nKey); }

// Null while there is no master role, so callers test it. The pointer does not own the role and is
// fetched again for each use, not stored.
CMainRole* DrawRole() { return GamePlayerMgr::GetInstance().GetMaster().get(); }
// Without a role this reads 0, which makes any price above 0 count as short.
std::int32_t Silver() {
    const CMainRole* role = DrawRole();
    return role != nullptr ? role->GetSliver() : 0;
}
// Ids below 1 count as none owned, which lets callers pass an unset material id from the
// configuration straight in.
std::int32_t ItemCount(std::int32_t nItemID) {
    const CMainRole* role = DrawRole();
    return role != nullptr && nItemID >= 1 ? role->GetItemCount(nItemID) : 0;
}
// Gives 0 when the role or its bag is missing, so even a single skill draw is then refused for
// lack of space.
std::int32_t FreeBagSlots() {
    const CMainRole* role = DrawRole();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    return bag != nullptr ? ItemLogicCommon::GetNullBagCount(*bag) : 0;
}
// Null when the table is not loaded, the id is below 1 or the row is unknown. Callers fall back to
// an empty name, a default icon or quality 1.
std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items && nItemID >= 1 ? items->GetItemPair(nItemID) : nullptr;
}
std::string ItemName(std::int32_t nItemID) {
    const auto row = ItemRow(nItemID);
    return row ? row->GetItemName() : std::string();
}
// Looks the box up by the value of the box counter, not by the row's own id. A null result means
// there is no box for that count.
std::shared_ptr<const CSkillTenConBoxPair> BoxRow(std::int32_t nCount) {
    const auto& boxes = CSkillTenConBoxTable::Instance();
    return boxes ? boxes->GetBoxPairByCount(nCount) : nullptr;
}
// A counter whose key is below 1 reads as 0.
std::int32_t KeyedCounter(std::int32_t nKey) { return nKey >= 1 ? Counter(nKey) : 0; }

// Free draws used up: without a counter the count alone decides.
bool FreeUsedUp(std::int32_t nVar, std::int32_t nCount) {
    // With no counter key nothing can be subtracted, so a count of 3 stays free for good and a
    // count of 0 is used up from the start.
    if (nVar < 1) return nCount <= 0;
    const std::int32_t used = Counter(nVar);
    // A counter value of -1 also means used up. With a count of 3, values 0 to 2 leave a draw free
    // and 3 ends them.
    return used == -1 || used >= nCount;
}

// A silver cost short: string 11, an asterisk and the silver missing.
bool SilverShort(std::int32_t nCost) {
    // The check and the tip belong together: a true result means the player has already been told,
    // so callers just return. A cost of 500 with 320 owned shows 180 as missing.
    const std::int32_t have = Silver();
    if (have >= nCost) return false;
    DrawTip(stage::Format("{0}*{1}", DrawText(eEnumType_notsliver), nCost - have));
    return true;
}
// A material cost short: string 12, the item's name and the count missing;
// no tip without the item row.
bool MaterialShort(std::int32_t nItemID, std::int32_t nNeed) {
    // Works like SilverShort for an item: needing 10 with 7 owned gives a tip ending in 3. The
    // result is true even when no tip can be built, so a missing item row still blocks the draw.
    const std::int32_t have = ItemCount(nItemID);
    if (have >= nNeed) return false;
    if (const auto row = ItemRow(nItemID))
        DrawTip(stage::Format("{0}{1}*{2}", DrawText(eEnumType_Missing), row->GetItemName(),
                              nNeed - have));
    return true;
}

// A layout may lack a widget, so this helper and the next two accept null and do nothing, which
// spares the refresh methods a test per label.
void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}
void ShowNode(stage::SceneNode* node, bool bActive) {
    if (node != nullptr) node->SetActive(bActive);
}
template <class W>
stage::SceneNode* NodeOf(W* widget) {
    // Turns a widget pointer into its scene node and passes null through, so the result can go
    // straight to ShowNode or IsActive.
    return widget != nullptr ? widget->Node() : nullptr;
}
// Looks at the whole parent chain: a node that is switched on under a hidden panel counts as
// inactive.
bool IsActive(const stage::SceneNode* node) { return node != nullptr && node->ActiveInHierarchy(); }

void SetBar(stage::ValueSlider* slider, std::int32_t nProgress, std::int32_t nNeed) {
    if (slider == nullptr) return;
    // The division is skipped when nothing is needed, as with a missing box row, and the bar stays
    // empty. Otherwise 3 of 10 gives 0.3, and 12 of 10 is held at 1.
    const float value = nNeed < 1 ? 0.0f
                                  : std::clamp(static_cast<float>(nProgress) / static_cast<float>(nNeed), 0.0f, 1.0f);
    slider->SetValue(value);
}

// An effect plays: its animation component enabled, its play-animation forward.
void ShowEffAnim(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    if (auto* anim = obj->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
    if (auto* play = obj->GetComponent<stage::PlayAnimationTrigger>()) play->PlayForward();
}

bool EffectPlaying(const stage::SceneNode* obj) {
    if (!IsActive(obj)) return false;
    const auto* active = obj->GetComponent<stage::ActiveAnimation>();
    return active != nullptr && active->IsPlaying();
}

// Finishes an active effect at once; true when it had the component.
bool FinishEffect(stage::SceneNode* obj) {
    if (!IsActive(obj)) return false;
    auto* active = obj->GetComponent<stage::ActiveAnimation>();
    if (active == nullptr) return false;
    active->Finish();
    return true;
}

}  // namespace

TenConSkillLogic::TenConSkillLogic() : Logic(eUI_TenConSkill) {}

// ---- set-up and showing

void TenConSkillLogic::InitLogic(const std::string& strRootName) {
    // The base class sets up first, because InitData asks for the root object and attaches the UI
    // to this logic.
    Logic::InitLogic(strRootName);
    // The once-a-second pass moves the reset countdown while the screen shows.
    UIUpdate::Instance().SetClockCall(kDrawClockRow, [](Logic* logic, bool) {
        // The call is handed a plain Logic pointer, so the cast picks out this screen and ignores
        // null or another type.
        if (auto* screen = dynamic_cast<TenConSkillLogic*>(logic)) screen->UpDateTime();
    });
    InitData();
}

void TenConSkillLogic::InitData() {
    // Without a root object or an attached UI the set-up stops here. GetUI then stays null, which
    // the public entry points test before drawing.
    if (GetRootObj() == nullptr) return;
    m_TenConSkillUI = LogicView::Attach<TenConSkillUI>(*this);
    TenConSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    // These three helpers build click handlers. The draw kind or icon index is captured by value
    // because the handler runs long after InitData and its loop variable are gone.
    auto draw = [this](std::int32_t type) { return [this, type](stage::SceneNode*) { ReqTenConSkill(type); }; };
    auto secret = [this](std::int32_t type) {
        return [this, type](stage::SceneNode*) { ReqSecretTenConSkill(type); };
    };
    auto detail = [this](std::int32_t i) { return [this, i](stage::SceneNode*) { ShowItemDetailInfo(i); }; };
    std::vector<ButtonEvent> buttons = {
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { Button_CloseOnButtonClick(); }},
        {NodeOf(ui->GetButton_FreeObject()), draw(eTenConType_Free)},
        {NodeOf(ui->GetButton_OneObject()), draw(eTenConType_One)},
        {NodeOf(ui->GetButton_TenObject()), draw(eTenConType_Ten)},
        {NodeOf(ui->GetButton_SliverTenObject()), draw(eTenConType_Sliver)},
        {NodeOf(ui->GetButton_CloseEffObject()), [this](stage::SceneNode*) { Button_CloseEffOnButtonClick(); }},
        {NodeOf(ui->GetIcon_OneItemObject()), detail(0)},
    };
    // The single-draw icon above and the first of these ten share index 0, since both show the
    // first result of the last draw.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kIconCount); ++i)
        buttons.push_back({GetIconItemObject(i), detail(i)});
    const std::vector<ButtonEvent> rest = {
        {NodeOf(ui->GetButton_SkillBoxObject()), [this](stage::SceneNode*) { Button_SkillBoxOnButtonClick(); }},
        {NodeOf(ui->GetIcon_SkillBoxObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui->GetButton_CloseBoxObject()), [this](stage::SceneNode*) { Button_CloseBoxOnButtonClick(); }},
        {NodeOf(ui->GetButton_OneSecretObject()), secret(eTenConType_OneSecret)},
        {NodeOf(ui->GetButton_TenSecretObject()), secret(eTenConType_TenSecret)},
        {NodeOf(ui->GetButton_SliverTenSecretObject()), secret(eTenConType_SliverSecret)},
        {NodeOf(ui->GetButton_SecretBoxObject()), [this](stage::SceneNode*) { Button_SkillBoxOnButtonClick(); }},
        {NodeOf(ui->GetButton_CloseSecretObject()), [this](stage::SceneNode*) { Button_CloseSecretOnButtonClick(); }},
        {NodeOf(ui->GetButton_FreeSecretObject()), secret(eTenConType_FreeSecret)},
        {NodeOf(ui->GetButton_TenConSkillHelpObject()),
         [this](stage::SceneNode*) { Button_TenConSkillHelpOnButtonClick(); }},
        {NodeOf(ui->GetButton_TenConSecretHelpObject()),
         [this](stage::SceneNode*) { Button_TenConSecretHelpOnButtonClick(); }},
    };
    buttons.insert(buttons.end(), rest.begin(), rest.end());
    RegisterButtons(buttons);
    // Starts with the effect panel closed and the m_bBAnim flag cleared to match.
    ShowEff(false);
}

// Hiding drops the mark of a sent request and leaves the rest as it is. Showing closes the box
// panel and does a full refresh, so a result left open last time does not come back.
void TenConSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) {
        m_bReqTenConSkill = false;
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    // Logged once per screen object. In this configuration FreeUsedUp reports draws left, so the
    // free button shows, while ReqSecretTenConSkill needs a counter and returns without sending.
    if (!m_bWarnedFreeSecret && xml.m_nSecretFreeVar < 1 && xml.m_nSecretFreeCount >= 1) {
        m_bWarnedFreeSecret = true;
        DebugCustom::LogWarning(
            "TenConSkillSecret offers free draws without a counter (FreeVar below 1): the free secret button sends "
            "nothing");
    }
    ShowSkillTenBox(false);
    Refresh(true);
    m_bBAnim = false;
}


// Redraws the current page. With bReset the effect panel is closed and the secret page's effect
// restarted; without it both are left alone, which ShowResults relies on to keep fresh results on
// screen.
void TenConSkillLogic::Refresh(bool bReset) {
    if (GetUI() == nullptr) return;
    if (bReset) ShowEff(false);
    RefreshBtn(bReset);
    if (m_eCurShowType == eTenConShowType_Secret)
        RefreshSecretInfo();
    else
        RefreshSkillInfo();
}

// Shows the buttons and details of one page and hides those of the other. It uses the UI without a
// test because Refresh has already made sure it exists.
void TenConSkillLogic::RefreshBtn(bool bReset) {
    TenConSkillUI* ui = GetUI();
    const bool bSecret = m_eCurShowType == eTenConShowType_Secret;
    ShowNode(ui->GetSkillBtnObject(), !bSecret);
    ShowNode(ui->GetSkillDetailInfoObject(), !bSecret);
    ShowNode(ui->GetSkillSecretBtnObject(), bSecret);
    ShowNode(ui->GetSecretDetailInfoObject(), bSecret);
    if (bSecret && bReset) {
        stage::SceneNode* eff = NodeOf(ui->GetSprite_SecretEffObject());
        if (auto* ctrl = eff != nullptr ? eff->GetComponent<UIEffectCtrl>() : nullptr) {
            // Switched off first so that switching on is a real change even when the control was
            // already enabled.
            ctrl->SetEnabled(false);
            ctrl->SetEnabled(true);
        }
    }
}

void TenConSkillLogic::RefreshSkillInfo() {
    TenConSkillUI* ui = GetUI();
    const CommonXML& xml = CommonXML::Instance();
    SetLabel(ui->GetLabel_GoldObject(), std::to_string(Silver()));
    SetLabel(ui->GetLabel_NeedMatObject(), std::to_string(ItemCount(xml.m_nTenNeedItemID)));
    const auto mat = ItemRow(xml.m_nTenNeedItemID);
    if (stage::ImageSprite* sprite = ui->GetSprite_MatItemObject())
        sprite->SetSpriteName(mat ? mat->GetIconFile() : std::string("item96"));
    // IsFinishFree means the free draws are used up. The free and paid single buttons are set from
    // opposite values, so exactly one of the two is switched on.
    const bool bFree = !IsFinishFree();
    ShowNode(NodeOf(ui->GetButton_FreeObject()), bFree);
    ShowNode(NodeOf(ui->GetButton_OneObject()), !bFree);
    const auto silverRow = ItemRow(kSilverItemRow);
    const std::string matName = mat ? mat->GetItemName() : std::string();
    // The single price falls back to the material's name when the silver row is missing. With
    // neither name the label is blanked instead of showing a bare number.
    const std::string oneName = silverRow ? silverRow->GetItemName() : matName;
    SetLabel(ui->GetLabel_OneNeedObject(), oneName.empty() ? "" : stage::Format("{0}*{1}", oneName, xml.m_nOneNeedSliver));
    SetLabel(ui->GetLabel_TenNeedObject(), mat ? stage::Format("{0}*{1}", matName, xml.m_nTenNeedCount) : "");
    SetLabel(ui->GetLabel_SliverTenObject(),
            silverRow ? stage::Format("{0}*{1}", silverRow->GetItemName(), xml.m_nTenNeedSliver) : "");
    UpDateTime();
    RefreshSkillTenBox();
}

// The secret page's counterpart of RefreshSkillInfo. Its price labels carry the number alone, and
// the item names serve here just to decide whether a label is blank.
void TenConSkillLogic::RefreshSecretInfo() {
    TenConSkillUI* ui = GetUI();
    const CommonXML& xml = CommonXML::Instance();
    SetLabel(ui->GetLabel_SecretGoldObject(), std::to_string(Silver()));
    SetLabel(ui->GetLabel_NeedSecretMatObject(), std::to_string(ItemCount(xml.m_nSecretTenNeedItemID)));
    if (stage::ImageSprite* sprite = ui->GetSprite_SecretMatItemObject()) sprite->SetSpriteName("tianjiIcon");
    const bool bFree = !IsFinishSecretFree();
    ShowNode(NodeOf(ui->GetButton_FreeSecretObject()), bFree);
    ShowNode(NodeOf(ui->GetButton_OneSecretObject()), !bFree);
    const auto silverRow = ItemRow(kSilverItemRow);
    const std::string matName = ItemName(xml.m_nSecretTenNeedItemID);
    const std::string oneName = silverRow ? silverRow->GetItemName() : matName;
    const std::string silverName = silverRow ? silverRow->GetItemName() : std::string();
    SetLabel(ui->GetLabel_OneNeedSecretObject(), oneName.empty() ? "" : std::to_string(xml.m_nSecretOneNeedSliver));
    SetLabel(ui->GetLabel_TenNeedSecretObject(), matName.empty() ? "" : std::to_string(xml.m_nSecretTenNeedCount));
    SetLabel(ui->GetLabel_SliverTenSecretObject(),
            silverName.empty() ? "" : std::to_string(xml.m_nSecretTenNeedSliver));
    RefreshSkillTenBoxSecret();
}

void TenConSkillLogic::RefreshSkillTenBox() { RefreshBoxProgress(false); }
void TenConSkillLogic::RefreshSkillTenBoxSecret() { RefreshBoxProgress(true); }

// Fills the label and bar from two counters: one holds the draws made towards the box, the other
// picks the box row. With 4 draws and a need of 10 the label reads 4/10 and the bar stands at 0.4.
// With no row the need is 0 and the bar is empty.
void TenConSkillLogic::RefreshBoxProgress(bool bSecret) {
    TenConSkillUI* ui = GetUI();
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t progress = KeyedCounter(bSecret ? xml.m_nSecretGetSkillVar : xml.m_nGetSkillVar);
    const auto row = BoxRow(KeyedCounter(bSecret ? xml.m_nSecretSkillBoxVar : xml.m_nSkillBoxVar));
    const std::int32_t need = row ? (bSecret ? row->m_nNeedCountEx : row->m_nNeedCount) : 0;
    SetLabel(bSecret ? ui->GetLabel_SecretBoxExpObject() : ui->GetLabel_BoxExpObject(),
            stage::Format("{0}/{1}", progress, need));
    SetBar(bSecret ? ui->GetSlider_SecretBoxExpObject() : ui->GetSlider_BoxExpObject(), progress, need);
}

// ---- rules

bool TenConSkillLogic::IsFinishFree() {
    const CommonXML& xml = CommonXML::Instance();
    return FreeUsedUp(xml.m_nFreeVar, xml.m_nFreeCount);
}

bool TenConSkillLogic::IsFinishSecretFree() {
    const CommonXML& xml = CommonXML::Instance();
    return FreeUsedUp(xml.m_nSecretFreeVar, xml.m_nSecretFreeCount);
}

// Tests the price or free count first and bag space second, so a player short of both sees the
// price tip. Nothing is deducted here; the request just carries the kind.
void TenConSkillLogic::ReqTenConSkill(std::int32_t type) {
    const CommonXML& xml = CommonXML::Instance();
    std::int32_t slots = 1;
    switch (type) {
        case eTenConType_Free:
            if (IsFinishFree()) {
                DrawTip(DrawText(eEnumType_NoFreeCountByTenConSkill));
                return;
            }
            break;
        case eTenConType_One:
            if (SilverShort(xml.m_nOneNeedSliver)) return;
            break;
        case eTenConType_Ten:
            // An unset material or count means this draw is not offered, so it ends without a tip.
            if (xml.m_nTenNeedCount < 1 || xml.m_nTenNeedItemID < 1) return;
            if (MaterialShort(xml.m_nTenNeedItemID, xml.m_nTenNeedCount)) return;
            slots = 10;
            break;
        case eTenConType_Sliver:
            if (SilverShort(xml.m_nTenNeedSliver)) return;
            slots = 10;
            break;
        default: return;
    }
    // Skill draws land in the bag: 1 free slot is needed for a free or single draw and 10 for
    // either ten-draw kind. With 9 free slots a ten draw is refused.
    if (FreeBagSlots() < slots) {
        DrawTip(DrawText(eEnumType_Pack_NoEnoughtCount));
        return;
    }
    // The guide flag goes out with this one request and is cleared straight after, so the next
    // draw is not marked as a guide step. A draw refused above leaves it set.
    TenConSkillNet::Instance().ReqTenConSkill(type, m_bGuideOneOpe);
    m_bGuideOneOpe = false;
    m_bReqTenConSkill = true;
}

// Follows the same pattern as ReqTenConSkill but does not look at bag space, and it sends no guide
// flag.
void TenConSkillLogic::ReqSecretTenConSkill(std::int32_t type) {
    const CommonXML& xml = CommonXML::Instance();
    switch (type) {
        case eTenConType_OneSecret:
            if (SilverShort(xml.m_nSecretOneNeedSliver)) return;
            break;
        case eTenConType_TenSecret:
            if (xml.m_nSecretTenNeedCount < 1 || xml.m_nSecretTenNeedItemID < 1) return;
            if (MaterialShort(xml.m_nSecretTenNeedItemID, xml.m_nSecretTenNeedCount)) return;
            break;
        case eTenConType_SliverSecret:
            if (SilverShort(xml.m_nSecretTenNeedSliver)) return;
            break;
        case eTenConType_FreeSecret: {
            // Stricter than IsFinishSecretFree: a counter key is required. Without one the request
            // ends silently, whereas used-up draws bring a tip.
            if (xml.m_nSecretFreeCount < 1 || xml.m_nSecretFreeVar < 1) return;
            const std::int32_t used = Counter(xml.m_nSecretFreeVar);
            if (used == -1 || used >= xml.m_nSecretFreeCount) {
                DrawTip(DrawText(eEnumType_NoFreeCountByTenConSkill));
                return;
            }
            break;
        }
        default: return;
    }
    TenConSkillNet::Instance().ReqSecretTenConSkill(type);
    m_bReqTenConSkill = true;
}

void TenConSkillLogic::StartGetSkillBox() { StartGetBox(false); }
void TenConSkillLogic::StartGetSkillSecretBox() { StartGetBox(true); }

// One button serves two purposes. If the draws made reach the box's need, the box is requested and
// the panel closed; if not, the panel opens to show what the box holds. With a need of 10, 9 draws
// open the panel and 10 send the request.
void TenConSkillLogic::StartGetBox(bool bSecret) {
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t boxKey = bSecret ? xml.m_nSecretSkillBoxVar : xml.m_nSkillBoxVar;
    if (boxKey <= 0) return;
    const auto row = BoxRow(Counter(boxKey));
    // No row for the current count means there is no box to claim or preview, so an open panel is
    // closed.
    if (!row) {
        ShowSkillTenBox(false);
        return;
    }
    const std::int32_t drawKey = bSecret ? xml.m_nSecretGetSkillVar : xml.m_nGetSkillVar;
    if (drawKey < 1) return;
    // The two pages share one table row but have separate needs, the Ex field being the secret
    // page's.
    if (Counter(drawKey) < (bSecret ? row->m_nNeedCountEx : row->m_nNeedCount)) {
        ShowSkillTenBox(true);
        return;
    }
    TenConSkillNet::Instance().ReqTenConSkillBox(row->m_nID,
                                                 bSecret ? eTenConShowType_Secret : eTenConShowType_Skill);
    ShowSkillTenBox(false);
}

// Tells whether the skill page deserves an alert: a free draw is left, or enough material is held
// for a ten draw. Silver and the secret page play no part.
bool TenConSkillLogic::IsHaveAlert() {
    const CommonXML& xml = CommonXML::Instance();
    // The level gate applies when both role and main hero are known. Otherwise the checks below
    // decide alone.
    if (DrawRole() != nullptr)
        if (const auto hero = GameHeroMgr::Instance().GetMainHero(); hero && hero->GetLevel() < xml.m_nOpenTenConLv)
            return false;
    if (!IsFinishFree()) return true;
    if (xml.m_nTenNeedItemID > 0) return ItemCount(xml.m_nTenNeedItemID) >= xml.m_nTenNeedCount;
    return false;
}

// Runs from the once-a-second call and from RefreshSkillInfo. The reset check is made even while
// the screen is hidden; just the label is skipped then.
void TenConSkillLogic::UpDateTime() {
    std::string text;
    RoleLogicCommon::CheckReset_Time(eRT_ResetTime_22, kResetSeconds, text);
    if (IsShow()) ShowTime(text);
}

stage::SceneNode* TenConSkillLogic::GetOneOpeBtn() const {
    const TenConSkillUI* ui = GetUI();
    if (ui == nullptr) return nullptr;
    // Tests the node's own switch, not its parents, so the answer follows what RefreshSkillInfo
    // last chose even while the surrounding panel is hidden.
    if (stage::SceneNode* one = NodeOf(ui->GetButton_OneObject()); one != nullptr && one->ActiveSelf()) return one;
    if (stage::SceneNode* free = NodeOf(ui->GetButton_FreeObject()); free != nullptr && free->ActiveSelf())
        return free;
    return nullptr;
}

// ---- display

void TenConSkillLogic::ShowTime(const std::string& strTime) {
    if (TenConSkillUI* ui = GetUI())
        SetLabel(ui->GetLabel_OneTimeObject(), LogicCommon::TableFormat(eEnumType_LeftTimeFreeInfo, strTime));
}

// Keeps the panel and m_bBAnim in step. The flag is set even when there is no UI, so IsPlayAnim
// still answers.
void TenConSkillLogic::ShowEff(bool bShow) {
    if (TenConSkillUI* ui = GetUI()) ShowNode(ui->GetPanel_TenShowEffObject(), bShow);
    m_bBAnim = bShow;
}

// True for as long as the result panel is open, including after its animation has ended.
// IsPlayingEff is the one that looks at the animation itself.
bool TenConSkillLogic::IsPlayAnim() const {
    if (m_bBAnim) return true;
    const TenConSkillUI* ui = GetUI();
    return ui != nullptr && IsActive(ui->GetPanel_TenShowEffObject());
}

// Opening also fills the reward list for the current page; closing just hides the panel and leaves
// the cells for reuse.
void TenConSkillLogic::ShowSkillTenBox(bool bShow) {
    TenConSkillUI* ui = GetUI();
    stage::SceneNode* panel = ui != nullptr ? ui->GetPanel_SkillBoxObject() : nullptr;
    if (panel == nullptr) return;
    panel->SetActive(bShow);
    if (!bShow) return;
    const bool bSecret = m_eCurShowType == eTenConShowType_Secret;
    const float z = panel->GetPlacement().LocalPosition().z;
    // Both pages use the same panel, so its position is set on each opening; otherwise it would
    // stay where the other page put it.
    panel->GetPlacement().SetLocalPosition(bSecret ? stage::Vector3{40.0f, -30.0f, z} : stage::Vector3{0.0f, 0.0f, 0.0f});
    RefreshBoxList(bSecret, true);
}

// Reuses the cells in m_lstRewardObj and creates one when the list runs short. After a box with 5
// rewards, one with 3 refills the first 3 cells and hides the other 2. The caller has already
// checked the UI.
void TenConSkillLogic::RefreshBoxList(bool bSecret, bool bReset) {
    TenConSkillUI* ui = GetUI();
    stage::GridLayout* grid = ui->GetGrid_SkillBoxObject();
    stage::PushButton* tmpl = ui->GetIcon_SkillBoxObject();
    if (grid == nullptr || tmpl == nullptr) return;
    // The template is a source for copies and must not appear in the grid itself. Copies are
    // switched on explicitly because they start out hidden like it.
    tmpl->Node()->SetActive(false);
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t key = bSecret ? xml.m_nSecretSkillBoxVar : xml.m_nSkillBoxVar;
    const std::int32_t n = key >= 1 ? Counter(key) : 0;
    std::size_t used = 0;
    if (n >= 0) {
        if (const auto row = BoxRow(n)) {
            for (const auto& [id, count] : bSecret ? row->m_dicRewardEx : row->m_dicReward) {
                if (used >= m_lstRewardObj.size()) {
                    stage::SceneNode* cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
                    if (cell == nullptr) break;
                    cell->SetActive(true);
                    m_lstRewardObj.emplace_back(cell);
                }
                stage::SceneNode* cell = m_lstRewardObj[used++].Get();
                if (cell == nullptr) continue;
                // An invalid reward still takes up a cell, which is hidden.
                if (id < 1 || count < 1) {
                    cell->SetActive(false);
                    continue;
                }
                cell->SetActive(true);
                const auto item = ItemRow(id);
                UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(id), item ? item->GetFirstQuality() : 1,
                                          count, false, false, false, true, true, false, false, false);
            }
        }
    }
    for (std::size_t i = used; i < m_lstRewardObj.size(); ++i) ShowNode(m_lstRewardObj[i].Get(), false);
    // Runs after the cells have been shown or hidden, so that the layout works from the final set.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node()->Parent(), false);
}

// Maps the zero-based result index to the layout's one-based icon names: index 0 is Item1 and
// index 9 is Item10. Other indexes give null, which SetResultIcon and ShowTenEff skip.
stage::SceneNode* TenConSkillLogic::GetIconItemObject(std::int32_t nIndex) const {
    const TenConSkillUI* ui = GetUI();
    if (ui == nullptr) return nullptr;
    switch (nIndex) {
        case 0: return NodeOf(ui->GetIcon_Item1Object());
        case 1: return NodeOf(ui->GetIcon_Item2Object());
        case 2: return NodeOf(ui->GetIcon_Item3Object());
        case 3: return NodeOf(ui->GetIcon_Item4Object());
        case 4: return NodeOf(ui->GetIcon_Item5Object());
        case 5: return NodeOf(ui->GetIcon_Item6Object());
        case 6: return NodeOf(ui->GetIcon_Item7Object());
        case 7: return NodeOf(ui->GetIcon_Item8Object());
        case 8: return NodeOf(ui->GetIcon_Item9Object());
        case 9: return NodeOf(ui->GetIcon_Item10Object());
        default: return nullptr;
    }
}

void TenConSkillLogic::AckTenConSkill(std::int32_t nOpeType, const Results& lstSkill) {
    // The first two arguments name the page's single-draw kinds, which decide between the one-icon
    // and the ten-icon effect.
    ShowResults(eTenConType_Free, eTenConType_One, nOpeType, lstSkill, false);
}

void TenConSkillLogic::AckSecretTenConSkill(std::int32_t nOpeType, const Results& lstSkill) {
    ShowResults(eTenConType_OneSecret, eTenConType_FreeSecret, nOpeType, lstSkill, true);
}

// Shared end of both replies. The order matters: the panel opens before the effect inside it
// starts, and the refresh comes last without reset, because a reset would close the panel again.
void TenConSkillLogic::ShowResults(std::int32_t nOneA, std::int32_t nOneB, std::int32_t nOpeType,
                                   const Results& lstSkill, bool bSecret) {
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance(); tips != nullptr && tips->IsShow())
        tips->SetVisible(false);
    // The full list keeps its positions, so an icon index still finds its result in
    // ShowItemDetailInfo. The second list drops ids below 1: results 5, 0, 7 leave 5 and 7 there.
    m_lstResults = lstSkill;
    m_lstAckSkillID.clear();
    for (const std::int32_t id : lstSkill)
        if (id > 0) m_lstAckSkillID.push_back(id);
    ShowEff(true);
    TenConSkillUI* ui = GetUI();
    if (ui != nullptr) {
        const bool bOne = nOpeType == nOneA || nOpeType == nOneB;
        // The ten-draw kinds lie between the two one-draw kinds of their page
        // on the skill page (2, 3) and after the one draw on the secret page (5, 6).
        const bool bTen = bSecret ? (nOpeType == eTenConType_TenSecret || nOpeType == eTenConType_SliverSecret)
                                  : (nOpeType == eTenConType_Ten || nOpeType == eTenConType_Sliver);
        stage::SceneNode* one = NodeOf(ui->GetOneEffectObject());
        stage::SceneNode* ten = ui->GetTenEffectObject();
        ShowNode(one, bOne);
        ShowNode(ten, bTen);
        if (bOne) {
            // Results are read by position: a single draw uses entry 0, and a ten draw uses
            // entries 0 to 9, so the reply's list must be at least that long.
            SetResultIcon(NodeOf(ui->GetIcon_OneItemObject()), lstSkill[0], bSecret);
            ShowEffAnim(one);
        }
        if (bTen) {
            for (std::size_t i = 0; i < kIconCount; ++i)
                SetResultIcon(GetIconItemObject(static_cast<std::int32_t>(i)), lstSkill[i], bSecret);
            ShowEffAnim(ten);
        }
    }
    Refresh(false);
}

// Ids are item ids on the skill page and secret ids on the other, so bSecret decides which table
// is asked. An id below 1 clears the icon, while an unknown secret leaves it as it was.
void TenConSkillLogic::SetResultIcon(stage::SceneNode* icon, std::int32_t nID, bool bSecret) {
    if (icon == nullptr) return;
    if (nID < 1) {
        UICommon::ClearItemIcon(icon, true, false);
        return;
    }
    if (!bSecret) {
        const auto item = ItemRow(nID);
        UICommon::SetItemBaseIcon(icon, static_cast<std::uint16_t>(nID), item ? item->GetFirstQuality() : 1, 0, false,
                                  false, false, false, true, false, false, false);
        return;
    }
    const auto& secrets = CSkillSecretTable::Instance();
    const auto row = secrets ? secrets->GetSkillSecretPair(nID) : nullptr;
    if (!row) return;
    // Wraps the name in its quality colour; the closing mark ends the colour so that it does not
    // run on into later text.
    const std::string name = stage::Format(
        "{0}{1}[-]", CColor_Configure::Instance().getColorString(kSecretColourBase + row->m_nQuality), row->m_strName);
    UICommon::SetItemBaseIcon(icon, row->m_strSkillIcon, row->m_nQuality, eShowType_Item,
                              0, false, false, false, false, false, name);
}

bool TenConSkillLogic::IsPlayingEff() const {
    const TenConSkillUI* ui = GetUI();
    if (ui == nullptr) return false;
    const stage::SceneNode* ten = ui->GetTenEffectObject();
    // The ten-draw effect answers first if it is showing and has the component. In other cases the
    // single effect decides.
    if (IsActive(ten) && ten->GetComponent<stage::ActiveAnimation>() != nullptr) return EffectPlaying(ten);
    return EffectPlaying(NodeOf(ui->GetOneEffectObject()));
}

// Skips to the end of the running effect. The icons are then shown directly, so the results are
// visible without waiting for the animation to reveal them.
void TenConSkillLogic::FinishAnim() {
    TenConSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    if (FinishEffect(NodeOf(ui->GetOneEffectObject()))) ShowOneEff();
    if (FinishEffect(ui->GetTenEffectObject())) ShowTenEff();
}

void TenConSkillLogic::ShowOneEff() {
    if (TenConSkillUI* ui = GetUI()) ShowNode(NodeOf(ui->GetIcon_OneItemObject()), true);
}

void TenConSkillLogic::ShowTenEff() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kIconCount); ++i) {
        stage::SceneNode* icon = GetIconItemObject(i);
        if (icon == nullptr) continue;
        icon->SetActive(true);
        // Two alpha values in a row make the widget redraw.
        if (auto* sprite = icon->GetComponent<stage::ImageSprite>()) {
            sprite->SetAlpha(0.99f);
            sprite->SetAlpha(1.0f);
        }
    }
}

// Secrets are looked up by id alone. A drawn skill needs a matching item in the bag, and nothing
// opens if it is no longer there. Positions without a valid result are ignored.
void TenConSkillLogic::ShowItemDetailInfo(std::int32_t nIndex) {
    // The detail is the result shown at that icon position.
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(m_lstResults.size())) return;
    const std::int32_t id = m_lstResults[static_cast<std::size_t>(nIndex)];
    if (id < 1) return;
    ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance();
    if (tips == nullptr) return;
    if (m_eCurShowType == eTenConShowType_Secret) {
        tips->ShowSecretSkillDetail(id, 0, false);
        return;
    }
    const CMainRole* role = DrawRole();
    const CPack* bag = role != nullptr ? role->GetBag() : nullptr;
    if (bag == nullptr) return;
    // The first bag item of that id, as the bag's own lookup finds it.
    for (const auto& item : bag->GetPackItems())
        if (item && item->m_nItemID == id) {
            tips->ShowItemDetailEx(item);
            return;
        }
}

// ---- widget handlers

void TenConSkillLogic::Button_CloseOnButtonClick() {
    if (AllUIDefines* registry = AllUIDefines::Current())
        registry->ChangeTo(eUI_TenConSkill, eUI_GameMain);
}

// Switches to the main screen first and then shows the secret screen on top of that change.
void TenConSkillLogic::Button_CloseSecretOnButtonClick() {
    Button_CloseOnButtonClick();
    if (Logic* hub = FindLogicModule(eUI_Secret)) hub->SetVisible(true);
}

// The first click during an effect jumps to its end and keeps the results open. A click once it
// has stopped closes the panel and redraws the page.
void TenConSkillLogic::Button_CloseEffOnButtonClick() {
    if (IsPlayingEff()) {
        FinishAnim();
        return;
    }
    ShowEff(false);
    Refresh(false);
}

// Serves the box buttons of both pages, so the current page decides which box is claimed.
void TenConSkillLogic::Button_SkillBoxOnButtonClick() {
    if (m_eCurShowType == eTenConShowType_Secret)
        StartGetSkillSecretBox();
    else
        StartGetSkillBox();
}

void TenConSkillLogic::Button_TenConSkillHelpOnButtonClick() {
    if (HelpLogic* help = HelpLogic::GetInstance())
        help->ShowHelp(DrawText(eEnumType_TenConSkillHelpTitle), DrawText(eEnumType_TenConSkillHelpDesc));
}

void TenConSkillLogic::Button_TenConSecretHelpOnButtonClick() {
    if (HelpLogic* help = HelpLogic::GetInstance())
        help->ShowHelp(DrawText(eEnumType_TenConSecretHelpTitle), DrawText(eEnumType_TenConSecretHelpDesc));
}

void TenConSkillLogic::Button_SecretShopOnButtonClick() {
    // The shelf is chosen before the screen change, so the shop already has it when it opens.
    if (ShopLogic* shop = ShopLogic::GetInstance()) shop->CurShopType(eShelfType_Secret);
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_TenConSkill, eUI_Shop);
}

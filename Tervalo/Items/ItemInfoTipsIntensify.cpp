// The item tips screen's intensify panel: showing and hiding it with its
// animation, its level, property, material and money labels, the confirm
// button's checks and request, the level-up page of suit equipment and the
// client-side breakdown behind the developer setting.

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CSuit_LevelTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using itemtipsparts::Colour;
using itemtipsparts::Role;
using itemtipsparts::SetText;
using itemtipstext::Tip;
using uicommoncell::SetShown;

// Compared for equality in IntensifyCap: only this quality gets the extended cap, and a higher one
// gets the ordinary cap.
constexpr std::int32_t kIntensifyQuality = 6;
// The breakdown's materials: the highest quality they may come in.
constexpr std::int32_t kResolveMaxQuality = 7;
constexpr std::int32_t kResolveSound = 8;
// The least quality of a picked item that gives level-up experience.
constexpr std::int32_t kLevelUpQuality = 4;
// The panel's own animation when its document has none: it grows open.
constexpr const char* kPanelClip = "EquipIntensify";
// Also the time of the curve's last key, so the panel reaches full width just as the clip ends.
constexpr float kPanelClipLength = 0.2f;
// Looked up by name below the confirm button, so it has to match the node in the screen's
// document.
constexpr const char* kOKTitle = "Label_IntensifyBtnTitle";

// Null when the table is not loaded or has no such level. Callers ask for the current level plus
// one and take null as the end of the table.
std::shared_ptr<const CIntensifyPair> IntensifyRow(std::int32_t nLevel) {
    const auto& table = CIntensifyTable::Instance();
    return table ? table->GetIntensifyPair(nLevel) : nullptr;
}

std::shared_ptr<const CSuit_LevelPair> SuitLevelRow(std::int32_t nQuality) {
    const auto& table = CSuit_LevelTable::Instance();
    return table ? table->GetSuit_LevelPairByQuality(nQuality) : nullptr;
}

// "{0}{1}[-]/{2}": have in the met or not-met colour, then need.
std::string HaveNeed(bool bMet, const std::string& have, const std::string& need) {
    // Only the held amount is coloured, because [-] ends the colour before the slash: 5 held of 3
    // needed reads as a coloured 5 followed by a plain /3.
    return stage::Format("{0}{1}[-]/{2}", Colour(bMet ? CC_CHATCHN_HYPER_QUALITY_2 : CC_NotMeet_Color), have, need);
}

// A level-up row is the hero equipment cell, added when missing; it keeps
// the bag's item.
void FillEquipRow(stage::SceneNode& row, const std::shared_ptr<CCharItem>& item) {
    HeroEquipItemCtrl* cell = row.GetComponent<HeroEquipItemCtrl>();
    // Added only when missing, so a reused row keeps its one cell and is just filled again.
    if (cell == nullptr) cell = row.AddComponent<HeroEquipItemCtrl>();
    if (cell != nullptr) cell->UpdateHeroEquipInfo(item);
}

void SetEquipRowPicked(stage::SceneNode& row, bool bPicked) {
    if (HeroEquipItemCtrl* cell = row.GetComponent<HeroEquipItemCtrl>()) cell->SetCurSelSprite(bPicked);
}

}  // namespace

// The caps come from the common configuration, not from the intensify table, so a level can have a
// table row and still lie above an item's cap.
std::int32_t ItemInfoTipsLogic::IntensifyCap(const CCharItem& item) {
    const SEquipIntensify& caps = CommonXML::Instance().m_sEquipIntensify;
    return item.m_nQuality == kIntensifyQuality ? caps.nMaxLevelEx : caps.nMaxLevel;
}

// ---- showing and hiding

void ItemInfoTipsLogic::SetEquipIntensifyVisable(bool bVisable, bool bPlayerEquipAnim) {
    // Reset before the UI check and for hiding too, so the panel always comes back in intensify
    // mode. The refreshes at the end depend on it.
    m_bEquipLevelUpPage = false;
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    SetShown(ui->GetItemTipsInfoObject(), !bVisable);
    stage::SceneNode* panel = NodeOf(ui->GetEquipIntensifyInfoObject());
    // Without a panel, hiding has nothing left to do, while showing still goes on to refresh the
    // labels.
    if (panel == nullptr && !bVisable) return;
    if (panel != nullptr) {
        if (!bVisable) {
            // An animated close leaves the panel active, since it has to stay visible while the
            // clip plays backwards; the finish call ends it. The flag has no effect on showing,
            // which is animated in any case.
            if (bPlayerEquipAnim) {
                PlayEquipIntensifyAnim(false);
            } else {
                panel->SetActive(false);
            }
            return;
        }
        // Activated first, so that the animation plays on a live node.
        panel->SetActive(true);
        PlayEquipIntensifyAnim(true);
    }
    RefeashIntensifyOKBtn();
    RefeashIntensify();
}

void ItemInfoTipsLogic::InitEquipIntensifyAnim() {
    stage::SceneNode* root = GetRootObj();
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (root == nullptr || ui == nullptr) return;
    // The relay sits on the screen's root and receives the finish call. The reference kept here
    // also serves PlayEquipIntensifyAnim when no animation can play.
    HeroAnim* relay = root->GetComponent<HeroAnim>();
    if (relay == nullptr) relay = root->AddComponent<HeroAnim>();
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(relay);
    stage::SceneNode* panel = NodeOf(ui->GetEquipIntensifyInfoObject());
    if (panel == nullptr) return;
    auto* anim = panel->GetComponent<stage::WidgetAnimation>();
    // An animation from the document is left as it is; only a panel without one gets the built-in
    // clip, which scales X from 0 to 1.
    if (anim == nullptr) {
        anim = panel->AddComponent<stage::WidgetAnimation>();
        stage::WidgetAnimation::Clip clip;
        clip.name = kPanelClip;
        clip.length = kPanelClipLength;
        clip.tracks.push_back({"", stage::WidgetAnimation::Property::ScaleX,
                               stage::KeyedCurve({{0.0f, 0.0f}, {kPanelClipLength, 1.0f}})});
        anim->AddClip(std::move(clip));
    }
    anim->SetEnabled(true);
    auto* play = panel->GetComponent<stage::PlayAnimationTrigger>();
    if (play == nullptr) {
        play = panel->AddComponent<stage::PlayAnimationTrigger>();
        // An added trigger must not start by itself; it waits for the Play call in
        // PlayEquipIntensifyAnim.
        play->trigger = stage::PlayAnimationTrigger::Trigger::Manual;
    }
    play->SetTarget(anim);
    // Appended to the list, not replacing an entry: each run of this method adds one finish call.
    play->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kCloseEquipIntensify);
}

void ItemInfoTipsLogic::PlayEquipIntensifyAnim(bool bForward) {
    // The same finish call follows opening and closing, so the direction has to be noted before
    // anything plays.
    HeroAnim::IsCloseEquipIntensify(!bForward);
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::SceneNode* panel = ui ? NodeOf(ui->GetEquipIntensifyInfoObject()) : nullptr;
    auto* play = panel ? panel->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    if (play != nullptr && play->Play(bForward)) return;
    // Nothing could play: the closing ends at once.
    if (!bForward) {
        if (HeroAnim* relay = m_pHeroAnim.Get()) {
            relay->CloseEquipIntensify();
        } else {
            // With no relay either, the closing flag is cleared here and the whole screen is
            // hidden.
            HeroAnim::IsCloseEquipIntensify(false);
            SetVisible(false);
        }
    }
}

// Only starts the backward animation; the actual closing happens in the finish call or in the
// fallback above.
void ItemInfoTipsLogic::Button_IntensifyCloseOnButtonClick(stage::SceneNode* /*obj*/) { PlayEquipIntensifyAnim(false); }

void ItemInfoTipsLogic::Button_EquipIntensifyOKOnButtonClick(stage::SceneNode* /*obj*/) { ReqIntensifyEquip(); }

// ---- the labels

void ItemInfoTipsLogic::RefeashIntensifyOKBtn() {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::SceneNode* button = ui ? NodeOf(ui->GetButton_EquipIntensifyOKObject()) : nullptr;
    stage::SceneNode* title = button ? button->FindChild(kOKTitle) : nullptr;
    auto* label = title ? title->GetComponent<stage::TextLabel>() : nullptr;
    // The caption follows the page flag, so callers set the flag before they call this.
    SetText(label, LogicCommon::TableString(m_bEquipLevelUpPage ? eEnumType_AdvanceOP : eEnumType_IntensifyOP));
}

void ItemInfoTipsLogic::RefeashIntensify() {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (!m_pCurCharItem || ui == nullptr || ui->GetItemEquipInfoObject() == nullptr) return;
    const CCharItem& item = *m_pCurCharItem;
    UICommon::SetItemBaseIcon(NodeOf(ui->GetItemEquipInfoObject()), static_cast<std::uint16_t>(item.m_nItemID), &item,
                              itemtipsparts::EffectFor(item.m_nQuality), false, true, false, true,
                              false);
    if (const auto row = uicommoncell::ItemRow(item.m_nItemID)) {
        SetText(ui->GetItem_IntensifyDecObject(), std::to_string(ShownEquipLevel(item, *row)));
        SetText(ui->GetItem_EquipTypeObject(), row->strEquipShow());
        // The experience slider and the item list belong to the level-up page and are hidden on
        // the intensify page.
        SetShown(NodeOf(ui->GetSlider_LevelUpObject()), m_bEquipLevelUpPage);
        SetShown(ui->GetEquipLevelUpObject(), m_bEquipLevelUpPage);
        RefeashEquipIntensifyDetailInfo(item);
    }
    // The level-up page has no material or money cost to show.
    if (m_bEquipLevelUpPage) return;

    const std::int32_t nLevel = item.m_nQiangHuaLevel;
    const bool bBelowCap = nLevel < IntensifyCap(item);
    const std::string maxText = LogicCommon::TableString(eEnumType_MaxIntensifyLevel);
    stage::TextLabel* material = ui->GetItem_IntensifyNeedItemDecObject();
    // The cost of a step is stored in the row of the level it leads to: an item at +4 reads row 5.
    const auto next = IntensifyRow(nLevel + 1);
    // Past the end of the table there is no cost; the material label says so and the money label
    // is left alone.
    if (!next) {
        SetText(material, maxText);
        return;
    }
    if (!uicommoncell::ItemRow(next->m_nNeedItem)) return;
    const std::int32_t nHeld = itemtipsparts::BagCount(next->m_nNeedItem);
    SetShown(NodeOf(material), true);
    // The cap counts even if the table goes on: at level 10 with a cap of 10, row 11 may exist,
    // yet the label shows the maximum text and the money label shows 0.
    SetText(material, bBelowCap ? HaveNeed(nHeld >= next->m_nNeedItemCnt, std::to_string(nHeld),
                                           std::to_string(next->m_nNeedItemCnt))
                                : maxText);
    stage::TextLabel* money = ui->GetItem_IntensifyNeedMoneyObject();
    const std::shared_ptr<CMainRole> role = Role();
    // Without a role the money counts as 0, so any positive cost shows in the not-met colour.
    const std::int32_t nMoney = role ? role->GetMoney() : 0;
    SetShown(NodeOf(money), true);
    // The comparison uses the full amounts; only the displayed numbers are abbreviated.
    SetText(money, bBelowCap ? HaveNeed(nMoney >= next->m_nNeedMoney, LogicCommon::GetAbbrNumber(nMoney),
                                        LogicCommon::GetAbbrNumber(next->m_nNeedMoney))
                             : "0");
}

void ItemInfoTipsLogic::RefeashEquipIntensifyDetailInfo(const CCharItem& item) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    const std::int32_t nLevel = item.m_nQiangHuaLevel;
    const bool bBelowCap = nLevel < IntensifyCap(item);
    const std::string maxText = LogicCommon::TableString(eEnumType_MaxIntensifyLevel);
    const std::string op = LogicCommon::TableString(eEnumType_IntensifyOP);
    // Both property texts come from the same call and differ only in bNext, which keeps the two
    // columns comparable.
    const auto props = [&](bool bNext) {
        return GetItemProInfo(item, true, false, false, true, bNext, false, false, true, true, m_pCurSelHero.get(),
                              false, false);
    };
    // An item at +3 below its cap is headed +3 here and +4 in the next column; at the cap both
    // headings are the maximum text.
    SetText(ui->GetLabel_EquipDetailInfoObject(), bBelowCap ? stage::Format("{0} +{1}", op, nLevel) : maxText);
    SetText(ui->GetLabel_CurEquipBaseInfoObject(), props(false));
    SetText(ui->GetLabel_NextEquipDetailInfoObject(),
            bBelowCap ? stage::Format("{0} +{1}", op, nLevel + 1) : maxText);
    // At the cap there is no next level to preview, so the current properties are shown a second
    // time.
    SetText(ui->GetLabel_NextEquipBaseInfoObject(), props(bBelowCap));
}

// ---- the request

void ItemInfoTipsLogic::ReqIntensifyEquip() {
    if (!m_pCurCharItem) return;
    const CCharItem& item = *m_pCurCharItem;
    // Comes before all the checks, so the quest is told of the attempt even when no request
    // follows.
    GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Intensify, 0, 1, false, false, 0);
    const auto next = IntensifyRow(item.m_nQiangHuaLevel + 1);
    // Two limits apply: the end of the table and the item's own cap. Whichever comes first stops
    // the request.
    if (!next || item.m_nQiangHuaLevel >= IntensifyCap(item)) {
        Tip(eEnumType_MaxIntensifyLevel);
        return;
    }
    const std::int32_t nHeld = itemtipsparts::BagCount(next->m_nNeedItem);
    // The tip names what is missing, not what is needed: 2 held of 5 gives 3. A material without a
    // table row gives no tip, but the request is still held back.
    if (nHeld < next->m_nNeedItemCnt) {
        if (const auto material = uicommoncell::ItemRow(next->m_nNeedItem))
            Tip(eEnumType_NoPackItem, material->strName(), next->m_nNeedItemCnt - nHeld);
        return;
    }
    const std::shared_ptr<CMainRole> role = Role();
    const std::int32_t nMoney = role ? role->GetMoney() : 0;
    // Reports the shortfall in full digits: 400 held of 1000 gives X600.
    if (nMoney < next->m_nNeedMoney) {
        LogicCommon::ShowTips(stage::Format("{0}X{1}", LogicCommon::TableString(eEnumType_notmoney),
                                                   next->m_nNeedMoney - nMoney));
        return;
    }
    // Nothing is deducted or raised here. The new level arrives with the server's answer, which
    // ItemInfoNet passes on to AckIntensifyItem.
    ItemInfoNet::ReqIntrensifyItem(m_pCurSelHero ? m_pCurSelHero->OnlyID() : 0, item.nOnlyInt);
}

// ---- the level-up page

void ItemInfoTipsLogic::SetEquipLevelUpVisable(bool bVisable) {
    // Old picks are dropped before the slider is worked out, so it starts from the item's own
    // experience.
    if (bVisable) ClearSelItem();
    // Set before the refreshes below, which choose the caption and the visible parts by it.
    // SetEquipIntensifyVisable is what clears it.
    m_bEquipLevelUpPage = true;
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    SetShown(NodeOf(ui->GetEquipIntensifyInfoObject()), bVisable);
    SetShown(ui->GetItemTipsInfoObject(), false);
    // RefeashIntensify stops before the cost labels on this page, so the material label has to be
    // hidden here.
    SetShown(NodeOf(ui->GetItem_IntensifyNeedItemDecObject()), false);
    if (!bVisable) return;
    RefeashIntensifyOKBtn();
    RefeashIntensify();
    RefeashEquipLevelUp(UpdateItemListByEquipLevelUp(), true);
}

std::optional<std::vector<std::shared_ptr<CCharItem>>> ItemInfoTipsLogic::UpdateItemListByEquipLevelUp() const {
    const std::shared_ptr<CMainRole> role = Role();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // No bag gives nullopt, while a bag with nothing suitable gives an empty list;
    // RefeashEquipLevelUp accepts both and still updates the slider.
    if (bag == nullptr) return std::nullopt;
    return bag->getItemListBySuit(m_nLastOnlyID);
}

void ItemInfoTipsLogic::RefeashEquipLevelUp(const std::optional<std::vector<std::shared_ptr<CCharItem>>>& lstItem,
                                            bool bReset) {
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_EquipLevelUpObject() : nullptr;
    stage::SceneNode* tmpl = ui ? NodeOf(ui->GetEquipNeedItemObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // The template only serves as a source for copies, which is why each row is activated on its
    // own below.
    tmpl->SetActive(false);
    // The item being levelled must not be offered as its own material, so a row left over from
    // earlier is destroyed and forgotten.
    if (auto own = m_dicEquipLevelUp.find(m_nLastOnlyID); own != m_dicEquipLevelUp.end()) {
        if (stage::SceneNode* node = own->second.Get()) stage::World::GetInstance().Destroy(node);
        m_dicEquipLevelUp.erase(own);
    }
    if (lstItem) {
        for (const std::shared_ptr<CCharItem>& item : *lstItem) {
            if (!item) continue;
            // Rows are reused by the item's only id. An entry whose node is gone gives null and is
            // built anew under the same key.
            auto found = m_dicEquipLevelUp.find(item->nOnlyInt);
            stage::SceneNode* row = found != m_dicEquipLevelUp.end() ? found->second.Get() : nullptr;
            if (row == nullptr) {
                row = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
                if (row == nullptr) continue;
                // The name carries the item's id; EquipLevelUpOnBtnClick parses it back to find
                // the row.
                row->SetName(std::to_string(item->nOnlyInt));
                // Registered only when the row is made, so refilling a row does not add a second
                // click handler.
                RegisterButtons({{row, [this](stage::SceneNode* o) { EquipLevelUpOnBtnClick(o); }}});
                m_dicEquipLevelUp[item->nOnlyInt] = stage::NodeRef(row);
            }
            row->SetActive(true);
            FillEquipRow(*row, item);
        }
        if (!lstItem->empty()) {
            if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
            grid->Reposition();
        }
    }
    RefeashSilder_EquipLevelUp();
}

void ItemInfoTipsLogic::EquipLevelUpOnBtnClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    std::int64_t lOnlyID = 0;
    const std::string& name = obj->Name();
    // A name that is not a number leaves lOnlyID at 0, which the check below turns away.
    std::from_chars(name.data(), name.data() + name.size(), lOnlyID);
    const auto row = m_dicEquipLevelUp.find(lOnlyID);
    // The clicked node must be the very one recorded for that id; a stale or foreign node is
    // ignored.
    if (lOnlyID < 1 || row == m_dicEquipLevelUp.end() || row->second.Get() != obj) return;
    const auto picked = std::find_if(m_lstSelItem.begin(), m_lstSelItem.end(),
                                     [lOnlyID](const auto& item) { return item && item->nOnlyInt == lOnlyID; });
    // A click toggles: a picked item is dropped from the selection, any other is added if the bag
    // still holds it.
    if (picked != m_lstSelItem.end()) {
        m_lstSelItem.erase(picked);
        SetEquipRowPicked(*obj, false);
    } else {
        // Only an item still in the bag is picked: the sum reads what is stored.
        const std::shared_ptr<CMainRole> role = Role();
        CPack* bag = role ? role->GetBag() : nullptr;
        const std::shared_ptr<CCharItem>* held = bag ? bag->m_dicPackItem.Find(lOnlyID) : nullptr;
        std::shared_ptr<CCharItem> item = held ? *held : nullptr;
        if (item) {
            m_lstSelItem.push_back(std::move(item));
            SetEquipRowPicked(*obj, true);
        }
    }
    // Both outcomes change the sum, so the slider is worked out again in either case.
    RefeashSilder_EquipLevelUp();
}

std::int32_t ItemInfoTipsLogic::BlanceCurNeedValue() const {
    if (!m_pCurCharItem) return 0;
    // The experience needed is kept in the row of the quality to be reached: an item of quality 4
    // reads row 5. Without such a row the result is 0, and the slider is not updated.
    const auto row = SuitLevelRow(m_pCurCharItem->m_nQuality + 1);
    return row ? row->m_nNeedExp : 0;
}

std::int32_t ItemInfoTipsLogic::BlanceSelCharItem() const {
    if (!m_pCurCharItem) return 0;
    // The sum starts with the experience the item already has. With 20 of its own and two picked
    // suit pieces worth 30 each it comes to 80.
    std::int32_t nExp = m_pCurCharItem->m_nDegree;
    for (const std::shared_ptr<CCharItem>& item : m_lstSelItem) {
        // A piece below quality 4, or one that is no suit piece, can be picked but adds nothing.
        if (!item || item->m_nQuality < kLevelUpQuality) continue;
        const auto row = uicommoncell::ItemRow(item->m_nItemID);
        if (!row || !row->IsSuit()) continue;
        if (const auto level = SuitLevelRow(item->m_nQuality)) nExp += level->m_nGetExp;
    }
    return nExp;
}

void ItemInfoTipsLogic::RefeashSilder_EquipLevelUp() {
    const std::int32_t nHave = BlanceSelCharItem();
    const std::int32_t nNeed = BlanceCurNeedValue();
    // Keeps the division below away from zero; the text and slider then stay as they were.
    if (nHave < 0 || nNeed < 1) return;
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    if (ui == nullptr) return;
    SetText(ui->GetValue_RecruitCountObject(), stage::Format("{0}/{1}", nHave, nNeed));
    // The slider stops at full while the text shows the true sum: 150 of 100 reads 150/100 with
    // the slider at 1.
    if (stage::ValueSlider* slider = ui->GetSlider_LevelUpObject())
        slider->SetValue(std::min(static_cast<float>(nHave) / static_cast<float>(nNeed), 1.0f));
}

void ItemInfoTipsLogic::ClearAllSelObj() {
    m_lstSelItem.clear();
    // The nodes are destroyed before the map is cleared, because its references are the way to
    // reach them. Clearing the selection only drops this screen's hold on the items.
    for (auto& [id, row] : m_dicEquipLevelUp) {
        if (stage::SceneNode* node = row.Get()) stage::World::GetInstance().Destroy(node);
    }
    m_dicEquipLevelUp.clear();
}

// ---- the developer breakdown

void ItemInfoTipsLogic::ResolveEquipInfo() {
    if (!DeveloperTools::Allow("ResolveEquipInfo")) return;
    // A copy of the shared pointer: the item is still read after it leaves the bag, and hiding the
    // screen may change the current item.
    const std::shared_ptr<CCharItem> item = m_pCurCharItem;
    const std::shared_ptr<CMainRole> role = Role();
    if (!item || item->IsNull() || !role) return;
    role->SetMoney(1, SKW_SETADD, true);
    const auto& equips = CEquipTable::Instance();
    if (const auto equip = equips ? equips->GetEquipPair(item->m_nItemID) : nullptr) {
        const std::int32_t nCount = UnManagedHelper::rand(equip->m_nResolveItemCntMin, equip->m_nResolveItemCntMax + 1);
        if (nCount > 0) role->AddItemByID(equip->m_nResolveItemID, nCount, eType_Pack, true, kResolveMaxQuality);
    }
    if (item->m_nQiangHuaLevel > 0) {
        // Reads the row of the level already reached, not the next: an item at +3 gives back the
        // material and count of row 3. An item at level 0 gives nothing back.
        const auto level = IntensifyRow(item->m_nQiangHuaLevel);
        if (level && level->m_nReturnCnt > 0)
            role->AddItemByID(level->m_nNeedItem, level->m_nReturnCnt, eType_Pack, true, kResolveMaxQuality);
    }
    // The item leaves the bag only after its yields have been added, straight from the local pack
    // with no request to the server.
    if (CPack* bag = role->GetBag()) bag->PopItemByOnlyID(item->nOnlyInt);
    SetVisible(false);
    UIUpdate::Instance().NeedUpdateUI(true);
    GameSound::PlaySound(kResolveSound, nullptr, false, 1.0f);
}

/*
 * Draws one item cell from an owned item, from a bare item row, or as a skill with its count. The
 * owned-item and row fills keep their source and drop the other one, so at most one of the two is
 * set after a fill; InitTupoItem changes the widgets alone. Child nodes are found by name on first
 * use, which is why the drawing methods start with EnsureBound. ShowEquipGem reads the stored
 * item, so a fill has to store it before drawing the sockets.
 */
#include "Tervalo/Items/StoreItemCtrl.h"

#include <climits>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

using uicommoncell::SetShown;
using uicommoncell::WidgetOf;

// The skill-quality and skill child-type names of the string table.
constexpr int kSkillQualityText = 357;
constexpr int kSkillChildTypeText = 704;

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The threshold comes from the common configuration and is inclusive.
bool EffectFor(std::int32_t nQuality) { return nQuality >= CommonXML::Instance().m_nShowEffQuality; }

// Takes a 64-bit id because InitTupoItem's ids can be wider than a table id. Anything outside 1 to
// INT32_MAX answers null; a plain cast could turn it into the id of another skill.
std::shared_ptr<const CSkillPair> SkillRow(std::int64_t nId) {
    const auto& skills = CSkillTable::Instance();
    if (!skills || nId < 1 || nId > INT32_MAX) return nullptr;
    return skills->GetSkillPair(static_cast<std::int32_t>(nId));
}

void SetIconSprite(stage::SceneNode* node, const std::string& strIcon) {
    auto* sprite = WidgetOf<stage::ImageSprite>(node);
    if (sprite == nullptr) return;
    sprite->SetAtlas(uicommoncell::ItemAtlas(strIcon, eShowType_Item));
    sprite->SetSpriteName(strIcon);
}

void SetFrame(stage::SceneNode* node, std::int32_t nQuality) {
    if (auto* sprite = WidgetOf<stage::ImageSprite>(node)) sprite->SetSpriteName(uicommoncell::QualityBg(nQuality));
}

void SetColouredName(stage::SceneNode* node, const std::string& strName, std::int32_t nQuality) {
    auto* label = WidgetOf<stage::TextLabel>(node);
    if (label == nullptr) return;
    label->SetText(strName);
    // The quality is an offset from the colour of quality 0, so those colours must stay
    // consecutive and in order.
    label->SetColour(uicommoncell::ConfigColour(CC_CHATCHN_HYPER_QUALITY_0 + nQuality));
}

}  // namespace

void StoreItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    // Set only once there is a node, so a call made before that leaves the cell unbound and the
    // next EnsureBound tries again.
    m_bBound = true;
    const struct {
        const char* name;
        stage::NodeRef* field;
    } kChildren[] = {
        {kItem_Bg, &m_Item_Bg},           {UICommon::s_strIcon, &m_Item_Icon},
        {UICommon::s_strGround, &m_Item_Quality}, {UICommon::s_strCount, &m_Label_Count},
        {kSprite_Sel, &m_Sprite_Sel},     {kItem_Gem[0], &m_item_gem[0]},
        {kItem_Gem[1], &m_item_gem[1]},   {kItem_Gem[2], &m_item_gem[2]},
        {kSprite_Lock, &m_Sprite_Lock},   {kLabel_New, &m_Label_New},
        {UICommon::s_strName, &m_Item_name},
    };
    // Looks at direct children alone. A name that is not found leaves its reference empty, and if
    // two children share a name the later one wins.
    for (const auto& child : node->Children()) {
        for (const auto& c : kChildren) {
            if (child->Name() == c.name) *c.field = child->Ref();
        }
    }
}

void StoreItemCtrl::EnsureBound() {
    if (!m_bBound) Bind();
}

// A new node field has to be listed here as well as in Bind's table, or visitors will not see it.
void StoreItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef* r : {&m_Item_Bg, &m_Item_Icon, &m_Item_Quality, &m_Label_Count, &m_Sprite_Sel, &m_item_gem[0],
                              &m_item_gem[1], &m_item_gem[2], &m_Sprite_Lock, &m_Label_New, &m_Item_name}) {
        v.Visit(*r);
    }
}

// Answers for cells filled by row; a cell holding an owned item gives 0 here and its id through
// GetCharItemID.
std::int32_t StoreItemCtrl::GetItemID() const { return m_pItemPair ? m_pItemPair->m_nID : 0; }

std::int32_t StoreItemCtrl::GetCharItemID() const { return m_pCurCharItem ? m_pCurCharItem->m_nItemID : 0; }

// A null pointer hides the cell and leaves its stored data alone. An item that exists but is
// IsNull is stored and drawn as a cleared cell.
void StoreItemCtrl::InitItemData(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType, bool bSelect,
                                 bool bShowName, bool bShowCount, bool bNextUpgrade) {
    EnsureBound();
    if (!pItem) {
        if (stage::SceneNode* node = Node()) node->SetActive(false);
        return;
    }
    m_pCurCharItem = std::move(pItem);
    m_pItemPair.reset();
    const CCharItem& item = *m_pCurCharItem;
    if (item.IsNull()) {
        ClearItemInfo();
        return;
    }
    m_eShowType = eShowType;
    m_lstHole = item.GetHoleList();
    ShowEquipGem();
    // The upgrade preview judges the effect by the next quality: an item of quality 3 is treated
    // as 4. The item itself is not changed.
    const std::int32_t nQuality = item.m_nQuality + (bNextUpgrade ? 1 : 0);
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(item.m_nItemID), &item, EffectFor(nQuality), bShowName,
                              true, false, bShowCount, bNextUpgrade);
    SetSelect(bSelect);
    SetLock(item.m_bIsLock);
    const std::shared_ptr<CMainRole> role = Role();
    // The mark belongs to the single owned item, by its only id, not to its kind. Without a role
    // nothing counts as new.
    SetNew(role != nullptr && role->IsNewAddItem(item.nOnlyInt));
}

void StoreItemCtrl::ClearItemInfo() {
    EnsureBound();
    UICommon::ClearItemIcon(Node(), true, false);
    SetSelect(false);
    SetLock(false);
    ShowEquipGem();
}

// Sockets show just for an owned equipment item with a table row, while the role's gem switch is
// on; any other case hides all three.
void StoreItemCtrl::ShowEquipGem() {
    EnsureBound();
    const std::shared_ptr<CMainRole> role = Role();
    const CCharItem* item = m_pCurCharItem.get();
    const auto row = item != nullptr && !item->IsNull() ? uicommoncell::ItemRow(item->m_nItemID) : nullptr;
    if (role == nullptr || !role->m_bOpenEquipGem || row == nullptr || !row->IsEquip()) {
        HideEquipGem();
        return;
    }
    for (std::int32_t k = 0; k < 3; ++k) {
        stage::SceneNode* socket = m_item_gem[static_cast<std::size_t>(k)].Get();
        if (socket == nullptr) continue;
        const std::int32_t nHole = item->GetHoleIDByIndex(k);
        // A negative hole id means the item lacks that socket, so it is hidden. 0 shows an empty
        // socket without an icon, and a positive id shows the icon too.
        socket->SetActive(nHole >= 0);
        SetShown(socket->FindChild(UICommon::s_strIcon), nHole > 0);
    }
}

void StoreItemCtrl::HideEquipGem() {
    EnsureBound();
    for (const stage::NodeRef& socket : m_item_gem) SetShown(socket.Get(), false);
}

void StoreItemCtrl::SetSelect(bool bSelect) {
    EnsureBound();
    SetShown(m_Sprite_Sel.Get(), bSelect);
}

void StoreItemCtrl::SetLock(bool bLock) {
    EnsureBound();
    SetShown(m_Sprite_Lock.Get(), bLock);
}

void StoreItemCtrl::SetNew(bool bNew) {
    EnsureBound();
    SetShown(m_Label_New.Get(), bNew);
}

// A cell filled by row shows no owned item, so its sockets stay hidden and
// GetCharItem answers null.
void StoreItemCtrl::InitItemDataEx(std::shared_ptr<const CItemPair> pItemPair, bool bGray) {
    EnsureBound();
    m_lstHole.clear();
    m_pCurCharItem.reset();
    m_pItemPair = std::move(pItemPair);
    // A null row leaves the stored data cleared but redraws nothing.
    if (!m_pItemPair) return;
    m_nCount = 1;
    // The owned item was dropped above, so this call hides the sockets.
    ShowEquipGem();
    const std::int32_t nQuality = m_pItemPair->GetFirstQuality();
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(m_pItemPair->m_nID), nQuality, 1, EffectFor(nQuality),
                              bGray, false, false, false, false, false, false);
    // White has to be set as well, or a cell once filled gray would keep its black frame.
    if (auto* frame = WidgetOf<stage::ImageSprite>(m_Item_Quality.Get()))
        frame->SetColour(bGray ? stage::Colour::Black() : stage::Colour::White());
    SetLock(false);
    SetNew(false);
}

void StoreItemCtrl::InitBoxShopItem(std::shared_ptr<const CItemPair> pItemPair, std::int32_t nCount) {
    EnsureBound();
    m_lstHole.clear();
    m_pCurCharItem.reset();
    m_pItemPair = std::move(pItemPair);
    m_nCount = nCount;
    // Runs before the null test, so a null row still hides the sockets left by an earlier item.
    ShowEquipGem();
    if (!m_pItemPair) return;
    const std::int32_t nQuality = m_pItemPair->GetFirstQuality();
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(m_pItemPair->m_nID), nQuality, nCount,
                              EffectFor(nQuality), false, false, true, false, false, false, false);
    SetNew(false);
}

// Joins the quality's name and the skill type's name, leaving out a part that is out of range.
// Quality 3 with type 2 reads texts 360 and 706; with both out of range the name is empty.
std::string StoreItemCtrl::TupoFallbackName(std::int32_t nQuality, std::int32_t nSkillType) {
    std::string name;
    if (nQuality >= 1 && nQuality <= 7) name += LogicCommon::TableString(kSkillQualityText + nQuality);
    if (nSkillType >= 1 && nSkillType <= 11) name += LogicCommon::TableString(kSkillChildTypeText + nSkillType);
    return name;
}

void StoreItemCtrl::SetTupoCount(std::int64_t nId, std::int32_t nCount, std::int32_t nHeld, bool bShort) {
    auto* label = WidgetOf<stage::TextLabel>(m_Label_Count.Get());
    if (label == nullptr) return;
    // An id below 1 names no particular skill, so there is no held number to compare: the needed
    // count stands alone in white.
    if (nId < 1) {
        label->SetText(std::to_string(nCount));
        label->SetColour(stage::Colour::White());
        return;
    }
    // The needed count comes first, then the held one. The caller decides what is short, because
    // custom skills are not counted in the bag.
    label->SetText(std::to_string(nCount) + "/" + std::to_string(nHeld));
    label->SetColour(bShort ? stage::Colour::Red() : stage::Colour::White());
}

void StoreItemCtrl::InitTupoItem(std::int64_t nId, std::int32_t nQuality, std::int32_t nCount,
                                 std::int32_t nSkillType) {
    EnsureBound();
    std::string strName;
    std::string strIcon;
    // Custom skills are asked about first, since their names come from their own records, not from
    // the skill table.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(nId)) {
        if (const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(nId)) {
            // The name is escaped so that markup characters in it are shown as text and not
            // interpreted by the label.
            strName = stage::Markup::Escape(skill->strSkillName.Value());
            if (const auto row = SkillRow(skill->nSkillIcon)) strIcon = row->m_strSkillIcon;
        } else {
            strName = TupoFallbackName(nQuality, nSkillType);
        }
        SetTupoCount(nId, nCount, 1, nCount <= 0);
    } else {
        if (const auto row = SkillRow(nId)) {
            strName = row->GetSkillName();
            strIcon = row->m_strSkillIcon;
        } else {
            strName = TupoFallbackName(nQuality, nSkillType);
        }
        const std::shared_ptr<CMainRole> role = Role();
        const std::int32_t nHeld =
            role != nullptr && nId >= 1 && nId <= INT32_MAX ? role->GetItemCount(static_cast<std::int32_t>(nId)) : 0;
        // Needing 3 with 2 held shows 3/2 in red; with 3 held it turns white.
        SetTupoCount(nId, nCount, nHeld, nHeld < nCount);
    }
    // With no row found the icon name is empty, and it is still set so that the previous skill's
    // icon does not stay.
    SetIconSprite(m_Item_Icon.Get(), strIcon);
    SetFrame(m_Item_Quality.Get(), nQuality);
    SetColouredName(m_Label_New.Get(), strName, nQuality);
}

// Draws a skill book straight from the skill table without the common icon helper. A null pointer
// hides the cell and keeps what it stored; an IsNull item is stored, cleared and hidden, whereas
// InitItemData does not switch the node off for one.
void StoreItemCtrl::InitSkillData(std::shared_ptr<CCharItem> pItem, std::int32_t nCount) {
    EnsureBound();
    stage::SceneNode* node = Node();
    if (!pItem) {
        if (node != nullptr) node->SetActive(false);
        return;
    }
    m_pCurCharItem = std::move(pItem);
    m_pItemPair.reset();
    m_nCount = nCount;
    const CCharItem& item = *m_pCurCharItem;
    if (item.IsNull()) {
        ClearItemInfo();
        if (node != nullptr) node->SetActive(false);
        return;
    }
    const auto row = SkillRow(item.m_nItemID);
    // A missing row and a row without an icon are treated alike: the icon is hidden, so the last
    // book's picture cannot remain.
    if (row != nullptr && !row->m_strSkillIcon.empty()) {
        SetIconSprite(m_Item_Icon.Get(), row->m_strSkillIcon);
        SetShown(m_Item_Icon.Get(), true);
    } else {
        SetShown(m_Item_Icon.Get(), false);
    }
    SetFrame(m_Item_Quality.Get(), item.m_nQuality);
    // Without a row the name is set to empty text, which removes the previous one.
    SetColouredName(m_Item_name.Get(), row != nullptr ? row->GetSkillName() : std::string(), item.m_nQuality);
    // The number appears from 2 up; a single book shows none, and its label text is left as it
    // was.
    SetShown(m_Label_Count.Get(), nCount > 1);
    if (auto* label = WidgetOf<stage::TextLabel>(m_Label_Count.Get()); label != nullptr && nCount > 1)
        label->SetText(std::to_string(nCount));
}

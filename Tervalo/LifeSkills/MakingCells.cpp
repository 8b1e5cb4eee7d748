/*
 * Fills the item cells of the making screen and the need slots of a tool level-up. FillToolNeeds
 * looks up a row for an item through ItemRow, compares the count needed with what the main role
 * holds, and writes to widgets the caller has bound. ItemCellWidgets gathers such widgets by child
 * name, while FillIcon hands a whole cell to UICommon with one fixed set of switches. No state is
 * kept here between calls.
 */
#include "Tervalo/LifeSkills/MakingCells.h"

#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"

std::shared_ptr<const CItemPair> makingcells::ItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

void makingcells::FillIcon(stage::SceneNode* cell, std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount,
                           bool bShowCount) {
    // The item number is narrowed to 16 bits, so 0 to 65535 arrive unchanged.
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), nQuality, nCount, false, false, false,
                              bShowCount, true, false, false, false);
}

void makingcells::FillToolNeeds(const stage::OrderedMap<std::int32_t, std::int32_t>& needs,
                                const std::array<stage::TextLabel*, 2>& labels,
                                const std::array<stage::ImageSprite*, 2>& icons) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    std::size_t slot = 0;
    for (const auto& [id, count] : needs) {
        if (slot >= labels.size()) break;
        const auto row = ItemRow(id);
        // An entry without a row uses up no slot: if the first of three needs has none, the second
        // and third fill slots 0 and 1.
        if (!row) continue;
        if (stage::TextLabel* label = labels[slot]) {
            // Without a main role the held count is 0, so a need of 1 or more gets the not-met
            // colour. Holding exactly the count needed is met.
            const std::int32_t held = role ? role->GetItemCount(id) : 0;
            label->SetText(stage::IntegerToString(count));
            label->SetColour(CColor_Configure::Instance().getColorex(held < count ? CC_NotMeet_Color : CC_Meet_Color));
        }
        if (stage::ImageSprite* icon = icons[slot]) icon->SetSpriteName(row->m_strIconFile);
        // The slot moves on even when its label or icon is null, which keeps the other widgets
        // paired with their own material.
        ++slot;
    }
}

bool makingcells::ItemCellWidgets::Take(stage::SceneNode& child) {
    const std::string& name = child.Name();
    if (name == "Item_Bg") m_Item_Bg = child.GetComponent<stage::ImageSprite>();
    else if (name == "Item_Icon") m_Item_Icon = child.GetComponent<stage::ImageSprite>();
    else if (name == "Item_Quality") m_Item_Quality = child.GetComponent<stage::ImageSprite>();
    else if (name == "Label_Count") m_Label_Count = child.GetComponent<stage::TextLabel>();
    else if (name == "Sprite_Sel") m_Sprite_Sel = child.GetComponent<stage::ImageSprite>();
    else return false;
    return true;
}

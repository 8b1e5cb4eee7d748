#pragma once
// The standard item cell: a component on a grid cell that shows one item
// (icon, quality frame, count, name, gem sockets and the selection, lock
// and new marks). It only shows; the screen that owns the grid decides what
// a touch does. Its widgets are the cell's direct children of fixed names
// (a contract with the UI assets), bound when the cell is created; a
// missing child skips every step that needs it.
//
// The cell keeps the item it shows alive (the bag owns it, or the screen
// that made it for display).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Items/ItemShowType.h"

class CCharItem;
class CItemPair;

class StoreItemCtrl : public stage::CopyableComponent<StoreItemCtrl> {
public:
    static constexpr const char* kItem_Bg = "Item_Bg";
    static constexpr const char* kSprite_Sel = "Sprite_Sel";
    static constexpr const char* kItem_Gem[3] = {"item_gem1", "item_gem2", "item_gem3"};
    static constexpr const char* kSprite_Lock = "Sprite_Lock";
    static constexpr const char* kLabel_New = "Label_New";

    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Null hides the cell; an empty item clears it; otherwise icon, frame,
    // count, name, sockets and the three marks.
    void InitItemData(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType, bool bSelect, bool bShowName,
                      bool bShowCount, bool bNextUpgrade);
    void ClearItemInfo();
    void ShowEquipGem();
    void HideEquipGem();
    void SetSelect(bool bSelect);
    void SetLock(bool bLock);
    void SetNew(bool bNew);
    // A codex cell by row: the first quality, count 1, the frame black when grey.
    void InitItemDataEx(std::shared_ptr<const CItemPair> pItemPair, bool bGray);
    // A box-shop cell by row with the given count.
    void InitBoxShopItem(std::shared_ptr<const CItemPair> pItemPair, std::int32_t nCount);
    // A breakthrough material: a custom skill or a table skill by id.
    void InitTupoItem(std::int64_t nId, std::int32_t nQuality, std::int32_t nCount, std::int32_t nSkillType);
    // A skill-book cell.
    void InitSkillData(std::shared_ptr<CCharItem> pItem, std::int32_t nCount);

    const std::shared_ptr<CCharItem>& GetCharItem() const { return m_pCurCharItem; }
    std::int32_t GetItemID() const;
    std::int32_t GetCharItemID() const;
    std::int32_t GetCount() const { return m_nCount; }
    ItemShowType GetShowType() const { return m_eShowType; }
    const std::vector<std::int32_t>& GetHoleList() const { return m_lstHole; }

    stage::NodeRef m_Item_Bg;
    stage::NodeRef m_Item_Icon;
    stage::NodeRef m_Item_Quality;
    stage::NodeRef m_Label_Count;
    stage::NodeRef m_Sprite_Sel;
    std::array<stage::NodeRef, 3> m_item_gem;
    stage::NodeRef m_Sprite_Lock;
    stage::NodeRef m_Label_New;
    stage::NodeRef m_Item_name;

private:
    void Bind();
    void EnsureBound();
    // The fallback name of a breakthrough material without its record.
    static std::string TupoFallbackName(std::int32_t nQuality, std::int32_t nSkillType);
    void SetTupoCount(std::int64_t nId, std::int32_t nCount, std::int32_t nHeld, bool bShort);

    bool m_bBound = false;
    ItemShowType m_eShowType = ItemShowType::eType_ShowMax;
    std::shared_ptr<CCharItem> m_pCurCharItem;
    std::shared_ptr<const CItemPair> m_pItemPair;
    std::int32_t m_nCount = 0;
    std::vector<std::int32_t> m_lstHole;
};

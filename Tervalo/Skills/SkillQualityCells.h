#pragma once
// The bowl screen's cells: a material slot (its slot index and the picked
// only id, drawn as the bag item's icon) and a bag entry (one stack with the
// units not yet picked; hidden when none is left). Main thread only.

#include <cstdint>
#include <memory>

#include "Stage/scene/NodeComponent.h"

class CCharItem;

class SkillMatInfoCtrl : public stage::CopyableComponent<SkillMatInfoCtrl> {
public:
    // An only id below 1 clears the cell; an item that left the bag keeps
    // the previous picture.
    void InitData(std::int32_t nIndex, std::int64_t lOnlyID);
    void ClearMatInfo();
    std::int32_t GetSelIndex() const { return m_nIndex; }
    std::int64_t GetOnlyID() const { return m_lOnlyID; }

private:
    std::int32_t m_nIndex = -1;
    std::int64_t m_lOnlyID = 0;
};

class SkillQualityLvUpCtrl : public stage::CopyableComponent<SkillQualityLvUpCtrl> {
public:
    void InitData(const std::shared_ptr<CCharItem>& pItem, std::int32_t nPicked);
    std::int64_t GetOnlyID() const { return m_lOnlyID; }
    // The units shown (stack count minus the picks).
    std::int32_t GetCount() const { return m_nCount; }

private:
    std::int64_t m_lOnlyID = 0;
    std::int32_t m_nCount = 0;
};

class CCustomSkill;
namespace stage {
class ImageSprite;
}

// A skill-book cell with a selection mark ("Item_Bg", "Item_Icon",
// "Item_Quality", "Item_SelectBg"); a layout may carry it.
class SkillInfoCtrl : public stage::CopyableComponent<SkillInfoCtrl> {
public:
    // A bag book, or an own art drawn as its book; null clears the cell.
    void InitSkillData(const CCharItem* pItem, bool bSel);
    void InitSkillData(const CCustomSkill* pSkill, bool bSel);
    // Both ids reset when bClear; the icon emptied, the plain frame and no mark.
    void ClearData(bool bClear);
    void SetSelPicVisable(bool bShow);
    bool IsSel() const;
    std::int64_t GetOnlyID() const { return m_lOnlyID; }
    std::int32_t GetItemID() const { return m_nItemID; }

private:
    void Bind();

    const void* m_pBoundTo = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::NodeComponent* m_Item_SelectBg = nullptr;
    std::int32_t m_nItemID = 0;
    std::int64_t m_lOnlyID = 0;
};

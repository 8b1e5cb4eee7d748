#pragma once
// The forging screen: five tabs (make, intensify, suit level-up, suit
// upgrade, forge tool) over one equipment grid whose cells are pooled, the
// wearer map of the worn items it lists, the forge caps that every forging
// operation obeys, the make tab with its recipe and two material slots, and
// the tool tab. Every tab change drops the selection, the recipe, the slots
// and the upgrade choices. The screen redraws only on its own events and on
// the forging replies. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Items/EquipInfoCtrl.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/EquipUI.h"

class CCharItem;
class CEquipPair;
class CLiveSkillToolPair;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

// The enumerations end in eType_EquipOpeMax and eType_SuitEquipMax, not
// eType_Max: the bag's eType_Max (ePackType.h) already stands in the
// global scope.
enum eEquipOpeType : std::int32_t {
    eType_Make = 0,
    eType_QiangHua = 1,
    eType_LevelUp = 2,
    eType_Upgrade = 3,
    eType_Tool = 4,
    eType_EquipOpeMax = 5,
};

enum eSuitEquipType : std::int32_t {
    eType_UpgradeEquip = 0,
    eType_MatEquip = 1,
    eType_SuitEquipMax = 2,
};

class EquipLogic : public Logic, public LogicInstance<EquipLogic, eUI_Equip> {
public:
    using ItemList = std::vector<std::shared_ptr<CCharItem>>;
    // Item unique id -> unique id of the hero wearing it.
    using WearerMap = std::map<std::int64_t, std::int64_t>;
    // The forge caps, counted from 1: intensify, making, suit level-up, suit upgrade.
    enum eForgeCap : std::int32_t { eCap_Intensify = 1, eCap_Make = 2, eCap_LevelUp = 3, eCap_Upgrade = 4 };
    // The money group's local x with and without a needed item.
    static constexpr float kMoneyXWithNeedItem = -184.0f;
    static constexpr float kMoneyXAlone = -281.0f;

    EquipLogic() : Logic(eUI_Equip) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void InitData();

    // ---- opening, tabs and redrawing
    void ShowEquip(std::int32_t eType);
    void SetCurShowType(std::int32_t eType);
    void Refresh(bool bReset);
    void RefreshShow();
    void RefeshEquipUpgradeShow();
    void ShowIntensifyEff(bool bShow);
    bool IsDiaoZhuo() const { return m_eCurShowType == eType_Tool; }
    // The resets of an opening, without opening or redrawing.
    void ClearData();
    void RefreshMakeInfo(bool bReset);
    void RefreshQiangHuaInfo(bool bReset);
    void RefreshLevelUpInfo(bool bReset);
    void RefreshUpgradeInfo(bool bReset);
    void CheckPos() {}
    void SetCurEquipUpgradeType(std::int32_t eType);

    // ---- the equipment grid
    void RefreshQHEquipList(bool bReset);
    void RefreshLvUpEquipList(bool bReset);
    void EquipItemOnButtonClick(stage::SceneNode* obj);
    void EquipItem_QiangHuaOnButtonClick(stage::SceneNode* obj);
    void EquipItem_LevelUpOnButtonClick(stage::SceneNode* obj);
    std::int64_t GetHeroIDByEquip(std::int64_t lItemID) const;

    // ---- the intensify tab
    void RefeashQiangHua(std::shared_ptr<CCharItem> pItem);
    void ReqIntensifyEquip();

    // ---- the suit level-up tab
    void RefeashLevelUp(std::shared_ptr<CCharItem> pItem);
    void ReqSuitEquipLevelUp();
    stage::TextLabel* GetNeedMaterialLabel(std::int32_t i) const;
    stage::ImageSprite* GetNeedMaterialSprite(std::int32_t i) const;

    // ---- shared detail rules
    // The wearer label "Label_HeroName" for the item.
    void RefreshHeroName(const CCharItem* pItem);
    // A big item cell showing the item (null clears it).
    static void SetBigItemCell(stage::SceneNode* obj, const std::shared_ptr<CCharItem>& pItem, bool bNextUpgrade);
    // The property description with the base properties and the one named next flag.
    static std::string GetItemProText(const CCharItem* pItem, bool bNextIntensify, bool bNextSuit, bool bNextUpgrade);

    // The bag's own handle on a bag item (the selection compares instances);
    // null below 1 or when the bag does not hold it.
    static std::shared_ptr<CCharItem> BagItem(std::int64_t lOnlyID);

    // ---- the forge caps
    // The carving tool's level, never below 1.
    static std::int32_t GetToolLevel();
    // The tool row of that level; null stops every forging operation.
    static std::shared_ptr<const CLiveSkillToolPair> GetToolPair();
    // Cap k (1 to 4) of the tool row; 0 without a row or an entry.
    static std::int32_t GetForgeCap(std::int32_t k);

    // ---- the tool tab
    void RefreshToolInfo();
    void Button_ZaoTaiLevelUpOnButtonClick(stage::SceneNode* obj);

    // ---- the make tab
    void RefreshMakeEquipList(bool bReset);
    void RefeashEquipMake(std::int32_t nEquipID, bool bReset);
    void RefreshMakeEquip();
    void RefreshSpeMaterial();
    void RefreshNeedItem();
    void TryAddSpeMaterial(std::int32_t nIndex);
    void EquipItem_MakeOnButtonClick(stage::SceneNode* obj);
    // Steps after the cell: the material chosen from the make list.
    void ChooseMakeMaterial(const std::shared_ptr<CCharItem>& pItem);
    void ReqMakeEquip();
    bool IsCanMake(const CEquipPair* pEquipPair, bool bShowTips) const;
    bool IsHaveNeedMat() const;
    void ClearSpeMaterial();
    std::int64_t GetSpeMaterialID(std::int32_t i) const;
    void ClearSelSpeMaterialID(std::int32_t i);
    bool IsHaveMaterial() const;
    bool IsCanSelMaterial() const;
    bool IsHaveSpeMaterial() const;
    std::int32_t GetSpeMaterialCount(std::int32_t nItemID) const;

    // ---- the suit upgrade tab
    // At most this many materials go into one upgrade.
    static constexpr std::size_t kMaxSuitMaterials = 16;
    // The highest quality chosen materials may carry a piece to.
    static constexpr std::int32_t kMaxSuitMaterialQuality = 5;
    void ClearSelSuitList() { m_lstSelSuitEquip.clear(); }
    void RefreshSuitEquipList(bool bReset);
    void ItemEquipMatOnButtonClick(stage::SceneNode* obj);
    void EquipItem_UpgradeOnButtonClick(stage::SceneNode* obj);
    void SuitItemSelectMatCallBack(bool bPress);
    void RefeashUpgrade(std::shared_ptr<CCharItem> pItem);
    void UpdateSuitEquipExp();
    void ReqSuitEquipUpgrade();
    bool IsHaveSelItem(std::int64_t lOnlyID) const;
    void AddSelItem(std::int64_t lOnlyID);
    void RemoveSelItem(std::int64_t lOnlyID);
    std::int32_t GetSelItemCount() const { return static_cast<std::int32_t>(m_lstSelSuitEquip.size()); }
    // The experience the chosen materials still in the bag give.
    std::int32_t GetSelItemAddExp() const;
    const std::vector<stage::NodeRef>& EquipMatCells() const { return m_lstEquipMatObj; }

    // ---- widget getters by index; null for other indexes
    stage::PushButton* GetSpeMaterialObj(std::int32_t i) const;
    stage::TextLabel* GetMaterialProObj(std::int32_t i) const;
    stage::ImageSprite* GetAddSpeMaterialObj(std::int32_t i) const;
    stage::TextLabel* GetNeedLabel(std::int32_t i) const;
    stage::ImageSprite* GetNeedSprite(std::int32_t i) const;
    stage::TextLabel* GetDuanZaoDescLabel(std::int32_t i) const;
    stage::TextLabel* GetNextDuanZaoDescLabel(std::int32_t i) const;
    stage::TextLabel* GetNeedItemLabel(std::int32_t i) const;
    stage::ImageSprite* GetNeedItemSprite(std::int32_t i) const;

    // ---- the close button
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_OpeHeChengOnCheckBoxChecked(stage::SceneNode* obj);

    // ---- state, for the replies and tests
    EquipUI* GetEquipUI() const { return m_EquipUI.Get(); }
    std::int32_t CurShowType() const { return m_eCurShowType; }
    std::int32_t CurSuitEquipType() const { return m_eCurSuitEquipType; }
    const std::shared_ptr<CCharItem>& SelItem() const { return m_pSelItem; }
    EquipInfoCtrl* SelCtrl() const { return m_pEquipSelCtrl.Get(); }
    const std::shared_ptr<const CEquipPair>& SelEquipPair() const { return m_pSelEquipPair; }
    std::int32_t MakeItemID() const { return m_nMakeItemID; }
    std::int32_t SelMaterialIndex() const { return m_nSelMaterialIndex; }
    const std::array<std::int64_t, 2>& SpeMaterials() const { return m_lstSpeMaterial; }
    const std::vector<stage::NodeRef>& EquipCells() const { return m_lstEquipObj; }
    const WearerMap& HeroEquip() const { return m_dicHeroEquip; }
    // The candidates of the last make list, sorted.
    const ItemList& MakeCandidates() const { return m_lstMakeCandidates; }
    std::vector<std::int64_t>& SelSuitEquip() { return m_lstSelSuitEquip; }

private:
    // A cell of the equipment pool for the n-th shown entry (made from the template when the pool is short).
    stage::SceneNode* EquipCell(std::size_t n, stage::SceneNode& grid, stage::SceneNode& tmpl);
    // Fills the pool from the list; with bClickFirst the first shown cell is clicked when none is selected.
    void ShowEquipList(const ItemList& lst, bool bMakeList, bool bReset, bool bClickFirst);
    bool HasGrid() const;
    // The pool's cell for the n-th shown entry, made from the template under the grid (active, given
    // its cell script by prepare and bound to onClick) when the pool is short.
    stage::SceneNode* PooledCell(std::vector<stage::NodeRef>& pool, std::size_t n, stage::SceneNode& grid,
                                 stage::SceneNode& tmpl, void (*prepare)(stage::SceneNode&),
                                 void (EquipLogic::*onClick)(stage::SceneNode*));
    // A tab's detail starts alike: the item becomes the selection, the wearer label and the big
    // cell show it. The big cell, null when the view has none (nothing further is drawn).
    stage::SceneNode* ShowDetailItem(std::shared_ptr<CCharItem> pItem, stage::SceneNode* big);
    // The item of an upgrade-grid cell whose name is its unique id; null otherwise.
    static std::shared_ptr<CCharItem> EquipMatItem(stage::SceneNode* obj);
    // The forging check every operation starts with: the tool row and the cap k.
    static bool ToolAllows(std::int32_t nLevel, std::int32_t k);

    stage::ComponentRef<EquipUI> m_EquipUI;
    std::int32_t m_eCurShowType = eType_EquipOpeMax;
    std::shared_ptr<CCharItem> m_pSelItem;
    std::vector<stage::NodeRef> m_lstEquipObj;
    stage::ComponentRef<EquipInfoCtrl> m_pEquipSelCtrl;
    WearerMap m_dicHeroEquip;
    std::shared_ptr<const CEquipPair> m_pSelEquipPair;
    std::array<std::int64_t, 2> m_lstSpeMaterial{0, 0};
    std::int32_t m_nSelMaterialIndex = -1;
    std::int32_t m_nMakeItemID = 0;
    std::int32_t m_eCurSuitEquipType = eType_UpgradeEquip;
    std::vector<std::int64_t> m_lstSelSuitEquip;
    std::vector<stage::NodeRef> m_lstEquipMatObj;
    stage::NodeRef m_pSelEquipMat;
    stage::NodeRef m_pSelEquipUpgrade;
    ItemList m_lstMakeCandidates;
};

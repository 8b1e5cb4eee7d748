#pragma once
// The common item tips: a read-only detail window for a table item (id,
// quality, count), an owned item, or a skill secret, which can also be sold
// from here. The description is a list of (title, text) rows in a table
// layout, made on demand and reused. Missing rows close the window rather
// than show partial tips. The window keeps the secret and the sell count
// until it closes, opens on another secret or ClearData runs. Main thread
// only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/ItemCommonTipsUI.h"

class CCharItem;
class CHero;
class CSkillSecretPair;

class ItemCommonTipsLogic : public Logic, public LogicInstance<ItemCommonTipsLogic, eUI_ItemCommonTips> {
public:
    using Description = std::vector<std::pair<std::string, std::string>>;

    // The description's clip region (centre y, height): with a codex source
    // line, without one, and for a secret with the sell panel.
    static constexpr float kSourceCentre = -3.0f, kSourceHeight = 330.0f;
    static constexpr float kPlainCentre = -47.0f, kPlainHeight = 416.0f;
    static constexpr float kSellCentre = 65.0f, kSellHeight = 192.0f;

    ItemCommonTipsLogic() : Logic(eUI_ItemCommonTips) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void InitData();

    // A table item; quality 0 is the row's first quality.
    void ShowItemDetail(std::int32_t nItemID, std::int32_t nItemQuality, std::int32_t nItemCount);
    void ShowItemDetailEx(std::shared_ptr<CCharItem> pItem);
    void ShowSecretSkillDetail(std::int32_t nSecretID, std::int32_t nItemQuality, bool bShowActive);

    static Description GetEquipDetailInfo(const CCharItem& item, const CHero* pHero, bool bShowDesc);
    static Description GetSecretDetailInfo(const CSkillSecretPair& row, bool bShowDesc, std::int32_t nLevel);
    void RefeshItemInfoList(const CCharItem& item);
    void RefeshSecretInfoList(const CSkillSecretPair& row, std::int32_t nLevel);
    void ShowSecretDetail(bool bShow);

    void StartSellSecret();
    void ReqSellSecretCallBack(bool bPressYes);
    void RefreshSecretCount();
    void Button_AddCountOnButtonClick(stage::SceneNode* obj);
    void Button_SubCountOnButtonClick(stage::SceneNode* obj);
    void Button_SellOnButtonClick(stage::SceneNode* /*obj*/) { StartSellSecret(); }
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void ClearData();

    ItemCommonTipsUI* GetItemCommonTipsUI() const { return m_ItemCommonTipsUI.Get(); }
    const std::vector<stage::NodeRef>& DescRows() const { return m_lstItemDescObj; }
    std::int32_t SellCount() const { return m_nSellCount; }
    std::int32_t SecretID() const { return m_nSecretID; }

private:
    // The common opening of an item: cell, labels, clip region, rows.
    void ShowItem(const CCharItem& item, std::int32_t nCellCount);
    void FillRows(const Description& rows);
    void SetClip(float fCentreY, float fHeight);
    void Hide();

    stage::ComponentRef<ItemCommonTipsUI> m_ItemCommonTipsUI;
    std::vector<stage::NodeRef> m_lstItemDescObj;
    std::int32_t m_nSellCount = 1;
    std::int32_t m_nSecretID = 0;
};

#pragma once
// The wine-house screen over the wine-house map: the refresh of the
// tavern's four heroes (silver or one refresh item), the countdown to the
// daily reset, the prices and the refresh items held, the shop at the
// refresh item, help, return and close, and four tables of four seats where
// the tavern heroes' photo models sit, with a look button and a name label
// per tavern slot. The tavern itself is the roster's (GameHeroMgr); the
// slot's hero, its hero panel and the return to the town go through the
// main town HUD's seam.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WineHouseSceneUI.h"

class CPhotoPlayer;
namespace stage {
class TextLabel;
}

class WineHouseSceneLogic : public Logic, public LogicInstance<WineHouseSceneLogic, eUI_WineHouseScene> {
public:
    static constexpr std::int32_t kSlots = 4;
    static constexpr std::int32_t kSeats = 4;
    static constexpr std::int32_t kResetKind = 40;  // eRT_ResetTime_22
    static constexpr std::int32_t kResetSeconds = 86400;

    WineHouseSceneLogic() : Logic(eUI_WineHouseScene) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    std::int16_t SelIndex() const { return m_stSelIndex; }
    void SelIndex(std::int16_t n) { m_stSelIndex = n; }

    void Refresh(bool bReset);
    void UpDateTime();
    void RefreshMoney();
    void ShowTime(const std::string& strNextTime);

    void TryUpdate(bool bMoney);
    void ReturnRefeashCallBack(bool bPress);
    void TryWineHouseHeroRecruit();
    void TryWineHouseHeroRecruitCallBack(std::int64_t lNewHeroOnlyID);

    void ShowWineHeroPhotoModel();
    stage::SceneNode* GetHeroPhotoParentObj(std::int32_t nIndex, std::int32_t nPos) const;
    void UpdateLookOpePos();
    stage::SceneNode* GetLookBtnByIndex(std::int32_t nIndex) const;
    stage::TextLabel* GetHetoNameLabelByIndex(std::int32_t nIndex) const;
    void SetOpeBtnVisable(bool bVisable);
    void RefreshRecruitMoney();
    void CloseView();
    void ClearData() { m_stSelIndex = -1; }

    void Button_MoneyRefeashOnButtonClick(stage::SceneNode*) { TryUpdate(true); }
    void Button_DiamondRefeashOnButtonClick(stage::SceneNode*) { TryUpdate(false); }
    void Button_ShopOnButtonClick(stage::SceneNode* obj);
    void Button_WineHouseHelpOnButtonClick(stage::SceneNode* obj);
    void Button_ReturnCityOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode*) { CloseView(); }
    void Button_RecruitOnButtonClick(stage::SceneNode*) { TryWineHouseHeroRecruit(); }
    void Button_LookOnButtonClick(std::int32_t nSlot);

    WineHouseSceneUI* GetWineHouseSceneUI() const { return m_WineHouseSceneUI.Get(); }
    // The photo of a tavern slot; null when none.
    CPhotoPlayer* HeroPhoto(std::int32_t nIndex) const;

private:
    void InitData();

    stage::ComponentRef<WineHouseSceneUI> m_WineHouseSceneUI;
    std::int16_t m_stSelIndex = -1;
    std::vector<std::shared_ptr<CPhotoPlayer>> m_lstHeroPhoto;
    std::map<std::int32_t, std::vector<stage::NodeRef>> m_dicShopHeroPosObj;
    bool m_bMoney = false;
    std::vector<stage::NodeRef> m_lstLookBtnObj;
    std::vector<stage::ComponentRef<stage::TextLabel>> m_lstNameLabelObj;
};

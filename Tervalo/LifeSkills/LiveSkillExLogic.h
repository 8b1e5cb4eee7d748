#pragma once
// The making screen (screen 15, root "LiveSkillEx"): cooking at the stove,
// pills at the furnace, carving at the forge and brewing at the vat. The
// materials page drags bag materials into the four furnace slots and starts
// a making, whose working time runs only in frames while the screen is
// shown; the server's make reply shows the made item or the failure effect.
// The recipe book lists one recipe level per page, in list or make-all mode;
// the tool page shows the workplace's tool at its current and next level and
// raises it (also for the forge and the growing page's farmland). What the
// screen draws lives in the making state (LiveSkillExData); the screen owns
// its cells, which it copies from their templates and never destroys. Main
// thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LiveSkillExUI.h"

class DanFangItemCtrl;
class DanLuInfoCtrl;
class HeroAnim;
class MaterialItemInfoCtrl;

namespace stage {
class TextLabel;
class ImageSprite;
}  // namespace stage

// What differs between the making types 1 to 5; all 0 or empty for any
// other type (the "other" rows of the texts are those of type 4).
struct LiveSkillExTypeRow {
    std::int32_t nSkill;           // the life-skill table's row
    std::int32_t nToolKind;        // the tool table's column (eLiveSkillToolType)
    const char* strWorkEffect;     // the UI effect played while making
    const char* strBackground;     // the background sprite shown, or none
    std::int32_t nRecipeLabel;     // "Label_DanFang"
    std::int32_t nNoClose;         // closing refused while making
    std::int32_t nTooManyRecipes;  // make-all list longer than the tool allows
    std::int32_t nPageTitle;       // "Label_DanFangType", {0} = recipe level
    std::int32_t nAllMakeTitle;    // "Label_AllMakeTitle"
};

class LiveSkillExLogic : public Logic, public LogicInstance<LiveSkillExLogic, eUI_LiveSkillEx> {
public:
    // The UI updater's redraw row this screen fills.
    static constexpr std::size_t kRedrawRow = 26;

    static const LiveSkillExTypeRow& TypeRowOf(std::int32_t eType);

    LiveSkillExLogic() : Logic(eUI_LiveSkillEx) {}

    // ---- frame
    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    // While shown: the working time, then the recipe cells' hold repeat.
    void UpdateUI(float fTime, float fDTime) override;

    // Opens the screen for a making type.
    void SetCurLiveSkillType(std::int32_t eType);
    void Refresh(bool bReset);
    void ShowCurShowType(eLiveSkillOpeType type);
    void SetStartBtnVisable(bool bVisable);
    void StartZaoTaiLevelUp(std::int32_t eCurType);

    // ---- reply effects
    void ShowLianDanSuccEff();
    void ShowLianDanFailEff();
    void ShowGetSuccItem(std::int32_t nItemID);
    void CookSuccAnimCallBack();

    // ---- tutorial hooks
    stage::SceneNode* GetCookMat() const;
    void ShowDragRoot();

    // ---- widget handlers
    void Button_StartOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_AllMakeOnButtonClick(stage::SceneNode* obj) { (void)obj; ReqStartAllMake(); }
    void BagMaterialOnButtonClick(stage::SceneNode* obj);
    void DanLuMaterialOnButtonClick(stage::SceneNode* obj);
    void OnDragItemToDanLuBg(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    void OnDragItemToDanLu(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    void ReqStartAllMake();

    // ---- recipe book
    void ShowDanFang(bool bShow, bool bAllMake);
    void RefreshDanFangList(bool bReset);
    void RefreshDanFangInfo(bool bReset);
    void UpdateDanFangList(float fTime, float fDTime);
    void Button_PrePageOnButtonClick(stage::SceneNode* obj);
    void Button_NextPageOnButtonClick(stage::SceneNode* obj);

    // ---- tool page
    void RefreshZaoTaiInfo();
    stage::TextLabel* GetCurQualityRate(std::int32_t nQuality) const;
    stage::TextLabel* GetNextQualityRate(std::int32_t nQuality) const;
    stage::TextLabel* GetNeedLabel(std::int32_t nIndex) const;
    stage::ImageSprite* GetNeedSprite(std::int32_t nIndex) const;

    LiveSkillExUI* GetLiveSkillExUI() const { return m_LiveSkillExUI.Get(); }
    bool IsPlayCookAnim() const { return m_bPlayCookAnim; }
    const std::vector<stage::NodeRef>& DanFangCells() const { return m_lstDanFangObj; }
    const std::vector<stage::NodeRef>& BagMaterialCells() const { return m_lstBagMaterialObj; }
    const std::vector<stage::NodeRef>& SelMaterialCells() const { return m_lstSelMaterialObj; }

private:
    void InitData();
    void InitAnim();
    void RefreshCurShow(eLiveSkillOpeType type);
    void RefreshBagMaterial(bool bReset);
    void RefreshCommon();
    void RefreshSelMaterial();
    void RefreshSelMaterialDesc();
    void ShowLianDanEff();
    void ShowCookSuccAnim();
    void ClearCookIcon();
    void PlaceMaterial(MaterialItemInfoCtrl& material, DanLuInfoCtrl& slot);
    void RegisterBagMaterialOnButtonClick(stage::SceneNode& obj);
    void RegisterDanLuInfoOnbuttonClick(stage::SceneNode& obj);
    void RegisterDanFangOnButtonClick(stage::SceneNode& obj, DanFangItemCtrl& ctrl);
    void NewDanFangCell(stage::SceneNode& obj);
    // Cell i of a list, shown: the one made before, or a new copy of the
    // template under the grid with its control (registered once).
    stage::SceneNode* CellAt(std::vector<stage::NodeRef>& cells, std::size_t i, stage::SceneNode& grid,
                             stage::SceneNode& tpl, void (LiveSkillExLogic::*registerCell)(stage::SceneNode&));
    void FillQualityLines(const std::vector<std::string>* lines, bool bNext);

    stage::ComponentRef<LiveSkillExUI> m_LiveSkillExUI;
    std::vector<stage::NodeRef> m_lstDanFangObj;
    std::vector<stage::NodeRef> m_lstBagMaterialObj;
    stage::ComponentRef<DanLuInfoCtrl> m_pSelMaterialCtrl;
    stage::ComponentRef<MaterialItemInfoCtrl> m_pSelBagMaterialCtrl;
    std::vector<stage::NodeRef> m_lstSelMaterialObj;
    bool m_bPlayCookAnim = false;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
};

#pragma once
// The codex screen: the entries of one kind at a time (hero characters as
// head cells, the six item kinds as item cells) in recycling row lists, the
// entries not collected yet greyed, the kind's next reward with the
// progress, and its claim. The state it shows is TuJianData's; it opens
// itself when it finds the refresh flag set while hidden (after
// TuJianData::ShowTuJian from the main screen). Cell and row objects are
// made on demand and kept. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TuJianUI.h"

class CHeroPair;
class CItemPair;
class HeroHeadCtrl;
class StoreItemCtrl;
class UICustomWrapContent;

class TuJianLogic : public Logic, public LogicInstance<TuJianLogic, eUI_TuJian> {
public:
    TuJianLogic() : Logic(eUI_TuJian) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    // Runs a pending refresh of TuJianData's flags.
    // Redraws when the codex data asks for it (TuJianData::IsNeedRefresh),
    // shown or not; the frame pass visits it only while a redraw waits.
    void UpdateUI(float fTime, float fDTime) override;
    void RedrawInFrame() { SetFrameWork(true); }

    void InitData();
    void SetCurShowType(std::int32_t eType);
    // Opens the screen from the main screen when it is hidden, then redraws.
    void ShowRefresh(bool bReset);
    void Refresh(bool bReset);
    void RefreshBtnShow();
    void RefreshItemList(std::int32_t eType, bool bReset);
    void RefreshHeroList(bool bReset);
    void RefreshRewardInfo(std::int32_t eType);
    std::int32_t GetTotalCount(std::int32_t eType) const;
    void ClearItemList();
    void ClearHeroList();

    void UpdateScrollItemCallBack(stage::SceneNode& go, int wrapIndex, int realIndex);
    void UpdateScrollHeroCallBack(stage::SceneNode& go, int wrapIndex, int realIndex);

    void Button_RewardOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void TuJianItemOnButtonClick(stage::SceneNode* obj);
    void TuJianHeroHeadOnButtonClick(stage::SceneNode* obj);

    TuJianUI* GetTuJianUI() const { return m_TuJianUI.Get(); }
    const std::vector<stage::NodeRef>& ItemCells() const { return m_lstTuJianItem; }
    const std::vector<stage::NodeRef>& HeroCells() const { return m_lstTuJianHero; }
    const std::vector<stage::NodeRef>& ItemRows() const { return m_lstTuJianItemContent; }
    const std::vector<stage::NodeRef>& HeroRows() const { return m_lstTuJianHeroContent; }

private:
    // What the two entry lists share: the grid, the cell template, the cell
    // and row objects, the entry count and the cell click.
    struct ListParts;
    void RefreshList(const ListParts& parts, std::size_t nEntries, bool bReset);
    // The cells per row of the row template (at least 1).
    std::int32_t CellsPerRow() const;
    // The entry id a cell's name holds; 0 when it does not parse.
    static std::int32_t EntryOf(const stage::SceneNode* obj);

    stage::ComponentRef<TuJianUI> m_TuJianUI;
    std::vector<stage::NodeRef> m_lstTuJianItem;
    std::vector<stage::NodeRef> m_lstTuJianHero;
    std::vector<stage::NodeRef> m_lstTuJianHeroContent;
    std::vector<stage::NodeRef> m_lstTuJianItemContent;
    stage::NodeRef m_pCurSelHeadCtrl;
    stage::NodeRef m_pCurSelItemCtrl;
    std::vector<std::shared_ptr<const CHeroPair>> m_lstHero;
    std::vector<std::shared_ptr<const CItemPair>> m_lstItem;
    bool m_bCallbacksSet = false;
};

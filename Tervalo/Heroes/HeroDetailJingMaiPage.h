#pragma once
// The meridian page of the hero detail screen: the hero's learnt meridians
// as cells, the acupoint map of the meridian on show, the name,
// description, bonuses and costs of the acupoint and meridian on show, the
// countdown of a running cover, and the three steps of meridian training
// (open the next acupoint, start the cover, finish it at once with
// silver). The meridian and acupoint on show live in HeroData.
//
// The page also owns the cover watch: once a second every hero of the
// roster whose cover has run out asks the server for its end, shown or not.
//
// The page's state is a component on the detail screen's root; the watch
// needs none. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class HeroDetailLogic;
class JingMaiInfoCtrl;

namespace stage {
class SceneNode;
}

class HeroDetailJingMaiPage : public stage::CopyableComponent<HeroDetailJingMaiPage> {
public:
    // Colour-table entries of the silver label.
    static constexpr std::int32_t CC_Meet_Color = 15;
    static constexpr std::int32_t CC_NotMeet_Color = 16;
    static constexpr std::size_t kEffectSprites = 9;

    // The page of the screen (made on its root when missing); null without a root.
    static HeroDetailJingMaiPage* Of(HeroDetailLogic& detail);
    // The page of the registered detail screen, or null.
    static HeroDetailJingMaiPage* Current();

    // A widget event of this page, by its handler's name; false for another page's.
    bool OnWidget(std::string_view handler, stage::SceneNode* obj);

    void SetCurShowPage(std::int32_t nJingMaiIndex, bool bResetData);
    void RefreshJingMai(CHero& hero, bool bReset);
    void RefreshCurJingMaiInfo(CHero& hero);
    void RefreshJingMaiList(CHero& hero, bool bReset);
    void RefreshXueWeiList(CHero& hero);
    // After a cell was chosen; static for the cells' click.
    static void OnChangeJingMai();
    void OnChangePage(bool bLeft);
    void XueWeiBtnOnButtonClick(stage::SceneNode* obj);
    void TrySetCurXueWei();
    void TryCover();
    void TryAddCurXueWei();
    void Button_NewJingMaiOnButtonClick();
    void Button_AllJingMainOnButtonClick();

    // The one-second cover watch, then the countdown and silver of the
    // hero on show while the screen is shown.
    static void UpdateEarnings(HeroDetailLogic* detail);

    void PlayJingMaiEff(bool bShow);
    void PlayXueWeiEff(bool bShow, std::int32_t nXueWeiID);
    stage::SceneNode* GetJingMaiEffBg(std::int32_t index) const;

    // Read by tests.
    const std::vector<stage::NodeRef>& JingMaiCells() const { return m_lstJingMaiObj; }
    JingMaiInfoCtrl* MapCtrl() const;

private:
    stage::SceneNode* W(const char* name) const;
    void RegisterXueWeiBtnOnButtonClick(stage::SceneNode* obj);

    HeroDetailLogic* m_pDetail = nullptr;
    std::vector<stage::NodeRef> m_lstJingMaiObj;
};

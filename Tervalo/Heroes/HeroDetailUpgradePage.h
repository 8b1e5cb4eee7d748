#pragma once
// The star upgrade page of the hero detail screen: the hero's star
// experience and what the chosen material heroes would add, six quality
// filters that choose every candidate of a quality at once, single
// materials taken or dropped by their head cells, and the confirm button
// that sends the whole choice (HeroNet). The choice lives in HeroData; the
// material cells are the screen's (HeroDetailLogic::ShowHeroCells).
//
// The page's state is a component on the detail screen's root. Main thread only.

#include <cstdint>
#include <string_view>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class HeroDetailLogic;

namespace stage {
class SceneNode;
}

class HeroDetailUpgradePage : public stage::CopyableComponent<HeroDetailUpgradePage> {
public:
    static constexpr std::int32_t kQualities = 6;

    static HeroDetailUpgradePage* Of(HeroDetailLogic& detail);
    static HeroDetailUpgradePage* Current();

    // A widget event of this page, by its handler's name; false for another page's.
    bool OnWidget(std::string_view handler, stage::SceneNode* obj);

    void SetSelQuality(std::int32_t nQuality);
    stage::SceneNode* GetQualityObj(std::int32_t nQuality) const;
    void RefreshHeroUpgrade(CHero& hero, bool bReset);
    void RefreshSelQualityObj();
    void RefreshMaterial(bool bReset);
    void RefreshStarExp(CHero& hero);
    void RefreshStarAttr(CHero& hero);
    void RefreshStar(CHero& hero);
    void OnUpgradeStar(bool bPressYes);
    void Button_HeroUpgradeOKOnButtonClick();
    void HeroUpgradeCallBack(bool bPressYes);

    // The experience-item cells (the page's drawing does not use them).
    void RefreshLvItem();
    void AddExpItemOnButtonClick(stage::SceneNode* cell);
    void OnUpgradeStar();

    // The share (star experience + pending) / need, in single precision.
    static float UpgradeRatio(std::int32_t nStarExp, std::int64_t nPending, std::int32_t nNeed);

private:
    stage::SceneNode* W(const char* name) const;

    HeroDetailLogic* m_pDetail = nullptr;
    stage::NodeRef m_pCurSelObj;
};

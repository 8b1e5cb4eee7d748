#pragma once
// The formation viewer (screen 73): the player's fighting heroes on nine
// position cells and, opposite, the defending formation of the cart opened
// on the escort map with its owner's name. The cells are read-only; closing
// the viewer brings the cart screen's detail panel back. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroViewShowUI.h"

class HeroViewShowLogic : public Logic, public LogicInstance<HeroViewShowLogic, eUI_HeroViewShow> {
public:
    enum eShowHeroType { eShowType_Cart = 0, eShowType_Max = 1 };
    static constexpr std::int32_t kPositions = 9;

    HeroViewShowLogic() : Logic(eUI_HeroViewShow) {}

    void InitLogic(const std::string& strRootName) override;

    void ShowCartHero(eShowHeroType eType);
    void Refresh_View_MyHero();
    void Refresh_View_DstHero();
    void InitMyHeroPos();
    void InitDstHeroPos();
    stage::SceneNode* GetMyHeroPosObj(std::int32_t nIndex) const;
    stage::SceneNode* GetDstHeroPosObj(std::int32_t nIndex) const;
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const HeroViewShowUI* View() const { return m_HeroViewShowUI.Get(); }
    eShowHeroType ShowType() const { return m_eShowHeroType; }

private:
    // The cells of a side by position 1..9 (slot position - 1).
    using PosMap = std::array<stage::NodeRef, kPositions>;
    void InitHeroPos(PosMap& map, stage::SceneNode* (HeroViewShowLogic::*get)(std::int32_t) const);
    // The cells of a side without a mark are set empty.
    void EmptyUnmarked(PosMap& map);

    stage::ComponentRef<HeroViewShowUI> m_HeroViewShowUI;
    PosMap m_mapMyHeroPosObj;
    PosMap m_mapDstHeroPosObj;
    std::array<bool, kPositions> m_vHasHero{};
    eShowHeroType m_eShowHeroType = eShowType_Max;
};

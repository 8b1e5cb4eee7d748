#pragma once
// The hero search screen. In search mode the player lays out a bait (an
// event food, optionally a wine and two event items) with the material
// picker, sees what the tables promise of it, and sends it (request 222);
// the server picks the event and the screen closes on its reply. In explore
// mode the screen dispatches the player to an exploration map. Both modes
// show the battle formation in nine model cells. The client draws no random
// numbers here: everything that a bait yields is the server's.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroSearchUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class CCharItem;

class HeroSearchLogic : public Logic, public LogicInstance<HeroSearchLogic, eUI_HeroSearch> {
public:
    static constexpr std::int32_t kPositions = 9;
    // Colours of the preview: a line with content, a hint.
    static constexpr std::int32_t kContentColour = 15;
    static constexpr std::int32_t kHintColour = 58;

    HeroSearchLogic() : Logic(eUI_HeroSearch) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    // While shown, the start buttons are enabled exactly when the request
    // lock is free.
    void UpdateUI(float fTime, float fDTime) override;

    HeroSearchUI* GetUI() const { return m_HeroSearchUI.Get(); }

    void Refresh(bool bReset);
    void RefreshFormation(bool bReset);
    void RefreshBait();
    void RefreshPreview();
    void RefreshExplore(bool bReset);

    // ---- search mode
    void StartSearch();
    void ReqSearchCallBack(bool bPressYes);
    void SetCurSelSearchType(std::int32_t eType);
    void StartSelectMatID();
    void StartRemoveMatID();
    void ShowSelMatVisable(bool bShow);
    // A station flight to the event map when the player is elsewhere.
    void CheckFlyToSearchMap();

    // ---- explore mode
    void StartSearchExporeMap();
    void UseItemFlyToMapCallBack(bool bPressYes);

    void UpdateBtn();
    void UpdateExpBtn();

    // ---- widget handlers
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_MapOnButtonClick(stage::SceneNode* obj);
    void Button_HelpOnButtonClick(stage::SceneNode* obj);
    void Button_ChangPosOnButtonClick(stage::SceneNode* obj);
    void RewardItemOnButtonClick(stage::SceneNode* obj);

    // ---- read by tests
    const std::shared_ptr<CHero>& BattleHero(std::int32_t nPos) const {
        return m_vBattleHero[static_cast<std::size_t>(nPos - 1)];
    }
    stage::SceneNode* HeroPosObj(std::int32_t nPos) const;
    const std::vector<stage::NodeRef>& RewardCells() const { return m_lstRewardObj; }
    const std::vector<std::int64_t>& PendingSearch() const { return m_lstSearchItem; }

private:
    // The bag item of a bait slot, or null.
    static const CCharItem* SlotItem(std::int32_t eSlot);
    void BuildPositions();
    static void SetButtonEnabled(stage::PushButton* button, bool bEnable);

    stage::ComponentRef<HeroSearchUI> m_HeroSearchUI;
    stage::OrderedMap<std::int64_t, stage::NodeRef> m_mapHeroPosObj;
    std::array<std::shared_ptr<CHero>, kPositions> m_vBattleHero;
    std::vector<stage::NodeRef> m_lstRewardObj;
    std::vector<std::int64_t> m_lstSearchItem;
};

#pragma once
// The NPC ask screen: an NPC's portrait, name and typed greeting, a price
// line, the sect-points panel and the offers (takeable quests, the current
// search event's offers, then the NPC's operations, or an operation's own
// sub-operations on its page). A picked offer goes to the NPC manager. The
// screen also plays the dice gamble: the dice roll until both the rolling
// animation has ended and the server's outcome has arrived, whichever comes
// last, then show faces whose total fits the outcome. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Records/CNpcEventInfo.h"
#include "TervaloUtil/Screens/NpcAskUI.h"

class CBuildPair;
class CNpc;
class CNpcOperatePair;
class CNpcPair;
class HeroAnim;

class NpcAskLogic : public Logic, public LogicInstance<NpcAskLogic, eUI_NpcAsk> {
public:
    static constexpr int kRedrawRow = 25;

    NpcAskLogic() : Logic(eUI_NpcAsk) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void ShowInfo(std::int32_t nNpcID, std::shared_ptr<CNpc> pSelNpc);
    void ShowInfo(const CNpcOperatePair& pair, std::int32_t nNpcID, std::int32_t nDefineTaskID, std::int32_t nValue,
                  bool bIsSliver, bool bShowSectsPoint);
    void ShowBuildInfo(std::int32_t nBuildID);
    void Refresh();
    void StartSearch() { SetVisible(false); }
    void TrySlider(const CNpcOperatePair& pPair);

    void StartDuBoAnim(std::int32_t nNpcOpeID, bool bBig);
    void SetFinishDuBo(bool bSucc, bool bBig);
    void DuBoAnimCallBack();
    void OnNpcAsk_End() { m_bTalkEnd = true; }
    void ShowDuBoAnim(bool bShow);
    // The three faces of a total drawn for the outcome, each 1 to 6.
    static std::array<std::int32_t, 3> DrawDice(bool bSucc, bool bBig);
    // The faces of a given total (3 to 18).
    static std::array<std::int32_t, 3> SplitTotal(std::int32_t nTotal);

    stage::SceneNode* GetNpcOperationObj(std::int32_t nNpcOpeID) const;
    const std::shared_ptr<const CNpcPair>& CurNpc() const { return _pCurNpc; }
    void CurNpc(std::shared_ptr<const CNpcPair> npc) { _pCurNpc = std::move(npc); }

    // Developer hooks: only with the developer tools on.
    void TestDuBoAnim(bool bSucc, bool bBig);
    void TestDuBoRand();

    void Button_NextOnButtonClick(stage::SceneNode* obj);
    void Sprite_NpcAckBgOnButtonClick(stage::SceneNode* obj);
    void AskInfoOnButtonClick(stage::SceneNode* obj);

    NpcAskUI* GetNpcAskUI() const { return m_NpcAskUI.Get(); }
    const std::vector<CNpcEventInfo>& Offers() const { return m_lstEvent; }
    const std::vector<stage::NodeRef>& Buttons() const { return m_lstObj; }
    bool IsTalkEnd() const { return m_bTalkEnd; }
    bool IsPlayDuBoAnim() const { return m_bPlayDuBoAnim; }
    bool IsFinishAnim() const { return m_bIsFinishAnim; }
    // The faces shown last by the result.
    const std::array<std::int32_t, 3>& Faces() const { return m_vecFaces; }

private:
    void InitData();
    void RefreshNpcInfo();
    void RefreshOperate();
    void ShowSectsPoint(bool bShow);
    void ClearDuBo();
    void SetDuBoNumVisable(bool bStill);
    void PlayFinishDuBoAnim(bool bSucc, bool bBig);
    void PlayRolling();
    void CloseAsk();

    stage::ComponentRef<NpcAskUI> m_NpcAskUI;
    std::shared_ptr<const CNpcPair> _pCurNpc;
    std::vector<stage::NodeRef> m_lstObj;
    std::vector<CNpcEventInfo> m_lstEvent;
    std::int32_t m_nDefineTaskID = 0;
    // The greeting set last (the label shows the typed part of it).
    std::string m_strGreeting;
    std::int32_t m_nNeedSliver = 0;
    bool m_bTalkEnd = false;
    bool m_bSliver = false;
    bool m_bShowSectsPoint = false;
    std::shared_ptr<CNpc> m_pSelNpc;
    std::int32_t m_nNpcOpeID = 0;
    bool m_bBig = false;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
    bool m_bPlayDuBoAnim = false;
    bool m_bDuBoSucc = false;
    bool m_bDuBoBig = false;
    bool m_bIsFinishAnim = false;
    std::shared_ptr<const CBuildPair> m_pBuildPair;
    std::array<std::int32_t, 3> m_vecFaces{6, 6, 6};
};

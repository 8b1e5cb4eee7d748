#pragma once
// The battle result screen: the end of every fight. On a victory it asks
// the server for the result (or uploads the fight for verification), shows
// the heroes' experience and the booty, and changes back to the map the
// fight started from; on a defeat it sends the player back to town with
// the relive for silver or by advert. It keeps the booty (experience,
// training points, items and equipment) for the reward grid and for the
// floating tips shown back in town, and removes the fought map point from
// the player's map data. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Records/CDoneBattleHeroLevelUp.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/DoneBattleUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class HeroAnim;
class MSG_S_C_AckBattleResult;
class Msg_S_C_AckFightResult;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
class ValueSlider;
}  // namespace stage

enum eDoneBattleType : std::int32_t {
    eDoneBattleType_Succed = 0,
    eDoneBattleType_Failure = 1,
    eDoneBattleType_Max = 2,
};

class DoneBattleLogic : public Logic, public LogicInstance<DoneBattleLogic, eUI_DoneBattle> {
public:
    static constexpr std::int32_t kHeroCells = 5;
    static constexpr float kWaitResultSeconds = 10.0f;
    static constexpr std::int32_t kLiLianItemID = 3;
    static constexpr std::int32_t kNullItemID = 0xFFFF;
    // Colours of the colour table.
    static constexpr std::int32_t kColourShort = 16;
    static constexpr std::int32_t kColourEnough = 1;
    static constexpr std::int32_t kHeroNameColourBase = 18;
    static constexpr const char* kCloseDoneBattle = HeroAnim::kCloseDoneBattle;

    DoneBattleLogic();

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;
    DoneBattleUI* GetUI() const { return m_DoneBattleUI.Get(); }

    // ---- the flow
    std::int32_t DoneBattleType() const { return m_eDoneBattleType; }
    void DoneBattleType(std::int32_t value);
    // Registers the result replies (1050, 1237); they arrive whether or not
    // the screen was made, and free the request lock either way.
    static void InstallReplies();
    // The monster outbreak ends: the
    // outbreak flag drops and the main role's outbreak count and start are
    // cleared.
    static void EndStartBoom();
    static bool AckBattleResult(MSG_S_C_AckBattleResult& msg);
    static bool AckServerFightResult(Msg_S_C_AckFightResult& msg);
    void OnDoneBattle();
    void UpdateDoneBattleVisable();
    void ReqResult(bool bServer);
    void RefeashDoneBattleInfo(bool bDoneBattleSuc);
    void InitBattleReliveInfo();
    void Button_DoneBattleOnButtonClick(stage::SceneNode* obj);
    void Button_DoneBattleFailureOnButtonClick(stage::SceneNode* obj);
    void Button_DiamondReliveOnButtonClick(stage::SceneNode* obj);
    void Button_AdvertiseOnButtonClick(stage::SceneNode* obj);
    void Button_ItemReliveOnButtonClick(stage::SceneNode*) {}
    void RewardItemOnButtonClick(stage::SceneNode*) {}
    void CloseDoneBattle();
    void DoneFight();
    void ChangeMap(bool bReturnMainCity);
    void ReturnMainCtiy();
    void ClearOtherData();
    void ShowHeroAnim();
    void InitHeroAnim();
    void ClearMessageTips();
    stage::SceneNode* GetBattleHeroInfo(std::int32_t nIndex) const;
    stage::ValueSlider* GetSliderHeroInfo(std::int32_t nIndex) const;
    stage::TextLabel* GetHeroExpInfo(std::int32_t nIndex) const;
    stage::ImageSprite* GetHeroLvlUpBg(std::int32_t nIndex) const;
    void InitBattleHeroInfo();

    bool PlayEndCut = true;
    std::int32_t ShowCurLayer() const { return m_nShowCurLayer; }
    void ShowCurLayer(std::int32_t n) { m_nShowCurLayer = n; }

    // The result wait: the fighters and the pushed updates read it.
    bool m_bWaitServerResult = false;
    bool m_bNeedDone = false;
    // Starts the wait with its timer at 0, or stops it (-1).
    void WaitServerResult(bool bWait);
    bool m_bWaitFailAnim = false;
    bool m_bBoomFight = false;
    float m_fDelayedShowEndFight = -1.0f;
    float m_fWaitResultTime = -1.0f;
    std::int32_t m_nElementPointID = 0;
    std::uint64_t m_lElementOnlyID = 0;

    // ---- the booty
    void AddDropItem(std::int32_t nItemID, std::int32_t nItemCount);
    void AddDropItemTips(std::int32_t nItemID, std::int32_t nItemCount);
    std::int32_t GetDropItemTipsCount(std::int32_t nItemID) const;
    void ClearDropItemTips() { m_dicDorpItemTips.Clear(); }
    void AddDropEquip(std::int64_t lOnlyID) { m_lstDropEquip.push_back(lOnlyID); }
    void ClearDropEquip() { m_lstDropEquip.clear(); }
    void ClearDropItem() { m_dicDorpItem.Clear(); }
    void ClearAddHeroExp() { m_dicAddHeroExp.Clear(); }
    void ClearDrop();
    void CheckArenaReward();
    void AddBattleResult(const MSG_S_C_AckBattleResult* msg);
    void AddServerFightResult(const std::vector<std::optional<CDoneBattleHeroLevelUp>>* sBattleHeroExp,
                              const std::vector<std::int32_t>* nMaterial, const std::vector<std::int64_t>& nDropItemID);
    void AddArenaResult(const std::vector<std::int32_t>& nMaterial, const std::vector<std::int64_t>& nDropItemID);
    void RandRewardItem(bool bRandMaterial = true, bool bRandEquip = true);
    const stage::OrderedMap<std::int32_t, std::int32_t>& GetRewardItem();
    void RefeashRewardItemInfo();
    void RefeashItem();
    void RefeashLostItemInfo();
    void ClearAll();
    void Button_RewarditemOnButtonClick(stage::SceneNode* cell);
    void ShowDropTips();
    // Back on an exploration map, the talk of the map point whose monster
    // the result removed; the removed point is read once whatever follows.
    void ShowLeaveTalk(std::int32_t nCurMapID);
    void DelMonsterMapPoint(std::int32_t nElementPointID);
    std::shared_ptr<CHero> CerateRewardHero();
    void AddRewardToSpoilPack() {}
    std::int32_t GetDropEquipCount() const { return m_DoneBattleEquipCount; }

    const stage::OrderedMap<std::int64_t, CDoneBattleHeroLevelUp>& AddHeroExp() const { return m_dicAddHeroExp; }
    const stage::OrderedMap<std::int32_t, std::int32_t>& DropItems() const { return m_dicDorpItem; }
    const std::vector<std::int64_t>& DropEquips() const { return m_lstDropEquip; }
    const stage::OrderedMap<std::int32_t, stage::NodeRef>& RewardCells() const { return m_mapRewardItemInfo; }

    std::int32_t m_nGetLiLian = 0;
    std::int32_t m_nDelMapPointID = 0;
    std::int32_t m_TestFieldRewardHero = 0;
    std::shared_ptr<CHero> m_pRewardHero;

private:
    void ShowPanels(bool bWin);
    void TieSpoilViewport();
    void ReadMaterials(const std::vector<std::int32_t>& nMaterial);
    void AddMaterial(std::int32_t nSlot, std::int32_t nCount);
    // A bag item won: equipment to the list, any other item once by its id;
    // false when the id is no bag item with a row.
    bool AddBagDrop(std::int64_t lOnlyID);
    void AddHeroExpRecords(const std::vector<std::optional<CDoneBattleHeroLevelUp>>& list);
    void AddDroppedIDs(const std::vector<std::int64_t>& nDropItemID);
    void BeginResult();
    void FinishBooty();
    stage::SceneNode* RewardCell(std::int32_t nPos, stage::SceneNode* grid, stage::SceneNode* tmpl);
    void FillHeroCell(std::int32_t n, const std::shared_ptr<CHero>& hero);
    // The roster's look of a hero cell (null: no hero); a cell whose document
    // carries no roster cell controller gets one.
    static void FillRosterCell(stage::SceneNode* cell, const std::shared_ptr<CHero>& hero);

    stage::ComponentRef<DoneBattleUI> m_DoneBattleUI;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
    std::int32_t m_eDoneBattleType = eDoneBattleType_Max;
    std::int32_t m_nShowCurLayer = 0;
    std::int32_t m_DoneBattleEquipCount = 0;
    stage::OrderedMap<std::int64_t, CDoneBattleHeroLevelUp> m_dicAddHeroExp;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicDorpItem;
    std::vector<std::int64_t> m_lstDropEquip;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicDorpItemTips;
    stage::OrderedMap<std::int32_t, std::int32_t> m_mapRewardItemCount;
    stage::OrderedMap<std::int32_t, stage::NodeRef> m_mapRewardItemInfo;
};

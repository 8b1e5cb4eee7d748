#pragma once
// What the main town HUD asks of the other parts of the game:
// the roster's main hero, the carts, the tournament, the NPC
// dialogue, the wine house's heroes, the quests and tasks, and the feature
// screens whose data decide a button, a red dot or what a click opens. The
// base answers as a game without those parts, but for what the built game
// already does: the screen switch goes to the logic hub, the cart and
// return requests are sent and the selected world map is stored. The game
// installs its answers with HostSlot<GameMainLogicHost>::Set; tests a
// recording double.

#include <cstdint>
#include <optional>
#include <string>

#include "TervaloUtil/Screens/eAllUIs.h"

class CQuestInfo;
class CTaskInfo;
namespace stage {
class SceneNode;
}

class GameMainLogicHost {
public:
    // The roster's main hero as the portrait reads it.
    struct MainHero {
        std::int32_t nHeroID = 0;
        std::int32_t nLevel = 0;
        std::int32_t nQuality = 0;
        std::int64_t lExp = 0;
    };
    // LevelRewardData.GetLevelGiftInfo: m_nID 0 when no gift is offered.
    struct LevelGift {
        std::int32_t nID = 0;
        std::string strIcon;
    };

    virtual ~GameMainLogicHost() = default;

    // ---- screens
    // AllUIDefines.ChangeTo on the logic hub's registry; false without it.
    virtual bool ChangeTo(eAllUIs from, eAllUIs to);
    // GameHeroMgr.GetMainHero with its level, quality and experience.
    virtual std::optional<MainHero> GetMainHero() { return std::nullopt; }

    // ---- carts and tournament
    // CartData.IsNeedShowCart and clearing it.
    virtual bool IsNeedShowCart();
    virtual void ClearNeedShowCart();
    // CartNet.ReqCartData: request 314 with the refresh flag.
    virtual void ReqCartData(bool bRefresh);
    virtual bool IsNeedShowTourn() { return false; }
    virtual void ClearNeedShowTourn() {}
    virtual void TournFightCall() {}

    // ---- the NPC dialogue and ask screens
    // NpcChatDialogLogic.m_bShowEnd: the dialogue finished showing.
    virtual bool IsNpcChatShowEnd() { return true; }
    // NpcChatDialogLogic.ShowTask(nNpcID, true, 0, 0).
    virtual void ShowNpcTask(std::int32_t /*nNpcID*/) {}
    // NpcAskLogic.ShowBuildInfo: the bound NPC's building dialogue.
    virtual void ShowBuildInfo(std::int32_t /*nBuildID*/) {}

    // ---- the wine house's heroes
    // GameHeroMgr.GetShopHeroByIndex: the hero offered in a slot.
    struct ShopHero {
        std::int32_t nHeroID = 0;
        std::int64_t lOnlyID = 0;
        std::int32_t nQuality = 0;
    };
    virtual std::optional<ShopHero> GetShopHeroByIndex(std::int32_t /*nSlot*/) { return std::nullopt; }

    // ---- the screens the town's buildings open
    // LiveSkillExLogic.SetCurLiveSkillType, which switches to the screen.
    virtual void SetCurLiveSkillType(std::int32_t /*eType*/) {}
    // EquipLogic.ShowEquip.
    virtual void ShowEquip(std::int32_t /*eType*/) {}
    // LiveSkillLogic.ShowGrowList.
    virtual void ShowGrowList(std::int32_t /*nFrom*/, std::int32_t /*nTo*/, stage::SceneNode* /*field*/) {}
    // HeroCommonLogic.ShowWineHouse: the hero of a wine-house slot.
    virtual void ShowWineHouseHero(std::int32_t /*nSlot*/) {}
    // TenConSkillLogic.CurShowType.
    virtual void SetTenConShowType(std::int32_t /*eShowType*/) {}

    // ---- quests and tasks
    virtual void UpdateQuestTime() {}
    virtual const CTaskInfo* GetMainTask() { return nullptr; }
    // TaskItemCtrl on a tracker entry: added when missing, then
    // UpdateItemInfo(task, true).
    virtual void FillTaskEntry(stage::SceneNode& /*entry*/, const CTaskInfo& /*task*/) {}
    // QuestInfoCtrl.UpdateTime when the entry carries one.
    virtual void UpdateQuestEntryTime(stage::SceneNode& /*entry*/, const CQuestInfo& /*quest*/,
                                      const std::string& /*strTime*/) {}

    // ---- level gift, fund, cards, codex
    virtual LevelGift GetLevelGiftInfo() { return {}; }
    // Already "hh:mm:ss", or empty.
    virtual std::string GetLevelRewardTime() { return {}; }
    virtual void ShowLevelReward() {}
    virtual bool IsShowFund() { return false; }
    virtual bool FundCheckAlert() { return false; }
    // CardLogic.ShowCard(n): shown only when the card row exists.
    virtual void ShowCard(std::int32_t /*nCard*/) {}
    // TuJianData.ShowTuJian, and its red-dot test over every kind.
    virtual void ShowTuJian();
    virtual bool TuJianHasReward();

    // ---- heroes and the formation
    virtual void SetHeroDetailPage(std::int32_t /*eShowType*/) {}
    virtual void ClearSelHero() {}
    virtual void CloseHeroDetail() {}
    // HeroBattleData.SetCurOpenType(eType_None): the formation screen.
    virtual void OpenFormation();
    // BigMapData.CurSelWorldMapID.
    virtual void SetCurSelWorldMapID(std::int32_t nMapID);
    // HeroBattleLogic.TryBattle.
    virtual void TryBattle();
    virtual void SetShopType(std::int32_t /*eShelfType*/) {}
    // The exploration HUD's request 53.
    virtual void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds);

    // ---- red dots of other screens
    virtual bool IsHaveFinishTask() { return false; }
    virtual bool IsHaveFinishAchieve() { return false; }
    virtual bool IsHaveOpeHero() { return false; }
    virtual bool IsHaveOpeSkill() { return false; }
    virtual bool IsHaveFightHero() { return false; }
    virtual bool TenConSkillHasAlert() { return false; }
    virtual bool IsHaveLvUpSecret() { return false; }
    virtual bool HasFreeDig() { return false; }
};

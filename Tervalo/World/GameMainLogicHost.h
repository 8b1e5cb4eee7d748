#pragma once
// What the main town HUD still asks of the other parts of the game: the NPC
// dialogue and ask screens, the tavern seat's hero panel, the tracker's main
// task and the red dots. The base answers as a game without those parts, but
// for the codex's red dot. The game installs its answers with
// HostSlot<GameMainLogicHost>::Set; tests a recording double.

#include <cstdint>
#include <string>

class CQuestInfo;
class CTaskInfo;
namespace stage {
class SceneNode;
}

class GameMainLogicHost {
public:
    virtual ~GameMainLogicHost() = default;

    // ---- the NPC dialogue and ask screens
    // NpcChatDialogLogic.ShowTask(nNpcID, true, 0, 0).
    virtual void ShowNpcTask(std::int32_t /*nNpcID*/) {}
    // NpcAskLogic.ShowBuildInfo: the bound NPC's building dialogue.
    virtual void ShowBuildInfo(std::int32_t /*nBuildID*/) {}

    // ---- the screens the town's buildings open
    // HeroCommonLogic.ShowWineHouse: the hero of a wine-house slot.
    virtual void ShowWineHouseHero(std::int32_t /*nSlot*/) {}

    // ---- quests and tasks
    virtual const CTaskInfo* GetMainTask() { return nullptr; }
    // TaskItemCtrl on a tracker entry: added when missing, then
    // UpdateItemInfo(task, true).
    virtual void FillTaskEntry(stage::SceneNode& /*entry*/, const CTaskInfo& /*task*/) {}
    // QuestInfoCtrl.UpdateTime when the entry carries one.
    virtual void UpdateQuestEntryTime(stage::SceneNode& /*entry*/, const CQuestInfo& /*quest*/,
                                      const std::string& /*strTime*/) {}

    // ---- level gift, fund, cards, codex
    virtual bool IsShowFund() { return false; }
    virtual bool FundCheckAlert() { return false; }
    // TuJianData's red-dot test over every kind.
    virtual bool TuJianHasReward();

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

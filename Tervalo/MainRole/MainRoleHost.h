#pragma once
// What the main role and the features still ask of the rest of the game

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"


class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;

    // ---- task counters
    // GameTaskCountMgr.GetTaskCount.
    virtual std::int32_t GetTaskCount(std::int32_t /*taskId*/) { return 0; }


    // ---- the fight verification
    // FightVerifyMgr.NeedFightVersify: every fight but cart and tournament
    // fights is verified by the client. The base asks the manager.
    virtual bool NeedFightVersify();

    // ---- the message box, the roster's update and the quest counters
    // MessageBoxLogic.ShowConfirm.
    virtual void ShowMessageBox(const std::string& strTitle, const std::string& strText, bool bNoClick);
    // GameHeroMgr.UpdateAll.
    virtual void UpdateAllHeroes() {}
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuest*/) { return 0; }

};

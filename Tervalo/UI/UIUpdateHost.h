#pragma once
// What the screen updater and the money bar ask of other parts of the game:
// the main role's money, first-game mark and save file, the
// number abbreviation, the minors' check, and the hero timers and plot
// selection of feature screens. The game installs its own answers
// (UIUpdate::SetHost); tests install a recording double. This base stands
// in until then: the main role is the one the state machine's host knows
// (GameMain::Host), it holds no money and never saves, numbers are
// abbreviated with the string table's ten-thousand text, and the minors'
// check lets everyone through.

#include <cstdint>
#include <string>

class Logic;

class UIUpdateHost {
public:
    UIUpdateHost() = default;
    virtual ~UIUpdateHost();
    UIUpdateHost(const UIUpdateHost&) = delete;
    UIUpdateHost& operator=(const UIUpdateHost&) = delete;

    // ---- the main role (GameMain.m_GameMainPlayer, a CMainRole)
    virtual bool HasMainRole();
    // CMainRole.GetCharInfo().m_baseinfo.m_bFirstGame.
    virtual bool IsFirstGame() { return false; }
    // CMainRole.SaveDataFile; its outcome belongs to the save file's writer.
    virtual void SaveDataFile() {}
    virtual std::int32_t GetMoney() { return 0; }         // GetMoney(true)
    virtual std::int32_t GetSliver() { return 0; }        // GetSliver(true)
    virtual std::int32_t GetTP() { return 0; }            // GetTP(false)
    virtual std::int32_t GetSecretMoney() { return 0; }   // GetSecretMoney(true)

    // ---- shared helpers
    // LogicCommon.GetAbbrNumber: below 100,000 the number, else the whole
    // ten-thousands followed by string 150 of the string table.
    virtual std::string GetAbbrNumber(std::int32_t nNumber);
    // FCMData.CheckYoung: true (after its warning box) for a minor.
    virtual bool CheckYoung();

    // ---- feature screens and managers
    // LiveSkillLogic.ClearSelGrow on the shown life-skill screen.
    virtual void ClearSelGrow(Logic& /*liveSkill*/) {}
    // HeroDetailLogic.UpdateEarnings on the existing hero detail controller.
    virtual void UpdateEarnings(Logic& /*heroDetail*/) {}
    // GameHeroMgr exists, and its daily study reset check.
    virtual bool HasHeroMgr() { return false; }
    virtual void HeroMgrUpDateTime() {}
};

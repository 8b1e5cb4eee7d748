#pragma once
// What the exploration HUD asks of parts of the game built after it and not
// already asked through the main town HUD's host: the battle result screen
// (its defeat animation, its visibility), the map plots of the NPC dialogue,
// the formation screen opened from the exploration, the hero photo model
// and the advert flow of the settings screen. The base answers as a game
// without those parts: no defeat animation plays, no result screen is shown,
// the formation screen is switched to directly. The game installs its
// answers with HostSlot<MainProbeLogicHost>::Set; tests a recording double.

#include <cstdint>

class MainProbeLogicHost {
public:
    virtual ~MainProbeLogicHost() = default;

    // ---- the battle result screen
    // DoneBattleLogic.m_bWaitFailAnim.
    virtual bool IsWaitFailAnim() { return false; }
    virtual bool IsDoneBattleShown() { return false; }
    virtual void HideDoneBattle() {}

    // ---- story, formation, heroes
    // NpcChatDialogLogic.ShowMapPlot of the map's first task.
    virtual void ShowMapPlot(std::int32_t /*nTaskID*/) {}
    // HeroBattleData.SetCurOpenType(eType_FromProbe), which switches from the
    // exploration HUD to the formation screen.
    virtual void OpenFormationFromProbe();
    // The hero photo model's angle back to its start.
    virtual void ResetHeroPhotoAngle() {}

    // ---- adverts
    // The advert flow's kind, then SystemSettingLogic.Button_AdvertiseOnButtonClick.
    virtual void StartAdvert(std::int32_t /*nKind*/) {}
    // SAdsBuffData's name and description; empty without the settings.
    virtual void ShowAdsBuffInfo() {}
};

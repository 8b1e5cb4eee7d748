#pragma once
// The game's command target of the story clips: the clip's creatures are
// story-scene actors of GameSceneItemMgr under the clip's ids, its effects
// those of the world effect manager.

#include "Tervalo/Story/SceneAnimCmd.h"

class SceneAnimationLogicInterface : public SceneAnimCmdLogic {
public:
    void CreateCreature(std::uint64_t uID, std::uint32_t uBaseID, std::int32_t type, const stage::Vector3& vPosition,
                        const stage::Rotation& q, std::uint32_t uSpeed, bool bHide) override;
    void CreatePlayerSelf(std::uint64_t, const stage::Vector2&, const stage::Rotation&, bool) override {}
    void DestoryCreature(std::uint64_t uID) override;
    void PlayAnimation(std::uint64_t uID, const std::string& strAnimationName, std::int32_t nPlayCnt,
                       std::int32_t nEffectID) override;
    void MoveTo(std::uint64_t uID, const stage::Vector2& vPos) override;
    std::uint32_t CreateBindEffect(std::uint64_t uID, std::int32_t nEffectID) override;
    std::uint32_t CreateSceneEffect(std::int32_t nEffect, const stage::Vector3& vPos) override;
    void StartTalk(std::int32_t) override {}
    void SetUISystemVisible(bool bVisible, Logic* logicUI) override;
    void DestoryEffect(std::uint32_t nEffect) override;
    void EndTalk() override;
    void StopAnimation(std::uint64_t uCreatureID) override;
    void ShowNamePlate(std::int32_t uID) override;
    void HideNamePlate() override;
    void SceneFadeInout(float) override {}
    void CreateSound(const std::string&) override {}

    // The story row whose name plate is up; 0 for none.
    std::int32_t m_nNamePlate_TalkID = 0;
};

#pragma once
// A trigger zone that starts a cut scene once per player, chosen by the main
// role's sex, and wires the playing cut scene's jump button, which moves the
// timeline to its next jump point and completes the text being typed. The
// cut scene's objects are found by the tag "CutScene". Settings:
// "m_strMaleCutPlay", "m_strFemaleCutPlay", "m_lstCutNextTime" (objects
// with "nIndex" and "m_fNextTime").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class SequencePlayer;
}

// What the zone asks of the game; tests install a recording double.
class TLColliderHost {
public:
    virtual ~TLColliderHost() = default;
    virtual bool HasMainRole();
    virtual std::int32_t MainRoleSex();
    // The player's played cut scenes; null without a main role.
    virtual std::vector<std::string>* PlayedCutScenes();
    virtual std::int32_t GuideQuestState();
    virtual void LoadCut(const std::string& name);
    virtual bool IsCutPlaying(const std::string& name);
    virtual bool IsCutLoaded(const std::string& name);
    virtual bool IsNeedCheckBtnPos();
    virtual void PlayPressSound();

    static TLColliderHost& Get();
    static void Set(std::shared_ptr<TLColliderHost> host);
};

class TLCollider : public stage::CopyableComponent<TLCollider> {
public:
    struct CJumpInfo {
        std::int32_t nIndex = -1;
        double m_fNextTime = 0.0;
    };

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnEnabled() override { SetFrameWork(true); }
    void OnFrame() override;

    std::string GetCutPlayName(std::int32_t nSex) const;
    std::optional<CJumpInfo> GetNextTime(double fCurTime) const;
    static stage::SceneNode* GetCurShowLabel(std::int32_t nIndex);
    void Button_JumpBtnOnButtonClick(stage::SceneNode* obj);
    void Button_JumpBtnOnBtnPress(stage::SceneNode* obj, bool bIsPressDown);
    void RegisterButtonOnButtonClick(stage::SceneNode* obj);
    void OnWriterEnd() {}

    std::string m_strMaleCutPlay;
    std::string m_strFemaleCutPlay;
    std::vector<CJumpInfo> m_lstCutNextTime;
    bool m_bIsRegisterBtn = false;
    stage::ComponentRef<stage::SequencePlayer> m_playDire;
    stage::NodeRef m_Button_JumpBtn;

private:
    // The playing cut scene's name for the main role, or null when the
    // zone, the role or the player's cut scene does not hold.
    const std::string* PlayingCutName();
    // The frame hook waits for a cut scene of this zone to play, and one
    // plays only after a zone loaded it: while neither of its cut scenes is
    // loaded the zone leaves the frame pass, and a zone's load (or the zone
    // coming live) brings it back.
    void RestUnlessCutLoaded();
};

#pragma once
// The commands of a scripted scene animation (a story clip). A clip runs its
// commands in index order; skipping the whole clip calls every command's
// Skip, which takes back what Run made. A command never touches the world:
// it asks the one command target held in SceneAnimCmdLogic::m_singleton.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Stage/anim/ClipData.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"

class Logic;
namespace stage {
class SettingsReader;
}

enum class eSceneAnimCmd : std::int32_t {
    SAC_NULL = 0,
    SAC_MoveCamera = 1,
    SAC_CreateCreature = 2,
    SAC_CreateCPlayer = 3,
    SAC_DestoryCreature = 4,
    SAC_PlayAnimation = 5,
    SAC_CreateBindEffect = 6,
    SAC_DestoryBindEffect = 7,
    SAC_CreateSceneEffect = 8,
    SAC_DestorySceneEffect = 9,
    SAC_CreatureMove = 10,
    SAC_CreatureTalk = 11,
    SAC_SceneFadeInout = 12,
    SAC_CreateSound = 13,
};

// The command target. Every operation is empty here; the game installs its
// SceneAnimationLogicInterface, tests a recording double.
class SceneAnimCmdLogic {
public:
    virtual ~SceneAnimCmdLogic() = default;

    /*  1 */ virtual void CreateCreature(std::uint64_t /*uID*/, std::uint32_t /*uBaseID*/, std::int32_t /*type*/,
                                         const stage::Vector3& /*vPosition*/, const stage::Rotation& /*q*/,
                                         std::uint32_t /*uSpeed*/, bool /*bHide*/) {}
    /*  2 */ virtual void CreatePlayerSelf(std::uint64_t /*uID*/, const stage::Vector2& /*vPos*/,
                                           const stage::Rotation& /*vQ*/, bool /*bHide*/) {}
    /*  3 */ virtual void DestoryCreature(std::uint64_t /*uID*/) {}
    /*  4 */ virtual void PlayAnimation(std::uint64_t /*uID*/, const std::string& /*strAnimationName*/,
                                        std::int32_t /*nPlayCnt*/, std::int32_t /*nEffectID*/) {}
    /*  5 */ virtual void MoveTo(std::uint64_t /*uID*/, const stage::Vector2& /*vPos*/) {}
    // The handle of the effect made, 0 for none.
    /*  6 */ virtual std::uint32_t CreateBindEffect(std::uint64_t /*uID*/, std::int32_t /*nEffectID*/) { return 0; }
    /*  7 */ virtual std::uint32_t CreateSceneEffect(std::int32_t /*nEffect*/, const stage::Vector3& /*vPos*/) {
        return 0;
    }
    /*  8 */ virtual void StartTalk(std::int32_t /*nTalkID*/) {}
    /*  9 */ virtual void SetUISystemVisible(bool /*bVisible*/, Logic* /*logicUI*/) {}
    /* 10 */ virtual void DestoryEffect(std::uint32_t /*nEffect*/) {}
    /* 11 */ virtual void EndTalk() {}
    /* 12 */ virtual void StopAnimation(std::uint64_t /*uCreatureID*/) {}
    /* 13 */ virtual void ShowNamePlate(std::int32_t /*uID*/) {}
    /* 14 */ virtual void HideNamePlate() {}
    /* 15 */ virtual void SceneFadeInout(float /*fSpeed*/) {}
    /* 16 */ virtual void CreateSound(const std::string& /*strSound*/) {}

    // Never null: an empty target until one is installed.
    static std::shared_ptr<SceneAnimCmdLogic> m_singleton;
    static SceneAnimCmdLogic& Target();
    // Tests only: the empty target again.
    static void ResetStatics();
};

class SceneAnimCmd {
public:
    virtual ~SceneAnimCmd() = default;
    virtual void Run() {}
    virtual void Skip() {}
    // A fresh copy of the authored command, for one playing of its clip.
    virtual std::shared_ptr<SceneAnimCmd> Clone() const { return std::make_shared<SceneAnimCmd>(*this); }
    // The class's own authored fields; missing ones keep their defaults.
    virtual void ReadFields(const stage::SettingsReader& /*s*/) {}

    float getTime() const { return m_intervalTime; }
    eSceneAnimCmd getCmdType() const { return m_eCmdType; }
    std::int32_t getIndex() const { return m_index; }

    std::string m_name;
    float m_intervalTime = 0.0f;
    std::int32_t m_index = 0;
    bool m_isLink = false;
    bool m_showplate = false;
    bool m_showTalk = false;
    eSceneAnimCmd m_eCmdType = eSceneAnimCmd::SAC_NULL;

protected:
    static SceneAnimCmdLogic& Target() { return SceneAnimCmdLogic::Target(); }
};

template <class Derived>
class SceneAnimCmdOf : public SceneAnimCmd {
public:
    std::shared_ptr<SceneAnimCmd> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// The camera clip of a story scene. Run takes the main camera from its
// controller (lock mode, then disabled) and plays the authored clip on the
// clip player of the camera's object; Skip disables that player and gives
// the camera back to its controller. Without a clip player on the camera
// the command leaves the camera to its controller (logged), so that no
// skip is needed to get it back.
class SceneAnimCmd_MoveCamera : public SceneAnimCmdOf<SceneAnimCmd_MoveCamera> {
public:
    SceneAnimCmd_MoveCamera() { m_eCmdType = eSceneAnimCmd::SAC_MoveCamera; }
    // "clip": one clip of the clip-data form (name, length, loop, events).
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::optional<stage::ClipInfo> m_clip;
    // The camera's clip player, held from Run; the controller is given back
    // by Skip even when the player went with its object.
    stage::ComponentRef<stage::ClipPlayer> cameraAnimation;
    bool m_bTookCamera = false;
};

class SceneAnimCmd_CreateCreature : public SceneAnimCmdOf<SceneAnimCmd_CreateCreature> {
public:
    SceneAnimCmd_CreateCreature() { m_eCmdType = eSceneAnimCmd::SAC_CreateCreature; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_strBaseID = 0;
    std::int32_t m_strCretureID = 0;
    std::int32_t type = 0;
    stage::Vector3 m_vDisplayPos{};
    // Euler angles in degrees.
    stage::Vector3 q{};
    std::int32_t uSpeed = 600;
    bool m_bHide = false;
};

class SceneAnimCmd_CreatePlayer : public SceneAnimCmdOf<SceneAnimCmd_CreatePlayer> {
public:
    SceneAnimCmd_CreatePlayer() { m_eCmdType = eSceneAnimCmd::SAC_CreateCPlayer; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_strCretureID = 0;
    stage::Vector2 m_vDisplayPos{};
    stage::Vector3 q{};
    bool m_bHide = false;
};

class SceneAnimCmd_DestoryCreature : public SceneAnimCmdOf<SceneAnimCmd_DestoryCreature> {
public:
    SceneAnimCmd_DestoryCreature() { m_eCmdType = eSceneAnimCmd::SAC_DestoryCreature; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;

    std::int32_t m_strCretureID = 0;
};

class SceneAnimCmd_PlayAnimation : public SceneAnimCmdOf<SceneAnimCmd_PlayAnimation> {
public:
    SceneAnimCmd_PlayAnimation() { m_eCmdType = eSceneAnimCmd::SAC_PlayAnimation; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_strCretureID = 0;
    std::string m_strAnimationName;
    std::int32_t m_nPlayCnt = 1;
    std::int32_t m_nEffectID = -1;
};

// Run keeps the handle of the effect it made; Skip deletes that effect.
class SceneAnimCmd_CreateBindEffect : public SceneAnimCmdOf<SceneAnimCmd_CreateBindEffect> {
public:
    SceneAnimCmd_CreateBindEffect() { m_eCmdType = eSceneAnimCmd::SAC_CreateBindEffect; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_strCretureID = 0;
    std::int32_t m_nEffectID = 0;
    std::uint32_t m_uEffectHandle = 0;
};

// Serves both effect-removing kinds, and does nothing.
class SceneAnimCmd_DestoryEffect : public SceneAnimCmdOf<SceneAnimCmd_DestoryEffect> {
public:
    SceneAnimCmd_DestoryEffect() { m_eCmdType = eSceneAnimCmd::SAC_DestorySceneEffect; }
};

class SceneAnimCmd_CreateSceneEffect : public SceneAnimCmdOf<SceneAnimCmd_CreateSceneEffect> {
public:
    SceneAnimCmd_CreateSceneEffect() { m_eCmdType = eSceneAnimCmd::SAC_CreateSceneEffect; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_nEffectID = 0;
    stage::Vector3 m_vDisplayPos{};
    std::uint32_t m_uEffectHandle = 0;
};

class SceneAnimCmd_CreatureMove : public SceneAnimCmdOf<SceneAnimCmd_CreatureMove> {
public:
    SceneAnimCmd_CreatureMove() { m_eCmdType = eSceneAnimCmd::SAC_CreatureMove; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;

    std::int32_t m_strCretureID = 0;
    stage::Vector2 m_vDestPos{};
};

class SceneAnimCmd_CreatureTalk : public SceneAnimCmdOf<SceneAnimCmd_CreatureTalk> {
public:
    SceneAnimCmd_CreatureTalk() { m_eCmdType = eSceneAnimCmd::SAC_CreatureTalk; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;
    void Skip() override;

    std::int32_t m_strTalkID = 0;
};

class SceneAnimCmd_SceneFadeInout : public SceneAnimCmdOf<SceneAnimCmd_SceneFadeInout> {
public:
    SceneAnimCmd_SceneFadeInout() { m_eCmdType = eSceneAnimCmd::SAC_SceneFadeInout; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;

    float m_fSpeed = 3.0f;
};

class SceneAnimCmd_CreateSound : public SceneAnimCmdOf<SceneAnimCmd_CreateSound> {
public:
    SceneAnimCmd_CreateSound() { m_eCmdType = eSceneAnimCmd::SAC_CreateSound; }
    void ReadFields(const stage::SettingsReader& s) override;
    void Run() override;

    std::string m_strSound;
};

class SceneAnimCmd_RotationCamera : public SceneAnimCmdOf<SceneAnimCmd_RotationCamera> {};

class SceneAnimCmdFactory {
public:
    // A new command of the kind's class; kinds 7 and 9 give the effect
    // remover; any other kind logs "空类型" and gives the base class.
    static std::shared_ptr<SceneAnimCmd> GetClassType(eSceneAnimCmd eCmdType);
};

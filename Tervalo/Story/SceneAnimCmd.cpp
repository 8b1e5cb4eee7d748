/*
 * Carries authored clip commands from their settings to calls on one shared target. The factory
 * makes the class for a kind, ReadFields lays the authored values over the defaults, and Run hands
 * them to the target. Skip takes back what can be undone, using the same creature id or the effect
 * handle that Run kept. Commands hold no pointer to the target but ask for it at each call, so a
 * newly installed target takes effect at once.
 */
#include "Tervalo/Story/SceneAnimCmd.h"

#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

std::shared_ptr<SceneAnimCmdLogic> SceneAnimCmdLogic::m_singleton;

// Makes the empty target on first use, as m_singleton starts out null. Use the reference at once
// and do not keep it: replacing m_singleton can destroy the object behind it.
SceneAnimCmdLogic& SceneAnimCmdLogic::Target() {
    if (!m_singleton) m_singleton = std::make_shared<SceneAnimCmdLogic>();
    return *m_singleton;
}

void SceneAnimCmdLogic::ResetStatics() { m_singleton = std::make_shared<SceneAnimCmdLogic>(); }

void SceneAnimCmd_CreateCreature::Run() {
    // The name plate goes by the base id, while the creature itself is made under m_strCretureID.
    // m_showplate belongs to the base class and is not among the fields read below.
    if (m_showplate) Target().ShowNamePlate(m_strBaseID);
    Target().CreateCreature(static_cast<std::uint64_t>(m_strCretureID), static_cast<std::uint32_t>(m_strBaseID), type,
                            m_vDisplayPos, stage::Rotation::Euler(q), static_cast<std::uint32_t>(uSpeed), m_bHide);
}
// The signed id is widened the same way in Run and Skip, so both name one creature even when it is
// negative: -1 becomes 18446744073709551615 in both.
void SceneAnimCmd_CreateCreature::Skip() { Target().DestoryCreature(static_cast<std::uint64_t>(m_strCretureID)); }

void SceneAnimCmd_CreatePlayer::Run() {
    Target().CreatePlayerSelf(static_cast<std::uint64_t>(m_strCretureID), m_vDisplayPos, stage::Rotation::Euler(q),
                              m_bHide);
}
void SceneAnimCmd_CreatePlayer::Skip() { Target().DestoryCreature(static_cast<std::uint64_t>(m_strCretureID)); }

// Has no Skip of its own, so skipping the clip does not bring the creature back.
void SceneAnimCmd_DestoryCreature::Run() { Target().DestoryCreature(static_cast<std::uint64_t>(m_strCretureID)); }

void SceneAnimCmd_PlayAnimation::Run() {
    Target().PlayAnimation(static_cast<std::uint64_t>(m_strCretureID), m_strAnimationName, m_nPlayCnt, m_nEffectID);
}
void SceneAnimCmd_PlayAnimation::Skip() { Target().StopAnimation(static_cast<std::uint64_t>(m_strCretureID)); }

void SceneAnimCmd_CreateBindEffect::Run() {
    // The handle is the only link to the effect, and 0 means that none was made.
    m_uEffectHandle = Target().CreateBindEffect(static_cast<std::uint64_t>(m_strCretureID), m_nEffectID);
}
void SceneAnimCmd_CreateBindEffect::Skip() {
    // Setting the handle to 0 makes a second Skip harmless. With handle 7, the first call deletes
    // effect 7 and the next one finds 0 and does nothing.
    if (m_uEffectHandle != 0) Target().DestoryEffect(m_uEffectHandle);
    m_uEffectHandle = 0;
}

// Placed at a fixed position instead of on a creature, but the handle follows the same rule as for
// a bound effect.
void SceneAnimCmd_CreateSceneEffect::Run() { m_uEffectHandle = Target().CreateSceneEffect(m_nEffectID, m_vDisplayPos); }
void SceneAnimCmd_CreateSceneEffect::Skip() {
    if (m_uEffectHandle != 0) Target().DestoryEffect(m_uEffectHandle);
    m_uEffectHandle = 0;
}

void SceneAnimCmd_CreatureMove::Run() { Target().MoveTo(static_cast<std::uint64_t>(m_strCretureID), m_vDestPos); }

void SceneAnimCmd_CreatureTalk::Run() { Target().StartTalk(m_strTalkID); }
// EndTalk takes no talk id, so it is called even if this command's Run never came.
void SceneAnimCmd_CreatureTalk::Skip() { Target().EndTalk(); }

void SceneAnimCmd_SceneFadeInout::Run() { Target().SceneFadeInout(m_fSpeed); }

void SceneAnimCmd_CreateSound::Run() { Target().CreateSound(m_strSound); }

// Each read passes the field's present value as the fallback, so a clip without "uSpeed" keeps
// 600. The quoted names are the keys of the authored data: a member can be renamed freely, but a
// changed key would no longer find its value.
void SceneAnimCmd_CreateCreature::ReadFields(const stage::SettingsReader& s) {
    m_strBaseID = s.GetInt("m_strBaseID", m_strBaseID);
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
    type = s.GetInt("type", type);
    m_vDisplayPos = s.GetVector3("m_vDisplayPos", m_vDisplayPos);
    q = s.GetVector3("q", q);
    uSpeed = s.GetInt("uSpeed", uSpeed);
    m_bHide = s.GetBool("m_bHide", m_bHide);
}
void SceneAnimCmd_CreatePlayer::ReadFields(const stage::SettingsReader& s) {
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
    // Two coordinates here, where a created creature has three.
    m_vDisplayPos = s.GetVector2("m_vDisplayPos", m_vDisplayPos);
    q = s.GetVector3("q", q);
    m_bHide = s.GetBool("m_bHide", m_bHide);
}
void SceneAnimCmd_DestoryCreature::ReadFields(const stage::SettingsReader& s) {
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
}
void SceneAnimCmd_PlayAnimation::ReadFields(const stage::SettingsReader& s) {
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
    m_strAnimationName = s.GetString("m_strAnimationName", m_strAnimationName);
    // Without these keys the animation plays with a count of 1 and effect id -1.
    m_nPlayCnt = s.GetInt("m_nPlayCnt", m_nPlayCnt);
    m_nEffectID = s.GetInt("m_nEffectID", m_nEffectID);
}
void SceneAnimCmd_CreateBindEffect::ReadFields(const stage::SettingsReader& s) {
    // m_uEffectHandle is left out on purpose of the authored data: it is set by Run. Clone copies
    // it, so a copy starts with 0 only if its source has not run.
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
    m_nEffectID = s.GetInt("m_nEffectID", m_nEffectID);
}
void SceneAnimCmd_CreateSceneEffect::ReadFields(const stage::SettingsReader& s) {
    m_nEffectID = s.GetInt("m_nEffectID", m_nEffectID);
    m_vDisplayPos = s.GetVector3("m_vDisplayPos", m_vDisplayPos);
}
void SceneAnimCmd_CreatureMove::ReadFields(const stage::SettingsReader& s) {
    m_strCretureID = s.GetInt("m_strCretureID", m_strCretureID);
    m_vDestPos = s.GetVector2("m_vDestPos", m_vDestPos);
}
void SceneAnimCmd_CreatureTalk::ReadFields(const stage::SettingsReader& s) {
    // An integer despite the member's name, and so read with GetInt.
    m_strTalkID = s.GetInt("m_strTalkID", m_strTalkID);
}
void SceneAnimCmd_SceneFadeInout::ReadFields(const stage::SettingsReader& s) { m_fSpeed = s.GetFloat("m_fSpeed", m_fSpeed); }
void SceneAnimCmd_CreateSound::ReadFields(const stage::SettingsReader& s) { m_strSound = s.GetString("m_strSound", m_strSound); }

// Never returns null, so the caller can read fields into the result and run it without a test.
std::shared_ptr<SceneAnimCmd> SceneAnimCmdFactory::GetClassType(eSceneAnimCmd eCmdType) {
    switch (eCmdType) {
        case eSceneAnimCmd::SAC_MoveCamera: return std::make_shared<SceneAnimCmd_MoveCamera>();
        case eSceneAnimCmd::SAC_CreateCreature: return std::make_shared<SceneAnimCmd_CreateCreature>();
        case eSceneAnimCmd::SAC_CreateCPlayer: return std::make_shared<SceneAnimCmd_CreatePlayer>();
        case eSceneAnimCmd::SAC_DestoryCreature: return std::make_shared<SceneAnimCmd_DestoryCreature>();
        case eSceneAnimCmd::SAC_PlayAnimation: return std::make_shared<SceneAnimCmd_PlayAnimation>();
        case eSceneAnimCmd::SAC_CreateBindEffect: return std::make_shared<SceneAnimCmd_CreateBindEffect>();
        // Both kinds share one class, whose constructor sets SAC_DestorySceneEffect. A command
        // asked for as kind 7 therefore reports 9 from getCmdType.
        case eSceneAnimCmd::SAC_DestoryBindEffect:
        case eSceneAnimCmd::SAC_DestorySceneEffect: return std::make_shared<SceneAnimCmd_DestoryEffect>();
        case eSceneAnimCmd::SAC_CreateSceneEffect: return std::make_shared<SceneAnimCmd_CreateSceneEffect>();
        case eSceneAnimCmd::SAC_CreatureMove: return std::make_shared<SceneAnimCmd_CreatureMove>();
        case eSceneAnimCmd::SAC_CreatureTalk: return std::make_shared<SceneAnimCmd_CreatureTalk>();
        case eSceneAnimCmd::SAC_SceneFadeInout: return std::make_shared<SceneAnimCmd_SceneFadeInout>();
        case eSceneAnimCmd::SAC_CreateSound: return std::make_shared<SceneAnimCmd_CreateSound>();
        default: break;
    }
    // SAC_NULL also ends here. The base command has an empty Run and Skip, so an unknown kind
    // keeps its place in the clip and does nothing.
    DebugCustom::LogError("空类型");
    return std::make_shared<SceneAnimCmd>();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kSceneAnimCmdLogicStandingReset = ResetRegistry::Standing(&SceneAnimCmdLogic::ResetStatics);

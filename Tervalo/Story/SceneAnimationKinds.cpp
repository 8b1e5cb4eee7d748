/*
 * Turns the authored settings of story nodes into commands, clip markers and clip lists. Register
 * ties each type name to a maker in the component factory, and the component made then reads its
 * own settings. A command component starts with a blank command of its class, checks the common
 * fields against it, fills them in and leaves the rest to the command's ReadFields. A failed check
 * drops the command, so Command() returns null from then on.
 */
#include "Tervalo/Story/SceneAnimationKinds.h"

#include <string>

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Story/TLCollider.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The fields every command is authored with.
constexpr const char* kCommonFields[] = {"m_index", "m_isLink", "m_intervalTime", "m_showplate", "m_eCmdType"};

// The maker builds a new Cmd on each call, so no two components made by it share a command. The
// blank command also brings the kind its class stands for, which ReadSettings checks the authored
// kind against.
template <class Cmd>
void RegisterCommand(stage::ComponentFactory& factory, const char* name) {
    factory.Register(name, [] { return std::make_shared<SceneAnimCmdComponent>(std::make_shared<Cmd>()); });
}

}  // namespace

void SceneAnimCmdComponent::ReadSettings(const stage::SettingsReader& s) {
    if (!m_cmd) return;
    const auto reject = [this](const std::string& why) {
        DebugCustom::LogError("story clip command left out: " + why);
        m_cmd = nullptr;
    };
    // Only these fields must be present; m_name and m_showTalk are read below without such a
    // check.
    for (const char* field : kCommonFields) {
        if (!s.Has(field)) return reject(std::string("missing ") + field);
    }
    const int index = s.GetInt("m_index");
    if (index < 0) return reject("negative m_index " + std::to_string(index));
    const int kind = s.GetInt("m_eCmdType");
    // The range is checked on the plain number, before it is cast to the enum.
    if (kind < 0 || kind > static_cast<int>(eSceneAnimCmd::SAC_CreateSound))
        return reject("unknown kind " + std::to_string(kind));
    const int own = static_cast<int>(m_cmd->m_eCmdType);
    const bool remover = own == static_cast<int>(eSceneAnimCmd::SAC_DestorySceneEffect);
    // The authored kind must be the one the class was built with. The one exception is the scene
    // effect remover, which also accepts the bind effect kind; that authored kind is then the one
    // stored.
    if (kind != own && !(remover && kind == static_cast<int>(eSceneAnimCmd::SAC_DestoryBindEffect)))
        return reject("kind " + std::to_string(kind) + " on a command of kind " + std::to_string(own));
    m_cmd->m_name = s.GetString("m_name");
    m_cmd->m_index = index;
    m_cmd->m_isLink = s.GetBool("m_isLink");
    m_cmd->m_intervalTime = s.GetFloat("m_intervalTime");
    m_cmd->m_showplate = s.GetBool("m_showplate");
    m_cmd->m_showTalk = s.GetBool("m_showTalk");
    m_cmd->m_eCmdType = static_cast<eSceneAnimCmd>(kind);
    // Comes last so that the common fields are already set: the camera command, for one, names its
    // m_index when it warns about a lacking clip.
    m_cmd->ReadFields(s);
}

void SceneAnimationClipComponent::ReadSettings(const stage::SettingsReader& s) {
    m_lstRelatedResource = s.GetInts("m_lstRelatedResource");
}

void SceneAnimationHolder::ReadSettings(const stage::SettingsReader& s) {
    arrAnimationClips = s.GetNodeRefs("arrAnimationClips");
}

void SceneAnimationHolder::VisitReferences(stage::ReferenceVisitor& visitor) {
    // Each reference is handed over in place, not as a copy, so the visitor works on the holder's
    // own entries.
    for (stage::NodeRef& ref : arrAnimationClips) visitor.Visit(ref);
}

void SceneAnimationKinds::Register(stage::ComponentFactory& factory) {
    // Repeated calls stop here, so the names below are registered once per factory. They are the
    // type names used in the documents, so changing one cuts off the content authored under it.
    if (!factory.FirstTime("SceneAnimationKinds")) return;
    RegisterCommand<SceneAnimCmd>(factory, "SceneAnimCmd");
    RegisterCommand<SceneAnimCmd_MoveCamera>(factory, "SceneAnimCmd_MoveCamera");
    RegisterCommand<SceneAnimCmd_CreateCreature>(factory, "SceneAnimCmd_CreateCreature");
    RegisterCommand<SceneAnimCmd_CreatePlayer>(factory, "SceneAnimCmd_CreatePlayer");
    RegisterCommand<SceneAnimCmd_DestoryCreature>(factory, "SceneAnimCmd_DestoryCreature");
    RegisterCommand<SceneAnimCmd_PlayAnimation>(factory, "SceneAnimCmd_PlayAnimation");
    RegisterCommand<SceneAnimCmd_CreateBindEffect>(factory, "SceneAnimCmd_CreateBindEffect");
    RegisterCommand<SceneAnimCmd_DestoryEffect>(factory, "SceneAnimCmd_DestoryEffect");
    RegisterCommand<SceneAnimCmd_CreateSceneEffect>(factory, "SceneAnimCmd_CreateSceneEffect");
    RegisterCommand<SceneAnimCmd_CreatureMove>(factory, "SceneAnimCmd_CreatureMove");
    RegisterCommand<SceneAnimCmd_CreatureTalk>(factory, "SceneAnimCmd_CreatureTalk");
    RegisterCommand<SceneAnimCmd_SceneFadeInout>(factory, "SceneAnimCmd_SceneFadeInout");
    RegisterCommand<SceneAnimCmd_CreateSound>(factory, "SceneAnimCmd_CreateSound");
    RegisterCommand<SceneAnimCmd_RotationCamera>(factory, "SceneAnimCmd_RotationCamera");
    factory.Register<SceneAnimationClipComponent>("SceneAnimationClip");
    factory.Register<SceneAnimationHolder>("SceneAnimationHolder");
    factory.Register<TLCollider>("TLCollider");
}

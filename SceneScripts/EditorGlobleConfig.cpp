/*
 * Carries switches read from a scene document into the global configuration. ReadSettings marks
 * the component as coming from a document, and OnFrame calls Update only with that mark and the
 * developer setting on.
 */
#include "SceneScripts/EditorGlobleConfig.h"

#include "Stage/scene/SettingsReader.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Config/GlobleConfig.h"

void EditorGlobleConfig::Update() {
    // An empty command never replaces the global one.
    if (!m_strCommand.empty() && m_strCommand != GlobleConfig::DefaultCommond()) {
        GlobleConfig::DefaultCommond(m_strCommand);
    }
    if (m_bOpenTimeManger != GlobleConfig::OpenTimeManger()) GlobleConfig::OpenTimeManger(m_bOpenTimeManger);
    if (m_bOpenTimeManger_Hero != GlobleConfig::OpenTimeManger_Hero()) {
        GlobleConfig::OpenTimeManger_Hero(m_bOpenTimeManger_Hero);
    }
}

void EditorGlobleConfig::ReadSettings(const stage::SettingsReader& s) {
    m_strCommand = s.GetString("StrCommand", m_strCommand);
    m_bOpenTimeManger = s.GetBool("OpenTimeManger", m_bOpenTimeManger);
    m_bOpenTimeManger_Hero = s.GetBool("OpenTimeManger_Hero", m_bOpenTimeManger_Hero);
    m_bUseFightInEditorModel = s.GetBool("UseFightInEditorModel", m_bUseFightInEditorModel);
    m_bFromDocument = true;
    // A document's switches wait for the developer setting: say once that they do.
    DeveloperTools::Allow("EditorGlobleConfig");
}

void EditorGlobleConfig::OnFrame() {
    // The setting is asked on each frame, so turning it on later takes effect without reloading
    // the scene. Update itself checks neither condition.
    if (m_bFromDocument && DeveloperTools::IsOn()) Update();
}

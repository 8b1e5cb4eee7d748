#pragma once
// The editor's switches on the root object. The root script adds one when
// the start scene has none. A development scene sets its four settings:
// StrCommand (the developer's default command, "/addmoney 10000"),
// OpenTimeManger and OpenTimeManger_Hero (the two time-manager switches of
// the global configuration) and UseFightInEditorModel (read by nothing).
// Each frame, while the developer setting is on and the component was read
// from a scene document, Update copies the first three into the global
// configuration; the root script's own default one copies nothing, so the
// game's default command stays "#summonmonster 1022 1 2 1".

#include <string>

#include "Stage/scene/NodeComponent.h"

class EditorGlobleConfig : public stage::CopyableComponent<EditorGlobleConfig> {
public:
    std::string m_strCommand = "/addmoney 10000";
    bool m_bOpenTimeManger = false;
    bool m_bOpenTimeManger_Hero = false;
    bool m_bUseFightInEditorModel = false;

    const std::string& StrCommand() const { return m_strCommand; }
    bool OpenTimeManger() const { return m_bOpenTimeManger; }
    bool OpenTimeManger_Hero() const { return m_bOpenTimeManger_Hero; }
    bool UseFightInEditorModel() const { return m_bUseFightInEditorModel; }

    // A non-empty command that differs becomes GlobleConfig.DefaultCommond;
    // each switch that differs is copied.
    void Update();

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnFrame() override;

private:
    bool m_bFromDocument = false;
};

#pragma once
// The quality settings the game changes besides shadows, recording: how
// many lights may light a surface per pixel. The default is a new project's.

namespace stage {

struct QualitySettings {
    int pixelLightCount = 4;

    static QualitySettings& GetInstance() {
        static QualitySettings instance;
        return instance;
    }
    static void ResetInstance() { GetInstance() = QualitySettings(); }
};

}  // namespace stage

#pragma once
// The ground size and lower corner of the current scene, which the minimap
// places its points by; the scene's fog-of-war adjustment fills it.

#include "Stage/math/Vectors.h"

class CAdjustSceneInfo {
public:
    // The current scene's: the logic hub holds it (a new hub starts it
    // empty), the map records and the minimap read it.
    static CAdjustSceneInfo& Current() {
        static CAdjustSceneInfo info;
        return info;
    }

    stage::Vector3 m_vecSceneSize{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_vecSceneMin{0.0f, 0.0f, 0.0f};
};

#pragma once
// The kept state of one visited generated map: whether it is complete, its
// saved map info and its item points. The current-record references of the
// scene manager and the logic hub share these objects.

#include "HaldenEngine/Scene/SavedMapInfo.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

#include <cstdint>
#include <memory>

class AutoSceneData {
public:
    bool m_bHaveSaved = false;
    std::shared_ptr<SavedMapInfo> m_savedMapInfo = std::make_shared<SavedMapInfo>();
    std::shared_ptr<SceneItemPointMap> m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    std::int32_t m_nMapID = -1;
};

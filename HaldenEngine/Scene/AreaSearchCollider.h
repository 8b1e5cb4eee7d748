#pragma once
// A marked area drawn in the editor: a polygon on the ground plane whose
// corners are relative to the position of the component's parent object,
// standing for the layer id LayerIndex.
//
// Settings: AreaName, BuildID, ContrlType, LayerIndex, Points ([[x, y, z]]),
// InEditModel, AutoFindPoint, CurSelectPointIdx (-1).

#include "HaldenEngine/Scene/AreaSearch.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <string>
#include <vector>

class AreaSearchCollider : public stage::CopyableComponent<AreaSearchCollider> {
public:
    // Even-odd crossings; a point on a horizontal edge counts as that edge's
    // [min, max) rule gives it.
    static bool ContainsPoint(const std::vector<stage::Vector2>& polygon, const stage::Vector2& point);
    // The same test on (x, z) of Points, the point taken relative to the
    // parent's position.
    bool ContainsPoint(const stage::Vector3& point) const;
    // LayerIndex inside, else -1.
    std::int32_t GetLayerIndex(const stage::Vector3& point) const;

    void ReadSettings(const stage::SettingsReader& s) override;

    std::string AreaName;
    std::int32_t BuildID = 0;
    AreaSearch::ColliderType ContrlType = AreaSearch::UnSet;
    std::int32_t LayerIndex = 0;
    std::vector<stage::Vector3> Points;
    bool InEditModel = false;
    bool AutoFindPoint = false;
    std::int32_t CurSelectPointIdx = -1;
};

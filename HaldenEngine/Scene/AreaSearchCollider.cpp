/*
 * Answers whether a ground point lies in a marked polygon, and so which layer id it gets.
 * GetLayerIndex asks the world-point test, which shifts the point by the parent's position, drops
 * y and leaves the crossing count to the static overload.
 */
#include "HaldenEngine/Scene/AreaSearchCollider.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>

bool AreaSearchCollider::ContainsPoint(const std::vector<stage::Vector2>& polygon, const stage::Vector2& point) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n == 0 ? 0 : n - 1; i < n; j = i++) {
        const stage::Vector2& a = polygon[i];
        const stage::Vector2& b = polygon[j];
        // The half-open span counts a corner shared by two rising edges once and keeps horizontal
        // edges away from the division. In the square (0,0), (4,0), (4,4), (0,4), point (1,2)
        // flips only at the edge x = 4, so it is inside.
        if (((a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y)) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool AreaSearchCollider::ContainsPoint(const stage::Vector3& point) const {
    stage::Vector3 origin(0.0f);
    if (const stage::SceneNode* node = Node(); node != nullptr && node->Parent() != nullptr)
        origin = node->Parent()->GetPlacement().WorldPosition();
    std::vector<stage::Vector2> polygon;
    polygon.reserve(Points.size());
    for (const stage::Vector3& p : Points) polygon.emplace_back(p.x, p.z);
    return ContainsPoint(polygon, {point.x - origin.x, point.z - origin.z});
}

std::int32_t AreaSearchCollider::GetLayerIndex(const stage::Vector3& point) const {
    return ContainsPoint(point) ? LayerIndex : -1;
}

void AreaSearchCollider::ReadSettings(const stage::SettingsReader& s) {
    AreaName = s.GetString("AreaName");
    BuildID = s.GetInt("BuildID");
    ContrlType = AreaSearch::ColliderTypeOf(s.GetInt("ContrlType"));
    LayerIndex = s.GetInt("LayerIndex");
    Points.clear();
    if (const nlohmann::json* points = s.Raw("Points"); points != nullptr && points->is_array()) {
        // A malformed corner is dropped, which joins its neighbours by an edge.
        for (const nlohmann::json& p : *points)
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
                Points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    InEditModel = s.GetBool("InEditModel");
    AutoFindPoint = s.GetBool("AutoFindPoint");
    CurSelectPointIdx = s.GetInt("CurSelectPointIdx", -1);
}

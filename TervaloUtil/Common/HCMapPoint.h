#pragma once
// The authoring marker of a map point: set in a scene while a map is laid
// out, it keeps one placeholder child for its point and drops onto the
// ground each frame. Nothing in the running game refers to it.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eMapPoint_MatchType.h"

class HCMapPoint : public stage::CopyableComponent<HCMapPoint> {
public:
    std::int32_t ID() const { return m_nID; }
    // A different id makes the placeholder again.
    void ID(std::int32_t nID);
    eMapPoint_MatchType m_nType = eMapPoint_MatchType::eMatchType_None;
    stage::Vector2 m_vecPos{0.0f, 0.0f};
    std::string m_strMapList;
    std::int32_t m_nNpcID = 0;
    std::vector<stage::NodeRef> m_listSingle;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnFrame() override;
    // Destroys at once every kept object that still exists.
    void Clear();

private:
    void Generate();
    std::int32_t m_nID = 0;
};

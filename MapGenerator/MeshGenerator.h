#pragma once
// The cave mesh generator. Here only its border-object placement record,
// which the scene manager plants and the player's save stores; the mesh
// building comes with the cave maps.

#include "Stage/math/Vectors.h"

#include <cstdint>

class MeshGenerator {
public:
    enum BorderObjType : std::int32_t {
        BorderObjType_Wall = 0,
        BorderObjType_Ground = 1,
    };

    // One model to plant: where, turned how (x, y, z, w as stored), how big.
    class MapGameObjeInfo {
    public:
        std::int32_t m_iResID = -1;
        std::int32_t m_iIndex = -1;
        float m_fScale = 1.0f;
        stage::Vector3 m_vPos{0.0f, 0.0f, 0.0f};
        stage::Vector4 m_Rot{0.0f, 0.0f, 0.0f, 0.0f};
        bool m_bPlanted = false;
        BorderObjType m_GameObjType = BorderObjType_Wall;
    };
};

#pragma once
// The description an entity is made from and keeps while it lives. Scene
// configurations store their scenery as a list of these; every other creator
// fills one in memory. The user object and the bounds are never saved.
//
// Saved form (little-endian, no length or version of its own): position,
// scale, rotation (x, y, z, w), the light-map count and per entry its name,
// scale-and-offset and index, the four flags, the resource id, the name, the
// resource type, the layer, size and centre. Without light-map entries a
// record is 88 bytes plus its name's bytes.

#include "HaldenEngine/Resource/ResType.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Streams/ReadResult.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <any>
#include <cstdint>
#include <vector>

class EntityBaseInfo {
public:
    // The least bytes one light-map entry takes: an empty name, the
    // scale-and-offset and the index.
    static constexpr std::int64_t kLightMapEntryMinBytes = 4 + 16 + 4;

    void Save(StreamWrapper& stream) const;
    // A light-map count that is negative or needs more bytes than remain
    // refuses the record before anything is allocated (BadValue, at the count);
    // a stream that ends early refuses it as CutShort.
    ReadResult Load(StreamWrapper& stream);

    stage::Vector3 m_vPos{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_vScale{1.0f, 1.0f, 1.0f};
    stage::Rotation m_vRotate;
    std::int32_t m_nLmCount = 0;
    std::vector<stage::NullableString> m_strLmName;
    std::vector<std::int32_t> m_nLm;
    std::vector<stage::Vector4> m_vLmScale;
    bool m_bStatic = true;
    bool m_bLightMap = true;
    bool m_bCastShadow = false;
    bool m_bReceShadow = false;
    std::uint32_t m_nResID = 0;
    stage::NullableString m_strName;
    std::any m_UserObject;
    ResType m_eResType = eRT_UnKnown;
    std::int32_t ilayer = 0;
    stage::Vector3 m_vSize{0.0f, 0.0f, 0.0f};
    stage::Vector3 m_vCenter{0.0f, 0.0f, 0.0f};
    stage::Bounds m_bound;
};

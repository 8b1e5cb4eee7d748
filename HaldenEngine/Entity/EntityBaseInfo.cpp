/*
 * Writes an entity description to a stream and reads it back, field by field in one fixed order.
 * Save and Load mirror each other with nothing between the fields to mark them, so a field added
 * or moved in one must change in the other too, or everything after it is read from the wrong
 * place. Load rebuilds the bounds from the centre and size once both are read.
 */
#include "HaldenEngine/Entity/EntityBaseInfo.h"

#include "Utilites/Streams/StreamCounts.h"

namespace {

// Plain fields for ReadVector4 to fill, as the rotation hands out its parts through calls; the
// defaults are the identity rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
};

}  // namespace

void EntityBaseInfo::Save(StreamWrapper& s) const {
    s.WriteVector3(m_vPos);
    s.WriteVector3(m_vScale);
    s.WriteFloat4(m_vRotate.x(), m_vRotate.y(), m_vRotate.z(), m_vRotate.w());
    s.WriteInt(m_nLmCount);
    for (std::int32_t i = 0; i < m_nLmCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The count, not the list lengths, decides how many entries are written: with a count of 3
        // and one name, entries 1 and 2 get a null name.
        s.WriteString(at < m_strLmName.size() ? m_strLmName[at] : stage::NullableString());
        s.WriteVector4(at < m_vLmScale.size() ? m_vLmScale[at] : stage::Vector4(0.0f));
        s.WriteInt(at < m_nLm.size() ? m_nLm[at] : 0);
    }
    s.WriteBool(m_bStatic);
    s.WriteBool(m_bLightMap);
    s.WriteBool(m_bCastShadow);
    s.WriteBool(m_bReceShadow);
    s.WriteUInt(m_nResID);
    s.WriteString(m_strName);
    s.WriteInt(static_cast<std::int32_t>(m_eResType));
    s.WriteInt(ilayer);
    s.WriteVector3(m_vSize);
    s.WriteVector3(m_vCenter);
}

ReadResult EntityBaseInfo::Load(StreamWrapper& s) {
    const bool failedBefore = s.Failed();
    s.ReadVector3(m_vPos);
    s.ReadVector3(m_vScale);
    Quat q;
    s.ReadVector4(q);
    m_vRotate = stage::Rotation(q.x, q.y, q.z, q.w);
    const std::int64_t countAt = s.GetOffset();
    std::int32_t count = 0;
    if (s.ReadInt(count) < 4) return ReadResult::Refused(ReadRefusal::CutShort, countAt, "light-map count");
    // At 24 bytes an entry, a count of 10 needs at least 240 more bytes in the stream.
    if (!StreamCounts::Within(s, count, kLightMapEntryMinBytes)) {
        return ReadResult::Refused(ReadRefusal::BadValue, countAt, "light-map count");
    }
    m_nLmCount = count;
    const auto n = static_cast<std::size_t>(count);
    m_strLmName.assign(n, stage::NullableString());
    m_nLm.assign(n, 0);
    m_vLmScale.assign(n, stage::Vector4(0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t at = s.GetOffset();
        if (!s.ReadString(m_strLmName[i])) return ReadResult::Refused(ReadRefusal::CutShort, at, "light-map name");
        s.ReadVector4(m_vLmScale[i]);
        s.ReadInt(m_nLm[i]);
    }
    s.ReadBool(m_bStatic);
    s.ReadBool(m_bLightMap);
    s.ReadBool(m_bCastShadow);
    s.ReadBool(m_bReceShadow);
    s.ReadUInt(m_nResID);
    const std::int64_t nameAt = s.GetOffset();
    if (!s.ReadString(m_strName)) return ReadResult::Refused(ReadRefusal::CutShort, nameAt, "name");
    std::int32_t type = eRT_UnKnown;
    s.ReadInt(type);
    m_eResType = static_cast<ResType>(type);
    s.ReadInt(ilayer);
    s.ReadVector3(m_vSize);
    s.ReadVector3(m_vCenter);
    m_bound = stage::Bounds(m_vCenter, m_vSize);
    // A stream that had already failed on entry is not blamed on this record here.
    if (s.Failed() && !failedBefore) return ReadResult::Refused(ReadRefusal::CutShort, s.GetOffset(), "record");
    return {};
}

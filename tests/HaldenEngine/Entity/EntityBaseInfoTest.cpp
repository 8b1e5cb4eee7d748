// The entity record's saved form: its size, empty names, the bounds a load
// builds, what is never saved, and damaged light-map counts.

#include "HaldenEngine/Entity/EntityBaseInfo.h"

#include "Utilites/Streams/MemoryByteStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Writes the record to a memory stream and returns a copy of the bytes, so the result outlives the
// stream.
std::vector<std::uint8_t> Saved(const EntityBaseInfo& info) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    info.Save(w);
    const auto data = memory->Data();
    return {data.begin(), data.end()};
}

TEST(EntityBaseInfo, ARecordWithoutLightMapsIs88BytesPlusItsName) {
    EntityBaseInfo info;
    EXPECT_EQ(Saved(info).size(), 88u) << "no name: the count 0 alone";
    info.m_strName = "";
    EXPECT_EQ(Saved(info).size(), 88u) << "an empty name is the count 0 too";
    info.m_strName = "石桥";
    // Two characters of three UTF-8 bytes each add 6 to the fixed 88.
    EXPECT_EQ(Saved(info).size(), 88u + 6u);
    EntityBaseInfo empty;
    empty.m_strName = "";
    EntityBaseInfo back;
    const auto bytes = Saved(empty);
    StreamWrapper r(bytes);
    ASSERT_TRUE(back.Load(r));
    EXPECT_TRUE(back.m_strName.IsNull()) << "loads as no name";
}

TEST(EntityBaseInfo, LoadBuildsTheBoundsAndNeverReadsTheUserObject) {
    EntityBaseInfo info;
    info.m_vCenter = {1, 2, 3};
    info.m_vSize = {4, 4, 4};
    info.m_UserObject = std::string("creator's payload");
    // The count and the three arrays describe the same light maps, so each array gets exactly one
    // entry.
    info.m_nLmCount = 1;
    info.m_strLmName = {"lm"};
    info.m_vLmScale = {stage::Vector4(1, 2, 3, 4)};
    info.m_nLm = {5};
    info.m_eResType = eRT_Bone;
    const auto bytes = Saved(info);
    EntityBaseInfo back;
    StreamWrapper r(bytes);
    ASSERT_TRUE(back.Load(r));
    // The bounds are the centre plus and minus half the size: 1 - 2 = -1 up to 1 + 2 = 3 on x.
    EXPECT_EQ(back.m_bound.Min(), stage::Vector3(-1, 0, 1));
    EXPECT_EQ(back.m_bound.Max(), stage::Vector3(3, 4, 5));
    EXPECT_FALSE(back.m_UserObject.has_value());
    EXPECT_EQ(back.m_eResType, eRT_Bone);
    ASSERT_EQ(back.m_nLmCount, 1);
    EXPECT_EQ(back.m_vLmScale[0], stage::Vector4(1, 2, 3, 4));
    EXPECT_EQ(back.m_nLm[0], 5);
    EXPECT_EQ(Saved(back), bytes);
}

TEST(EntityBaseInfo, ANegativeOrImpossibleLightMapCountRefusesTheRecord) {
    // The smallest value is written as a subtraction because 2147483648 does not fit an int. 4
    // looks harmless, but only 44 of the 88 bytes follow the count.
    for (std::int32_t count : {-1, -2147483647 - 1, 4, 100000000}) {
        EntityBaseInfo info;
        auto bytes = Saved(info);
        // The light-map count lies at byte 40, which is also the offset the refusal has to report.
        std::memcpy(bytes.data() + 40, &count, 4);
        EntityBaseInfo back;
        StreamWrapper r(bytes);
        const ReadResult read = back.Load(r);
        EXPECT_EQ(read.Reason(), ReadRefusal::BadValue) << count;
        EXPECT_EQ(read.Offset(), 40) << count;
        EXPECT_TRUE(back.m_strLmName.empty()) << count << ": nothing allocated";
    }
    EntityBaseInfo info;
    const auto bytes = Saved(info);
    // The cut at 60 lies behind the intact count, so the refusal has a different reason.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 60);
    EntityBaseInfo back;
    StreamWrapper r(cut);
    EXPECT_EQ(back.Load(r).Reason(), ReadRefusal::CutShort);
}

}  // namespace

// A hero's learnt skill: the identity of table and custom skills, the 16-bit
// reads of the 64-bit store, the big level, the copies and the three stream
// forms, checked against python3 struct.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Tervalo/Records/S_CharSkill.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

TEST(CharSkillTest, BigLevelComesInTiersOfTen) {
    // The expected values fit (level - 1) / 10 + 1 in integer division: 10 gives 1, 11 gives 2 and
    // 21 gives 3. Level 0 still gives 1, as -1 / 10 truncates to 0.
    const std::pair<std::int64_t, std::int32_t> cases[] = {{0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {100, 10}};
    for (const auto& [level, big] : cases) {
        CCharSkill skill;
        skill.SetSkillLv(level);
        EXPECT_EQ(skill.GetSkillBigLv(), big) << level;
    }
}

TEST(CharSkillTest, NumbersReadTheirLow16Bits) {
    CCharSkill skill;
    // Each value is chosen to differ from its low 16 bits: 65537 is 65536 + 1 and reads as 1,
    // 65541 reads as 5. For -1 all 16 bits are set, and the result is 65535 because the read is
    // unsigned.
    skill.SetSecretID(65537);
    skill.SetSkillLv(65541);
    skill.SetSkillMaxLv(65536 + 100);
    skill.SetSkillStar(-1);
    EXPECT_EQ(skill.GetSecretID(), 1);
    EXPECT_EQ(skill.GetSkillLv(), 5);
    EXPECT_EQ(skill.GetSkillMaxLv(), 100);
    EXPECT_EQ(skill.GetSkillStar(), 65535);
    EXPECT_EQ(skill.sSkillLv, 65541) << "the store keeps the whole value";
}

TEST(CharSkillTest, ACustomSkillIsItsOnlyIdUntilTheSaveFormDropsIt) {
    CCharSkill custom;
    custom.bCustomSkill = true;
    // An id above 32 bits shows that the identity is returned whole; cut to its low bits it would
    // read as 9.
    custom.n64SkillOnlyID = (std::int64_t{1} << 40) + 9;
    custom.SetSkillLv(7);
    custom.SetSkillMaxLv(80);
    custom.SetSkillStar(3);
    custom.SetSecretID(12);
    EXPECT_EQ(custom.GetSkillID(), (std::int64_t{1} << 40) + 9) << "sSkillID is 0";

    // The save form holds only the raw sSkillID slot and the level. That slot is 0 for this skill,
    // so its identity is lost, and the flag, the maximum, the star and the secret id come back as
    // defaults.
    auto bytes = storedform::Stored([&](StreamWrapper& lf) { custom.Write(lf); });
    CCharSkill back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.Read3(in));
    EXPECT_EQ(back.GetSkillID(), 0);
    EXPECT_FALSE(back.bCustomSkill);
    EXPECT_EQ(back.GetSkillLv(), 7);
    EXPECT_EQ(back.GetSkillMaxLv(), 0);
    EXPECT_EQ(back.GetSkillStar(), 0);
    EXPECT_EQ(back.GetSecretID(), 0);
}

TEST(CharSkillTest, TheStreamFormsAreTheStructBytes) {
    CCharSkill skill;
    skill.SetSkillID((std::int64_t{1} << 40) + 3);
    skill.SetSkillLv(7);
    auto bytes = storedform::Stored([&](StreamWrapper& lf) { skill.Write(lf); });
    // Two little-endian signed 64-bit numbers, id then level, 16 bytes in all and with nothing
    // between them.
    EXPECT_EQ(storedform::Hex(bytes), storedform::PythonPack("<qq", "2**40 + 3, 7"));

    CCharSkill older;
    StreamWrapper in(bytes);
    ASSERT_TRUE(older.Read2(in));
    EXPECT_EQ(older.sSkillID, (std::int64_t{1} << 40) + 3);
    EXPECT_EQ(older.GetSkillLv(), 7);

    // The oldest form is two little-endian 16-bit numbers: 10 27 is 0x2710, or 10000, and 05 00 is
    // 5.
    std::vector<std::uint8_t> oldest{0x10, 0x27, 0x05, 0x00};
    EXPECT_EQ(storedform::Hex(oldest), storedform::PythonPack("<HH", "10000, 5"));
    CCharSkill first;
    StreamWrapper old(oldest);
    ASSERT_TRUE(first.Read1(old));
    EXPECT_EQ(first.GetSkillID(), 10000);
    EXPECT_EQ(first.GetSkillLv(), 5);

    // Twelve of the 16 bytes: the id is complete, but only half of the level is there.
    std::vector<std::uint8_t> shortForm(bytes.begin(), bytes.begin() + 12);
    CCharSkill cut;
    StreamWrapper part(shortForm);
    EXPECT_FALSE(cut.Read3(part)) << "a stream that ends early is reported";
}

TEST(CharSkillTest, CopiesTakeTheRawIdSlotAndServerFieldsInOrder) {
    CCharSkill source;
    // The slot and the only id are both set, to different values, so a copy that used GetSkillID
    // for the slot would show up as 9001 instead of 44.
    source.sSkillID = 44;
    source.bCustomSkill = true;
    source.n64SkillOnlyID = 9001;
    source.SetSkillLv(5);
    source.SetSkillMaxLv(60);
    source.SetSkillStar(2);
    source.SetSecretID(8);
    CCharSkill copy;
    copy.InitData(source);
    EXPECT_EQ(copy.sSkillID, 44) << "the raw slot, not the identity";
    EXPECT_EQ(copy.GetSkillID(), 9001);
    EXPECT_EQ(copy.GetSkillLv(), 5);
    EXPECT_EQ(copy.GetSkillMaxLv(), 60);
    EXPECT_EQ(copy.GetSkillStar(), 2);
    EXPECT_EQ(copy.GetSecretID(), 8);

    S_CharSkill server;
    server.nSkillID = 300;
    server.nSkillLv = 12;
    server.nSkillMaxLv = 90;
    // With the flag off the identity comes from nSkillID; the only id 77 is stored all the same
    // but does not take part in it.
    server.bCustomSkill = false;
    server.n64SkillOnlyID = 77;
    server.nSkillStar = 4;
    server.nSecretID = 6;
    CCharSkill filled;
    filled.SetServerData(server);
    EXPECT_EQ(filled.GetSkillID(), 300);
    EXPECT_EQ(filled.n64SkillOnlyID, 77);
    EXPECT_EQ(filled.GetSkillLv(), 12);
    EXPECT_EQ(filled.GetSkillMaxLv(), 90);
    EXPECT_EQ(filled.GetSkillStar(), 4);
    EXPECT_EQ(filled.GetSecretID(), 6);
    // The big level has no field in the server record; it is worked out from level 12, which falls
    // in the second tier.
    EXPECT_EQ(filled.GetSkillBigLv(), 2);
}

}  // namespace

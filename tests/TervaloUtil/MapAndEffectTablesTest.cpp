// The map colliders' conditions and the effect templates of the effect table.

#include "TablesTestSupport.h"

#include "HaldenEngine/Resource/EffectData.h"
#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CEffectTableFixture.h"
#include "TervaloUtil/Tables/CMapColliderTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;
using tabletest::Load;

// The condition cell wants exactly three '*' parts (type and two values) and the time cell exactly
// two. An empty condition gives no condition and no error, while a wrong part count gives no
// object and one error.
TEST(MapAndEffectTables, ColliderConditionsNeedTheirExactParts) {
    CleanTables clean;
    stage::LogCapture log;
    CMapColliderTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strCondition", "1*300*2"}, {"m_strConTime", "6*18"}});
    // Both cells here have the wrong part count, so this row alone accounts for the two errors
    // counted at the end.
    f.Row({{"m_nID", "2"}, {"m_strCondition", "1*300"}, {"m_strConTime", "6*18*1"}});
    f.Row({{"m_nID", "3"}, {"m_strCondition", ""}, {"m_strConTime", "22*4"}});
    const auto t = Load<CMapColliderTable>(f.Text());
    const auto& one = *t->GetMapColliderPair(1);
    ASSERT_TRUE(one.IsHaveConTask() && one.IsHaveConTime());
    EXPECT_EQ(one.m_pConTask->m_nType, 1);
    EXPECT_EQ(one.m_pConTask->nValue1, 300);
    EXPECT_EQ(one.m_pConTask->nValue2, 2);
    const auto& two = *t->GetMapColliderPair(2);
    EXPECT_FALSE(two.IsHaveConTask()) << "two parts";
    EXPECT_FALSE(two.IsHaveConTime()) << "three parts";
    const auto& three = *t->GetMapColliderPair(3);
    EXPECT_FALSE(three.IsHaveConTask());
    ASSERT_TRUE(three.IsHaveConTime());
    // A time cell has no type part, so "22*4" leaves the type at 0 and fills the two values in
    // order.
    EXPECT_EQ(three.m_pConTime->m_nType, 0);
    EXPECT_EQ(three.m_pConTime->nValue1, 22);
    EXPECT_EQ(three.m_pConTime->nValue2, 4);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u) << "each malformed cell once";
}

TEST(MapAndEffectTables, GetEffectMakesANewTemplateFromTheRow) {
    CleanTables clean;
    CEffectTableFixture f;
    f.Row({{"m_nID", "8"}, {"m_nResID", "900"}, {"m_strEffectDesc", "火"}, {"m_strLiveType", "TianBiaoKongZhi|限时"},
           {"m_fLiveTime", "1.5"}, {"m_strBindBone1", "hand"}, {"m_strBindBone2", "foot"}, {"m_nsoundID", "12"},
           {"m_strmoodsoundid", "41*30|42*70"}});
    f.Row({{"m_nID", "9"}});
    const auto t = Load<CEffectTable>(f.Text());
    EXPECT_EQ(t->GetEffect(10), nullptr);
    const auto a = t->GetEffect(8);
    const auto b = t->GetEffect(8);
    ASSERT_NE(a, nullptr);
    // Two calls for the same id must give separate objects, so a template can be changed without
    // touching the next caller's.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->nEffectID, 8u);
    EXPECT_EQ(a->nResID, 900u);
    EXPECT_EQ(a->strDesc, "火");
    EXPECT_EQ(a->eLiveType, eELT_Time);
    EXPECT_EQ(a->fLiveTime, 1.5f);
    EXPECT_EQ(a->strBindBone1, "hand");
    EXPECT_EQ(a->strBindBone2, "foot");
    EXPECT_EQ(a->uSoundID, 12u);
    ASSERT_EQ(a->listMoodSound.Count(), 2);
    EXPECT_EQ(a->listMoodSound[1], (EffectData::SMoodSoundInfo{42, 70}));

    // Row 9 has only an id. Its empty cells overwrite the defaults of a fresh EffectData, which
    // the last two checks pin for contrast.
    const auto empty = t->GetEffect(9);
    EXPECT_EQ(empty->eLiveType, eELT_NULL);
    EXPECT_EQ(empty->strBindBone1, "") << "not the template's default bone";
    EXPECT_EQ(empty->strBindBone2, "");
    EXPECT_EQ(EffectData().strBindBone1, "Bind_bone");
    EXPECT_EQ(EffectData().eLiveType, eELT_ManualDelete);
}

TEST(MapAndEffectTables, MoodSoundsStopAtTheFirstPieceThatIsNoPair) {
    EffectData e;
    // "1*10" is taken, the lone "2" ends the reading, and the well-formed "3*30" behind it is not
    // reached.
    e.AddMoodSound("1*10|2|3*30");
    ASSERT_EQ(e.listMoodSound.Count(), 1);
    EXPECT_EQ(e.listMoodSound[0], (EffectData::SMoodSoundInfo{1, 10}));
    // This id is the largest unsigned 32-bit value, so it would not survive a signed 32-bit parse.
    e.AddMoodSound("4294967295*5");
    ASSERT_EQ(e.listMoodSound.Count(), 1) << "emptied first";
    EXPECT_EQ(e.listMoodSound[0].uMoodSoundID, 4294967295u);
    e.AddMoodSound("");
    EXPECT_EQ(e.listMoodSound.Count(), 0);
}

}  // namespace

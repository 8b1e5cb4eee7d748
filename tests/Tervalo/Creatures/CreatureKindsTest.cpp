// The kinds of thing: the kind tests (some read the sub-kind) and the
// server's kind numbers.

#include <gtest/gtest.h>

#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/CThing.h"
#include "Tervalo/Creatures/CreatureUserString.h"

namespace {

// Checks how a thing's kind and sub-kind decide the answers of its Is... tests, and how the
// server's numbers map onto kinds. This helper sets both fields directly, so a test can build
// combinations freely.
struct Thing : CThing {
    explicit Thing(tEntity_Class kind, tEntity_Class sub = tEntity_Class_None) : CThing(7) {
        m_classId = kind;
        m_childId = sub;
    }
};

}  // namespace

TEST(CreatureKinds, TestsReadKindOrSubKind) {
    EXPECT_TRUE(Thing(tEntity_Class_Mast).IsChunnel());
    // Kind Monster with sub-kind Boss separates the tests: IsBaseMonster looks at the kind alone,
    // while IsMonster also wants the sub-kind Monster.
    const Thing boss(tEntity_Class_Monster, tEntity_Class_Boss);
    EXPECT_TRUE(boss.IsBaseMonster());
    EXPECT_FALSE(boss.IsMonster());
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_TRUE(Thing(tEntity_Class_Monster, tEntity_Class_Monster).IsMonster());
    // A truck or box is told by the sub-kind only.
    EXPECT_TRUE(Thing(tEntity_Class_None, tEntity_Class_Truck).IsTruck());
    EXPECT_FALSE(Thing(tEntity_Class_Truck).IsTruck());
    // A player robot needs both fields: kind Player and sub-kind PlayerRobot. Either one alone
    // fails, as the next two lines show.
    EXPECT_TRUE(Thing(tEntity_Class_Player, tEntity_Class_PlayerRobot).IsPlayerRobot());
    EXPECT_FALSE(Thing(tEntity_Class_Npc, tEntity_Class_PlayerRobot).IsPlayerRobot());
    EXPECT_FALSE(Thing(tEntity_Class_PlayerRobot).IsPlayerRobot());
}

TEST(CreatureKinds, ServerKindNumbers) {
    // Several numbers share a kind: 4, 7, 8 and 10 all give Monster. The numbers 5 and 6, and
    // those outside the range such as 0, 13 and -1, give None.
    const std::pair<int, tEntity_Class> cases[] = {
        {1, tEntity_Class_Player},  {2, tEntity_Class_Npc},     {3, tEntity_Class_Item},
        {4, tEntity_Class_Monster}, {5, tEntity_Class_None},    {6, tEntity_Class_None},
        {7, tEntity_Class_Monster}, {8, tEntity_Class_Monster}, {9, tEntity_Class_Pet},
        {10, tEntity_Class_Monster}, {11, tEntity_Class_ItemEx}, {12, tEntity_Class_PlayerRobot},
        {0, tEntity_Class_None},    {13, tEntity_Class_None},   {-1, tEntity_Class_None},
    };
    for (const auto& [value, kind] : cases) EXPECT_EQ(CTervaloCommon::GetEntityType(value), kind) << value;
    // An unknown child type falls back to Monster, unlike an unknown entity type, which gives
    // None.
    EXPECT_EQ(CTervaloCommon::GetChildType(99), tEntity_Class_Monster);
    EXPECT_STREQ(CreatureUserString::LogicModelID, "LogicModelID");
}

TEST(CreatureKinds, ThingBase) {
    CThing t(42);
    EXPECT_EQ(t.GetUid(), 42u);
    EXPECT_EQ(t.GetDBid(), -1);
    // The flag starts off and is turned on by SetHitToDie.
    EXPECT_FALSE(t.IsSetHitToDie());
    t.SetHitToDie();
    EXPECT_TRUE(t.IsSetHitToDie());
}

// The bundled skill, comprehension and item rows as the composed game reads
// them: they load without a fault, and they hold what the skill run's
// character relies on (two outer arts of one school whose actions chain, a
// footwork and an inner art, all learnable by anyone without experience,
// the second outer art after the first; the books of the two the character has not learnt; the skill caps of
// the main hero's comprehension).

#include "ComposedGameTestSupport.h"

#include <cstdint>
#include <vector>

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

using composedtest::ComposedGameTest;

class BundledSkillTablesTest : public ComposedGameTest {};

TEST_F(BundledSkillTablesTest, TheRowsLoadWithoutAFaultAndServeTheLearningRoad) {
    {
        stage::LogCapture log;
        composedtest::LoadBundled<CSkillTable>();
        composedtest::LoadBundled<CHero_WuXingTable>();
        composedtest::LoadBundled<CItemTable>();
        for (const stage::LogEntry& e : log.Entries()) EXPECT_EQ(e.level, stage::LogLevel::Info) << e.message;
    }
    const auto& skills = CSkillTable::Instance();
    ASSERT_NE(skills, nullptr);
    struct Want {
        std::int32_t id;
        eSkill_Type type;
        eSkill_ChildType child;
    };
    for (const Want& w : {Want{101, eSkill_Type::eType_WaiGong, eSkill_ChildType::eChildType_DaoFa},
                          Want{102, eSkill_Type::eType_WaiGong, eSkill_ChildType::eChildType_DaoFa},
                          Want{103, eSkill_Type::eType_ShenFa, eSkill_ChildType::eChildType_ShenFa},
                          Want{104, eSkill_Type::eType_XinFa, eSkill_ChildType::eChildType_XinFa}}) {
        const auto row = skills->GetSkillPair(w.id);
        ASSERT_NE(row, nullptr) << w.id;
        EXPECT_EQ(CSkillTable::GetType(row->m_strType), w.type) << w.id;
        EXPECT_EQ(CSkillTable::GetChildType(row->m_strChildType), w.child) << w.id;
        EXPECT_FALSE(row->JoinedActions().empty()) << w.id;
        EXPECT_FALSE(row->m_lstAddPro.empty()) << w.id;
        EXPECT_TRUE(row->m_bCanLearn) << w.id;
        EXPECT_FALSE(row->m_bOnlyMainLearn) << w.id;
        EXPECT_EQ(row->m_nNeedSex, -1) << w.id;
        EXPECT_EQ(row->m_nNeedExp, 0) << w.id;
        // The second sabre art asks for the first, which the bundled hero knows.
        EXPECT_EQ(row->m_lstLearnNeedSkill, w.id == 102 ? std::vector<std::int32_t>{101} : std::vector<std::int32_t>{})
            << w.id;
        EXPECT_EQ(row->m_nNeedXiuWei, 0) << w.id;
    }
    // The second sabre art starts with the action the first one leads to.
    EXPECT_EQ(skills->GetSkillPair(101)->m_nNextActID, skills->GetSkillPair(102)->GetFirstActID());
    EXPECT_EQ(skills->GetChildTypeShow(static_cast<std::int32_t>(eSkill_ChildType::eChildType_DaoFa)), "刀法");

    const auto& items = CItemTable::Instance();
    ASSERT_NE(items, nullptr);
    for (const std::int32_t book : {102, 104}) {
        const auto row = items->GetItemPair(book);
        ASSERT_NE(row, nullptr) << book;
        EXPECT_EQ(row->ItemType(), eItem_Type::eType_JiNeng) << book;
    }

    const auto& comprehension = CHero_WuXingTable::Instance();
    ASSERT_NE(comprehension, nullptr);
    const auto ten = comprehension->GetHero_WuXingPair(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->m_nSkillCntMax, 9) << "three skills of each kind";
    EXPECT_EQ(ten->m_nMaterialID, 3001);
    EXPECT_NE(items->GetItemPair(ten->m_nMaterialID), nullptr) << "its material is a bundled item";
    EXPECT_EQ(comprehension->GetHero_WuXingPair(0), nullptr) << "heroes without comprehension keep no row";
}

}  // namespace

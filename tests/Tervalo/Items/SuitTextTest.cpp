// The suit text of an item's tips: the bonus block with its three
// separators, the met and not-met colours of a hero's active bonuses, the
// name line and the eight forms of a piece's line.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TervaloUtil/Tables/enumPartId.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace {

using logiccommontest::Install;

// These must match the ids typed as strings in the fixture's rows: suit 8 lists equipment 20 and
// 21.
constexpr std::int32_t kSuit = 8;
constexpr std::int32_t kBlade = 20;

// A hero with set flags and worn equipment.
struct HeroDouble : CHero {
    // Answers for kSuit alone; a lookup with another id gets an empty list, and every bonus would
    // then read as not met.
    std::vector<bool> GetSuitActiveList(std::int32_t nSuitID) const override {
        return nSuitID == kSuit ? active : std::vector<bool>{};
    }
    // The item worn in a slot, made on first use.
    CCharItem& Worn(std::int32_t nPart) {
        // Taken by reference so that the new item lands in the hero's own slot; at() throws for a
        // part beyond the equipment list.
        std::shared_ptr<CCharItem>& slot = GetHeroInfo().m_vecEquip.at(static_cast<std::size_t>(nPart));
        if (!slot) slot = std::make_shared<CCharItem>();
        return *slot;
    }
    // One flag per bonus, in the order of the suit row. A bonus past the end of the list counts as
    // not met.
    std::vector<bool> active;
};

// Checks the suit text as whole strings, so that separators, line ends and colour tags count as
// much as the words. SetUp installs two pieces, the text templates and one suit row; a test varies
// the flags passed to ItemInfoTipsLogic, the hero's active flags and worn items, or the row's
// bonuses through Suit.
class SuitTextTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "20"}, {"m_strName", "Blade"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "21"}, {"m_strName", "Ring"}, {"m_strType", "Equip"}, {"m_strEquipType", "Ring"}},
        });
        // Text 782 is filled with pieces, level and quality, while a bonus entry stores pieces,
        // quality and level. So 2*1*30*2*3*4 reads as attribute 1 with value 30, giving "HP+30",
        // and its last three numbers give "(2pc L4 Q3)".
        Strings({{"15", "HP"}, {"34", "Crit{0}%"}, {"62", "Suit"}, {"111", "Gods"}, {"706", "Sword"},
                 {"747", "{0}Skill{1}"}, {"748", "Final{0}"}, {"782", "({0}pc L{1} Q{2})"}});
        // attribute kind, attribute, value, pieces, quality, level
        Suit("2*1*30*2*3*4|4*0*50*3*1*1|3*2*20*4*2*2");
    }
    void TearDown() override {
        // Unhooks the suit table installed here, so that row 8 does not outlive the test.
        CSuitTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
    // Installs a table whose one row is suit 8, so a test can call it again to swap the bonuses
    // that SetUp gave.
    static void Suit(const char* bonuses) {
        Install<CSuitTable, CSuitTableFixture>({{{"m_nID", "8"},
                                                 {"m_strName", "Crane"},
                                                 {"m_nEquipID1", "20"},
                                                 {"m_nEquipID2", "21"},
                                                 {"m_strAddFightLV2", bonuses}}});
    }
};

TEST_F(SuitTextTest, BonusesAreSeparatedByTheModeAndTheBlockEndsWithTheName) {
    const std::string bonuses = "HP+30(2pc L4 Q3){sep}Final50(3pc L1 Q1){sep}SwordSkill20(4pc L2 Q2)\n";
    // Puts one separator in place of each {sep} mark. The search restarts from the front each
    // time, which ends because no separator used here contains the mark.
    const auto with = [&](const std::string& sep) {
        std::string out = bonuses;
        for (auto at = out.find("{sep}"); at != std::string::npos; at = out.find("{sep}")) out.replace(at, 5, sep);
        return out;
    };
    // The flags after the hero are one-line, title, colour and codex. The title flag adds the line
    // break and "Suit " in front of the first bonus.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, false, true, false, true),
              "\nSuit " + with("\n") + "--Crane--\nBlade\nRing\n");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, true, false, false, true),
              with("  ") + "--Crane--\nBladeRing") << "one-line wins over the codex form";
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, false, false, false, false),
              with("\n         ") + "--Crane--\nBlade\nRing\n");
    // The title belongs to the bonus block: with bonuses off, "Suit" is missing although its flag
    // is set.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, false, nullptr, false, true, false, false), "--Crane--\nBlade\nRing\n");
}

TEST_F(SuitTextTest, WithoutAHeroEveryBonusIsNotMetAndEveryPiecePlain) {
    // A bonus and its bracket are coloured separately, each closed with [-]. The multi-line piece
    // lines open a colour and end at the line break without closing it.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, false, true, true, true),
              "\n[6B4C30]Suit[-] "
              "[c16]HP+30[-][c16](2pc L4 Q3)[-]\n"
              "[c16]Final50[-][c16](3pc L1 Q1)[-]\n"
              "[c16]SwordSkill20[-][c16](4pc L2 Q2)[-]\n"
              "[323325]--Crane--[-]\n[323325]Blade\n[323325]Ring\n");
}

TEST_F(SuitTextTest, AHerosActiveBonusesAndWornPiecesTakeTheirColours) {
    HeroDouble hero;
    hero.active = {false, true};  // the third bonus has no flag
    // A piece is lit when the item in its slot has the piece's id. The ring's slot is filled too,
    // but with item 99, so Ring keeps the plain colour.
    hero.Worn(eWeaponItemPart).m_nItemID = kBlade;
    hero.Worn(eRing).m_nItemID = 99;  // another item in the ring's slot
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, &hero, true, false, true, false),
              "[c16]HP+30[-][c16](2pc L4 Q3)[-]  "
              "[c15]Final50[-][c15](3pc L1 Q1)[-]  "
              "[c16]SwordSkill20[-][c16](4pc L2 Q2)[-]\n"
              "[323325]--Crane--[-]\n[c20]Blade[-]  [323325]Ring[-]  ");
}

TEST_F(SuitTextTest, EntriesWithoutTextKeepTheirSeparatorAndHighAttributesFormat) {
    // Kind 9 and skill attribute 12 have no text; attribute 20 is the format of text 34.
    Suit("9*1*1*1*1*1|3*12*5*1*1*1|2*20*15*2*1*1");
    // The four leading spaces are two one-line separators, left by the two entries without text.
    // Attribute 20 fills {0} of "Crit{0}%" with 15, so unlike "HP+30" it has no plus sign.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, true, false, false, false),
              "    Crit15%(2pc L1 Q1)\n--Crane--\nBladeRing");
    // The empty entries get no colour tags either, just their separators.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, true, false, true, false),
              "    [c16]Crit15%[-][c16](2pc L1 Q1)[-]\n[323325]--Crane--[-]\n[323325]Blade[-]  [323325]Ring[-]  ");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(0, true, nullptr, true, false, true, false), "");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitString(77, true, nullptr, true, false, true, false), "") << "no row";
}

TEST_F(SuitTextTest, ThePieceLineHasEightForms) {
    HeroDouble hero;
    hero.Worn(eWeaponItemPart).m_nItemID = kBlade;
    hero.Worn(eWeaponItemPart).m_nQuality = 6;
    struct Case {
        bool oneLine, gods, colour;
        const char* text;
    };
    // One form breaks the pattern: uncoloured one-line "Blade" has no trailing spaces, while
    // "GodsBlade  " has two. That is why the one-line suit text above ends in "BladeRing".
    const Case cases[] = {
        {false, false, true, "[c20]Blade\n"},  {false, false, false, "Blade\n"},
        {false, true, true, "[c20]GodsBlade\n"}, {false, true, false, "GodsBlade\n"},
        {true, false, true, "[c20]Blade[-]  "}, {true, false, false, "Blade"},
        {true, true, true, "[c20]GodsBlade[-]  "}, {true, true, false, "GodsBlade  "},
    };
    for (const Case& c : cases) {
        // The call takes gods before one-line, the reverse of the order in Case.
        EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(kBlade, &hero, c.gods, c.oneLine, c.colour), c.text)
            << c.oneLine << c.gods << c.colour;
    }
    // A gods piece counts as worn from quality 6; an empty item never.
    hero.Worn(eWeaponItemPart).m_nQuality = 5;
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(kBlade, &hero, true, false, true), "[323325]GodsBlade\n");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(kBlade, &hero, false, false, true), "[c20]Blade\n");
    // The slot still holds an item object here, but a cleared one, so an existing object alone
    // does not make a piece worn.
    hero.Worn(eWeaponItemPart).Clear();
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(kBlade, &hero, false, false, true), "[323325]Blade\n");
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(kBlade, nullptr, false, false, true), "[323325]Blade\n");
    // An id without an item row gives no text at all, not even the line break.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitPartString(404, &hero, false, false, true), "");
}

TEST_F(SuitTextTest, TheItemsSuitTextIsTheSuitString) {
    CCharItem item;
    item.m_nSuitID = kSuit;
    // Both sides share the same builder, so this checks how the flags are passed on, not the text
    // itself.
    EXPECT_EQ(ItemInfoTipsLogic::GetSuitProInfo(item, false, false, true, nullptr, false, true),
              ItemInfoTipsLogic::GetSuitString(kSuit, true, nullptr, false, false, false, true));
    // Only the suit id is set on the item, so the suit block, here one-line and without bonuses,
    // is all the text there is.
    EXPECT_EQ(ItemInfoTipsLogic::GetItemProInfo(item, false, false, false, true, false, false, false, true, false,
                                                nullptr, false, false),
              "--Crane--\nBladeRing");
}

}  // namespace

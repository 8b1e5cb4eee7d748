// The fight descriptions of the simulator: what is read, and what is
// refused with which reason and field.

#include "Fight/Harness/FightDescription.h"

#include "Fight/enumFightingLV2.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fightharness::FightDescription;
using fightharness::ReadFightDescription;

// The smallest fighter that is accepted: skills, pos, interval and attributes are left out, so the
// tests using it also cover their defaults.
const std::string kFighter = R"({"id": 1, "side": "red", "point": [0, 1], "life": 100})";

// Builds a description that is valid but for what the caller puts in. The comma is added only when
// `top` has text, since With("") would otherwise begin with a stray one. The "all" deck is needed
// because a deck left without cards is itself refused.
std::string With(const std::string& top, const std::string& fighters = kFighter) {
    return "{" + top + (top.empty() ? "" : ", ") + R"("cards": {"all": [1]}, "fighters": [)" + fighters + "]}";
}

TEST(FightDescription, ReadsEveryPart) {
    FightDescription d;
    const std::string text = R"({"grid": [2, 4], "frame": 0.25, "max_frames": 50, "countdown": 3,
        "formulas": {"2": "攻击S*2"}, "cards": {"all": [5, 6], "Miss": [99]},
        "fighters": [{"id": 7, "side": "blue", "point": [1, 3], "pos": -2, "interval": 1.5, "life": 900,
                      "attributes": {"Attack": 800, "Def": [10, 20, 30, 40, 50, 60]},
                      "skills": [{"id": 0}, {"id": 12, "level": 3, "cd": 0.5, "help": true}]}]})";
    ASSERT_TRUE(ReadFightDescription(text, d).Ok());
    EXPECT_EQ(d.rows, 2);
    EXPECT_EQ(d.columns, 4);
    EXPECT_EQ(d.frame, 0.25f);
    EXPECT_EQ(d.maxFrames, 50);
    EXPECT_EQ(d.countdown, 3.0f);
    // The text has no "mods", and their absence is accepted and leaves the list empty; a list of
    // the wrong length is refused in the test below.
    EXPECT_TRUE(d.mods.empty());
    EXPECT_EQ(d.formulas.Get(2), "攻击S*2");
    // A deck named by itself takes its own cards in place of those of "all": Miss holds 99 alone,
    // while DamBuff, not named, falls back to 5 and 6.
    EXPECT_EQ(d.cards.at(eFormulaDeck::Miss), (std::vector<std::int32_t>{99}));
    EXPECT_EQ(d.cards.at(eFormulaDeck::DamBuff), (std::vector<std::int32_t>{5, 6}));
    ASSERT_EQ(d.fighters.size(), 1u);
    const auto& f = d.fighters[0];
    EXPECT_EQ(f.camp, eCamp_Bule);
    EXPECT_EQ(f.row, 1);
    EXPECT_EQ(f.column, 3);
    EXPECT_EQ(f.pos, -2);
    EXPECT_EQ(f.interval, 1.5f);
    // A single number fills the first of the six values and leaves the other five at 0; a list
    // fills them in order.
    EXPECT_EQ(f.attributes.at(eFightingLV2_Attack), (std::array<std::int32_t, 6>{800, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.attributes.at(eFightingLV2_Def), (std::array<std::int32_t, 6>{10, 20, 30, 40, 50, 60}));
    ASSERT_EQ(f.skills.size(), 2u);
    EXPECT_EQ(f.skills[1].m_nSkillID, 12);
    EXPECT_EQ(f.skills[1].m_nSkillLevel, 3);
    EXPECT_EQ(f.skills[1].m_fCDTime, 0.5f);
    // "help" in the text ends up in m_bAvail.
    EXPECT_TRUE(f.skills[1].m_bAvail);
    // A fighter without skills gets one attack.
    ASSERT_TRUE(ReadFightDescription(With(""), d).Ok());
    // `d` still held fighter 7 with two skills from the first read. One fighter with one skill
    // shows that a read replaces the old content and does not add to it.
    ASSERT_EQ(d.fighters[0].skills.size(), 1u);
    EXPECT_EQ(d.fighters[0].skills[0].m_nSkillID, 1);
    EXPECT_EQ(d.fighters[0].skills[0].m_nSkillLevel, 1);
}

// Each case is one fault in an otherwise acceptable text, so reason and field can be checked
// together. The field is a path with indexes from 0: a repeated id is charged to the second
// fighter, fighters[1].id. Points count from 0 too, so a grid of [2, 2] ends at row 1 and [2, 0]
// lies outside. A text that merely stops is CutShort, while a wrong character or a number too
// large is BadValue.
TEST(FightDescription, RefusesWithReasonAndField) {
    const stage::LogCapture quiet;
    const struct {
        std::string text;
        ReadRefusal reason;
        std::string field;
    } cases[] = {
        {R"({"grid": [3, 3])", ReadRefusal::CutShort, "json"},
        {R"({"grid": ]})", ReadRefusal::BadValue, "json"},
        {R"({"grid": 1e999})", ReadRefusal::BadValue, "json"},
        {With(R"("gird": [3, 3])"), ReadRefusal::UnknownPart, "gird"},
        {With("", R"({"id": 1, "side": "red", "point": [0, 0], "life": 1, "speed": 3})"), ReadRefusal::UnknownPart,
         "fighters[0].speed"},
        {With("", R"({"id": 1, "side": "red", "point": [0, 3], "life": 1})"), ReadRefusal::BadValue,
         "fighters[0].point"},
        {With(R"("grid": [2, 2])", R"({"id": 1, "side": "red", "point": [2, 0], "life": 1})"), ReadRefusal::BadValue,
         "fighters[0].point"},
        {With("", R"({"id": 1, "side": "green", "point": [0, 0], "life": 1})"), ReadRefusal::BadValue,
         "fighters[0].side"},
        {With("", kFighter + "," + kFighter), ReadRefusal::BadValue, "fighters[1].id"},
        {With("", R"({"id": 1, "side": "red", "point": [0, 0], "life": 1, "attributes": {"Strength": 1}})"),
         ReadRefusal::UnknownPart, "fighters[0].attributes.Strength"},
        {With("", R"({"id": 1, "side": "red", "point": [0, 0], "life": 1, "skills": [{"level": 1}]})"),
         ReadRefusal::BadValue, "fighters[0].skills[0].id"},
        {With(R"("seed": 4)"), ReadRefusal::BadValue, "cards"},
        {R"({"cards": {"Luck": [1]}, "fighters": [)" + kFighter + "]}", ReadRefusal::UnknownPart, "cards.Luck"},
        {R"({"cards": {"Miss": [1]}, "fighters": [)" + kFighter + "]}", ReadRefusal::BadValue, "cards.DamAddHP"},
        {With(R"("mods": [1, 2])"), ReadRefusal::BadValue, "mods"},
        {With(R"("frame": 0)"), ReadRefusal::BadValue, "frame"},
        {With("", ""), ReadRefusal::BadValue, "fighters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FightDescription d;
        // A value that none of the texts contains, so a reader that wrote into `d` before finding
        // the fault would be caught below.
        d.rows = 9;
        const ReadResult r = ReadFightDescription(c.text, d);
        EXPECT_EQ(r.Reason(), c.reason);
        EXPECT_EQ(r.Field(), c.field);
        EXPECT_EQ(d.rows, 9);  // nothing taken from a refused description
    }
}

}  // namespace

// The hero record and its companions: every member of a hero through a round
// trip, equipment and genius slots by position, the trick map, the
// experience events, the pet and secret bags and the copies; the main
// character's attribute texts and the timing puzzle's steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Records/S_CharAttr.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/Records/S_HeroFrontExpEvent.h"
#include "Tervalo/Records/S_PetPack.h"
#include "Tervalo/Records/S_SCodeMsgData.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/Records/S_SkillSecretPack.h"
#include "Tervalo/Records/S_StatusInfo.h"
#include "tests/Tervalo/Records/RecordTestSupport.h"

namespace {

using recordtest::Lines;
using recordtest::Read;
using recordtest::RecordTool;
using recordtest::Write;

// The first hole is 0 so that a zero entry must keep its place in front of the 7 when the item is
// written and read.
S_CharItem Item(uint16_t id, int64_t onlyId) {
    S_CharItem item;
    item.ustItemID = id;
    item.nOnlyInt = onlyId;
    item.lstHole = {0, 7};
    return item;
}

// The experience is above the 32-bit range, so a narrowed read or write changes it.
S_Pet Pet(int64_t onlyId, uint16_t level) {
    S_Pet pet;
    pet.dwOnlyID = onlyId;
    pet.ustLevel = level;
    pet.nExp = 5000000000LL;
    return pet;
}

// A hero with something in every member: two of six equipment positions, a
// trick map, genius slots with absent entries, a bag and a pet.
S_Hero FixtureHero() {
    S_Hero hero;
    S_CharSkill skill;
    skill.nSkillID = 101;
    skill.n64SkillOnlyID = 900000000001LL;
    hero.lstSkillID = {skill};
    // Makes six absent entries, of which only positions 1 and 4 are filled. The gaps on both sides
    // let a test notice equipment that moved to another slot.
    hero.vecEquip.emplace(6);
    (*hero.vecEquip)[1] = Item(1201, 31);
    (*hero.vecEquip)[4] = Item(1305, 32);
    // Neighbouring attributes get different values, so two that trade places change the written
    // text.
    for (std::size_t i = 0; i < hero.vAttr.size(); ++i) hero.vAttr[i] = static_cast<int32_t>(10 + i);
    hero.vBaseAttr[8] = 9;
    hero.vSkillXiuWei[0] = 3;
    hero.vSkillWuXing[11] = 4;
    hero.vGrowUpAttr[2] = 5;
    hero.vInitBaseAttr[1] = 6;
    // Unlike the equipment, the genius array already exists in a new hero, so its slots are set
    // without making it first. Slots 0 and 3 get equal copies.
    S_GeniusInfo genius;
    genius.nGeniusID = 301;
    genius.bCanUse = true;
    (*hero.vGenius)[0] = genius;
    (*hero.vGenius)[3] = genius;
    hero.dwOnlyID = 77001;
    hero.nID = 12;
    hero.ustLevel = 40;
    hero.nExp = 123456789012LL;
    hero.ustSects = -2;
    hero.bState = 4;
    hero.bMainRole = true;
    hero.eCamp = 2;
    hero.vSelSkill[0] = 900000000001LL;
    S_CharJingMai point;
    point.nJingMaiID = 2;
    point.bCover = true;
    hero.lstJingMai = {point};
    hero.lTuPoTime = 1766900000000LL;
    S_HeroExperience event;
    event.nEventID = 8;
    event.fNeedTime = 2.5f;
    hero.lstHeroExperience = {event};
    hero.pExpBag.emplace();
    hero.pExpBag->eCurPackType = 5;
    hero.pExpBag->dicPackItem.Set(int64_t{41}, Item(2001, 41));
    hero.dicTrick.Set(int64_t{900000000001}, 3);
    // Makes a list holding one item, so this member is present rather than null in the written
    // hero.
    hero.vecFaBao.emplace(1, Item(4001, 51));
    hero.dicDanYaoProLv1.Set(1001, 2);
    hero.dicDanYaoProLv2.Set(1002, 1);
    // 65535 is the largest level the 16-bit parameter can carry.
    hero.sPet = Pet(61, 65535);
    return hero;
}

}  // namespace

TEST(HeroRecordsTest, EveryMemberSurvivesARoundTripInAnyOrder) {
    const std::string text = Write(FixtureHero());
    // python3 json sees the hero's fifty members, none of them null.
    const auto layout = Lines(RecordTool("layout", text));
    // Must stop the test here, since back() on an empty list is undefined behaviour.
    ASSERT_FALSE(layout.empty());
    const std::string& hero = layout.back();
    // Members are separated by single spaces, so 49 spaces mean 50 members. A member added to the
    // hero changes this count, and FixtureHero() must then fill it or the null check below fails.
    EXPECT_EQ(std::count(hero.begin(), hero.end(), ' ') + 1, 50) << hero;
    EXPECT_EQ(hero.find("=null"), std::string::npos) << hero;
    // The first 12 and last 14 characters pin the order in which the members are written, at both
    // ends.
    EXPECT_EQ(hero.substr(0, 12), "1SD 2EP 3BR ");
    EXPECT_EQ(hero.substr(hero.size() - 14), "48DV 49DV 50PT");

    // Comparing written texts covers each member the writer puts out without naming them one by
    // one.
    EXPECT_EQ(Write(Read<S_Hero>(text)), text);
    for (const auto& shuffled : Lines(RecordTool("shuffle", text, "4"))) {
        // The input order must not matter: whatever order the members arrive in, they are written
        // back in the fixed one.
        EXPECT_EQ(Write(Read<S_Hero>(shuffled)), text);
    }
}

TEST(HeroRecordsTest, EquipmentAndGeniusSlotsKeepTheirPositions) {
    // No equipment member: no array, skipped by both conversions.
    const auto bare = Read<S_Hero>(R"({"11ID":"5"})");
    EXPECT_FALSE(bare.vecEquip);
    const auto bareBody = nlohmann::json::parse(Write(bare));
    EXPECT_TRUE(bareBody["2EP"].is_null());
    // An absent genius member becomes ten absent entries, written as nulls.
    ASSERT_TRUE(bare.vGenius);
    ASSERT_EQ(bare.vGenius->size(), 10u);
    for (const auto& entry : *bare.vGenius) EXPECT_FALSE(entry);
    EXPECT_EQ(bareBody["9GS"], nlohmann::json::parse("[null,null,null,null,null,null,null,null,null,null]"));

    const std::string item = Write(Item(1201, 31));
    const std::string equip = "[null,null," + item + ",null,null,null]";
    // The two genius entries given here stay two. The ten absent entries seen above stand in only
    // for a missing member and do not pad a shorter list.
    const auto hero = Read<S_Hero>(R"({"2EP":)" + equip + R"(,"9GS":[null,{"1GD":"301","2LK":"1"}]})");
    ASSERT_TRUE(hero.vecEquip);
    ASSERT_EQ(hero.vecEquip->size(), 6u);
    ASSERT_TRUE((*hero.vecEquip)[2]);
    EXPECT_EQ((*hero.vecEquip)[2]->ustItemID, 1201);
    ASSERT_EQ(hero.vGenius->size(), 2u);
    // The entry is tested before it is read, so an absent one fails the check instead of being
    // dereferenced.
    EXPECT_TRUE((*hero.vGenius)[1] && (*hero.vGenius)[1]->bLock);
    const std::string back = Write(hero);
    // The text searched for holds the whole array, nulls included, so a dropped or moved slot is
    // not found.
    EXPECT_NE(back.find(R"("2EP":)" + equip + ","), std::string::npos) << back;
    // 3CE was not in the input, yet it is written as "0": an entry that is present writes its
    // unset flags too.
    EXPECT_NE(back.find(R"("9GS":[null,{"1GD":"301","2LK":"1","3CE":"0"}])"), std::string::npos) << back;
}

TEST(HeroRecordsTest, TricksTravelAsKeyValueRecordsAndPillsAsPairs) {
    // The pills come as one flat list of key, value, key, value, so [1001,2,1002,1] means 1001 has
    // 2 and 1002 has 1. The null among the tricks is skipped when read, and is therefore not
    // written back.
    const auto hero = Read<S_Hero>(R"({"46TK":[{"1KY":"900000000001","2VE":"3"},null],"48DV":[1001,2,1002,1]})");
    ASSERT_EQ(hero.dicTrick.Count(), 1);
    EXPECT_EQ(hero.dicTrick.Get(900000000001LL), 3);
    ASSERT_EQ(hero.dicDanYaoProLv1.Count(), 2);
    EXPECT_EQ(hero.dicDanYaoProLv1.Get(1001), 2);
    EXPECT_EQ(hero.dicDanYaoProLv1.Get(1002), 1);
    const auto body = nlohmann::json::parse(Write(hero));
    EXPECT_EQ(body["46TK"], nlohmann::json::parse(R"([{"1KY":"900000000001","2VE":"3"}])"));
    EXPECT_TRUE(nlohmann::json::parse(Write(S_Hero{}))["46TK"].is_null());  // no tricks, no member

    // The capture has to exist before the read, because the duplicate is reported while reading.
    // The first value, 1, is kept and the second is dropped with an error.
    stage::LogCapture log;
    const auto twice = Read<S_Hero>(R"({"46TK":[{"1KY":"8","2VE":"1"},{"1KY":"8","2VE":"2"}]})");
    EXPECT_EQ(twice.dicTrick.Get(8), 1);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "S_Hero.dicTrick: key 8 given twice"));
}

TEST(HeroRecordsTest, InitDataCopiesTheSlotRecordsAndSharesNothing) {
    S_Hero source = FixtureHero();
    (*source.vGenius)[0]->bLock = true;
    S_Hero copy;
    // InitData leaves this text alone, so a value set before the copy must still be there
    // afterwards.
    copy.strJ10 = "kept";
    copy.InitData(source);
    EXPECT_EQ(copy.strJ10, "kept");
    EXPECT_EQ(copy.dwOnlyID, 77001);
    EXPECT_EQ(copy.dicTrick.Get(900000000001LL), 3);
    // Equipment by position, absent places kept absent.
    ASSERT_TRUE(copy.vecEquip);
    ASSERT_EQ(copy.vecEquip->size(), 6u);
    EXPECT_FALSE((*copy.vecEquip)[0]);
    EXPECT_EQ((*copy.vecEquip)[4]->ustItemID, 1305);
    // Genius slots at their index; an absent one is copied as zeros.
    ASSERT_EQ(copy.vGenius->size(), 10u);
    EXPECT_TRUE((*copy.vGenius)[0]->bLock);
    ASSERT_TRUE((*copy.vGenius)[1]);
    EXPECT_EQ((*copy.vGenius)[1]->nGeniusID, 0);
    EXPECT_EQ((*copy.vGenius)[3]->nGeniusID, 301);
    EXPECT_EQ(copy.pExpBag->dicPackItem.Get(41).ustItemID, 2001);
    EXPECT_EQ(copy.sPet->ustLevel, 65535);
    EXPECT_EQ(copy.vecFaBao->size(), 1u);

    (*copy.vecEquip)[4]->ustItemID = 1;
    // The edits around this line change the copy only. Were anything shared, the source would show
    // item 1, two bag entries or skill 1 instead of 1305, one entry and 101.
    copy.pExpBag->dicPackItem.Set(int64_t{42}, Item(2002, 42));
    copy.lstSkillID[0].nSkillID = 1;
    EXPECT_EQ((*source.vecEquip)[4]->ustItemID, 1305);
    EXPECT_EQ(source.pExpBag->dicPackItem.Count(), 1);
    EXPECT_EQ(source.lstSkillID[0].nSkillID, 101);

    // A bag and a pet are made even when the source has none.
    S_Hero fresh;
    fresh.InitData(S_Hero{});
    EXPECT_TRUE(fresh.pExpBag && fresh.sPet);
    // These two stay absent rather than becoming empty lists, so code using a copied hero must
    // still test them before reading.
    EXPECT_FALSE(fresh.vecEquip || fresh.vecFaBao);
}

TEST(HeroRecordsTest, ExperienceEventsAndFrontEvents) {
    // A null reward list is read as an empty one, and an empty one is written as null again, so
    // both forms mean no rewards.
    const auto event = Read<S_HeroExperience>(R"({"1ED":"8","6RM":null,"7NE":"2.5","9IX":"3"})");
    EXPECT_TRUE(event.lstRewardItem.empty());
    EXPECT_FLOAT_EQ(event.fNeedTime, 2.5f);
    EXPECT_TRUE(nlohmann::json::parse(Write(event))["6RM"].is_null());

    // Two events of one index are both kept; read and written again, every
    // event has the members it was read with.
    const std::string front =
        R"({"1HD":"77001","2OR":"1","3FT":[{"1ED":"8","9IX":"3","6RM":[{"1ID":"5","2IT":"2","3QY":"1"}]},)"
        R"({"1ED":"9","9IX":"3","3HE":"4"}]})";
    const auto record = Read<S_HeroFrontExpEvent>(front);
    EXPECT_EQ(record.lHeroOnlyID, 77001);
    EXPECT_TRUE(record.bOver);
    ASSERT_EQ(record.lstFrontEvent.size(), 2u);
    // at() throws when the list is empty, which gtest reports as a failure; operator[] would be
    // undefined there.
    EXPECT_EQ(record.lstFrontEvent[0].lstRewardItem.at(0).m_nItemCount, 2);
    EXPECT_EQ(record.lstFrontEvent[1].eHeroEventType, 4);
    const auto written = nlohmann::json::parse(Write(record))["3FT"];
    // The record is written, read and written once more. Comparing the two results catches a
    // member that is written but not read back.
    const auto read = nlohmann::json::parse(Write(Read<S_HeroFrontExpEvent>(Write(record))))["3FT"];
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written, read);
    // The comparison above would also hold if a member were lost on the first read, so two values
    // are checked against the input itself.
    EXPECT_EQ(written[0]["6RM"][0]["1ID"], "5");
    EXPECT_EQ(written[1]["3HE"], "4");
}

TEST(HeroRecordsTest, StatusPetAndSecretRecords) {
    const std::string status = R"({"1SD":"17","2AE":"3600","3RE":"1766900000000"})";
    const auto info = Read<S_StatusInfo>(status);
    EXPECT_EQ(info.nStatusID, 17);
    EXPECT_EQ(info.nActualTime, 3600);
    EXPECT_EQ(info.lRealStartTime, 1766900000000LL);
    // The input lists the members in the order they are written, so the texts can be compared
    // directly.
    EXPECT_EQ(Write(info), status);

    // Empty bags write no slot and read back empty.
    EXPECT_EQ(Write(S_PetPack{}), R"({"1PM":null})");
    EXPECT_EQ(Write(S_SkillSecretPack{}), R"({"1PM":null})");
    EXPECT_TRUE(Read<S_PetPack>(R"({"1PM":null})").dicPackItem.Empty());
    EXPECT_TRUE(Read<S_SkillSecretPack>("{}").dicPackItem.Empty());

    S_PetPack pets;
    // The bag travels as a plain list of pets, and each pet's own number becomes its key when
    // read. The key used here therefore has to equal the pet's number, or the lookup after the
    // round trip would miss it.
    pets.dicPackItem.Set(int64_t{5000000001}, Pet(5000000001, 65535));
    const auto back = Read<S_PetPack>(Write(pets));
    ASSERT_EQ(back.dicPackItem.Count(), 1);
    EXPECT_EQ(back.dicPackItem.Get(5000000001LL).ustLevel, 65535);  // the widest level
    EXPECT_EQ(back.dicPackItem.Get(5000000001LL).nExp, 5000000000LL);
    stage::LogCapture log;
    // Two pets with one number: the first, level 1, stays, and the second causes a single error.
    const auto twice = Read<S_PetPack>(R"({"1PM":[{"2OD":"7","5LL":"1"},{"2OD":"7","5LL":"2"}]})");
    ASSERT_EQ(twice.dicPackItem.Count(), 1);
    EXPECT_EQ(twice.dicPackItem.Get(7).ustLevel, 1);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    // Secrets follow the same scheme, with 1SD as the key: number 31 is found with a count of 4.
    const auto secrets = Read<S_SkillSecretPack>(R"({"1PM":[{"1SD":"31","2CT":"4"}]})");
    EXPECT_EQ(secrets.dicPackItem.Get(31).nCount, 4);

    S_SecretActiveInfo fitted;
    fitted.lSkillOnlyID = 900000000001LL;
    fitted.nLevel = 3;
    S_SecretActiveInfo copy;
    copy.InitData(fitted);
    EXPECT_EQ(copy.lSkillOnlyID, 900000000001LL);
    EXPECT_EQ(copy.nLevel, 3);
}

TEST(HeroRecordsTest, CustomSkillCopiesItsListsAndFactorMaps) {
    S_CustomSkill skill;
    skill.lstAddPro.resize(2);
    skill.mapStrengthenSkill.Set(4, 1.5f);
    skill.mapStrengthenMe.Set(5, 0.25f);
    S_CustomSkill copy;
    copy.InitData(skill);
    EXPECT_EQ(copy.lstAddPro.size(), 2u);
    EXPECT_FLOAT_EQ(copy.mapStrengthenSkill.Get(4), 1.5f);
    EXPECT_FLOAT_EQ(copy.mapStrengthenMe.Get(5), 0.25f);
    // Changing the copy must not reach the source, which keeps its 1.5 and its single entry. One
    // edit replaces a value and the other adds a key, so both kinds of change are tried.
    copy.mapStrengthenSkill.Set(4, 2.0f);
    copy.mapStrengthenMe.Set(6, 1.0f);
    EXPECT_FLOAT_EQ(skill.mapStrengthenSkill.Get(4), 1.5f);
    EXPECT_EQ(skill.mapStrengthenMe.Count(), 1);
}

TEST(HeroRecordsTest, CharacterAttributesFromTheirTexts) {
    std::vector<stage::NullableString> texts;
    // Gives 25 texts where 22 are used, each with its own value above the 32-bit range, so a
    // shifted index or a narrowed number shows.
    for (int k = 0; k < 25; ++k) texts.emplace_back(std::to_string(9000000000LL + k));
    S_CharAttr all;
    all.InitJson(texts);
    EXPECT_EQ(all.nAttr[0], 9000000000LL);
    EXPECT_EQ(all.nAttr[21], 9000000021LL);  // the texts beyond 22 are not read

    S_CharAttr some;
    // Filling with -1 first separates an attribute that was set to 0 from one that was not
    // touched.
    some.nAttr.fill(-1);
    // A text must be a number as a whole: "12x" gives 0, not 12. Empty and null texts also give 0,
    // so these overwrite the old value, unlike positions past the end of the list.
    some.InitJson(std::vector<stage::NullableString>{"1", "12x", "", stage::NullableString(), "-5"});
    EXPECT_EQ(some.nAttr[0], 1);
    EXPECT_EQ(some.nAttr[1], 0);  // not a decimal integer
    EXPECT_EQ(some.nAttr[2], 0);
    EXPECT_EQ(some.nAttr[3], 0);
    EXPECT_EQ(some.nAttr[4], -5);
    EXPECT_EQ(some.nAttr[5], -1);  // beyond the texts: kept
    // No list at all changes nothing, so the values read before stay.
    some.InitJson(std::nullopt);
    EXPECT_EQ(some.nAttr[0], 1);
}

TEST(HeroRecordsTest, TimingPuzzleSteps) {
    const S_SCodeMsgData none;
    // 10 is the answer for a step that has no entry, be it negative or past the end. The count of
    // steps is 0 in that case, so the two calls must not be confused.
    EXPECT_EQ(none.GetNeedCount(0, false), 10);
    EXPECT_EQ(none.GetNeedCount(-1, true), 10);
    EXPECT_EQ(none.GetNeedCnt(), 0);

    // Of the first six numbers 4, 0, -2, 5, 3, 3 the positive ones stay as 4, 5, 3, 3, and the 9
    // in seventh place is not looked at. Dropping the others moves the rest up, so step 1 needs 5
    // and step 4 is already past the end.
    const auto puzzle = Read<S_SCodeMsgData>(R"({"1BN":"200","5NT":[4,0,-2,5,3,3,9],"6NE":[2]})");
    EXPECT_EQ(puzzle.GetNeedCount(1, false), 5);
    EXPECT_EQ(puzzle.GetNeedCnt(), 4);  // the first six looked at, the positive kept
    EXPECT_EQ(puzzle.GetNeedCount(4, false), 10);
    // The flag chooses the second list, [2], whose step 0 needs 2 where the first list would give
    // 4.
    EXPECT_EQ(puzzle.GetNeedCount(0, true), 2);
    EXPECT_EQ(puzzle.GetNeedCount(-1, false), 10);

    S_SCodeMsgData held;
    // Values set beforehand show that the copy overwrites: the puzzle's 0 replaces the 9, and its
    // four steps replace the single 1 instead of following it.
    held.nShockTimeMax = 9;
    held.vNeedCnt = {1};
    held.SetServerData(&puzzle);
    EXPECT_EQ(held.nBlinkTimeMin, 200);
    EXPECT_EQ(held.nShockTimeMax, 0);
    EXPECT_EQ(held.vNeedCnt, (std::vector<int32_t>{4, 5, 3, 3}));
    // A null source is ignored and the four steps remain.
    held.SetServerData(nullptr);
    EXPECT_EQ(held.GetNeedCnt(), 4);
}

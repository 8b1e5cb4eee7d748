// The binary bodies of the fight, arena, tournament, payment and advert
// messages against the layouts that tests/fixtures/msg2_binary.py builds with
// python3's struct: received frames are read into their fields and written
// back byte for byte; the fight logs the client sends are written as built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckTryHeroRecruit.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateHero.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_HWP_ResultData.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_S_C_AckFightDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SoloArenaFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Parameter.h"
#include "Tervalo/Messages/Msg_S_C_Ads_ParameterEx.h"
#include "Tervalo/Records/SArenaFightDetail.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using msgtest::DecodeAs;
using msgtest::FromHex;
using msgtest::Hex;

// Runs the script once for the named fixture and returns its standard output as hex text. Some
// tests decode that text with FromHex, while the fight log and payment tests compare it directly
// with Hex output, so both must spell hex the same way down to the last character.
std::string Fixture(const std::string& name) {
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                            "/msg2_binary.py\" " + name;
    return externaltool::RunCommand(cmd).out;
}

// Encodes through MsgCodec, so the result holds the 17-byte header as well as the body. A refused
// encode is recorded with the class name and the test carries on, because gtest's ASSERT macros
// cannot be used in a function that returns a value.
std::string Encoded(MsgBase& msg) {
    std::vector<uint8_t> frame;
    EXPECT_TRUE(MsgCodec::Encode(msg, frame)) << msg.GetClassName();
    return Hex(frame);
}

// The fighter that msg2_binary.py's arena_hero(seed) writes.
void ExpectArenaHero(const SArenaHeroInfo& h, int seed) {
    // Fields written with the seed differ from fighter to fighter, so a record read from the wrong
    // place shows up here. The plain constants are the same for all seeds and catch only shifts
    // within a record.
    EXPECT_EQ(h.nHeroID, seed + 1);
    EXPECT_EQ(h.nPosition, seed);
    EXPECT_EQ(h.vAttr[0], seed);
    // Index 0 holds the seed and index 34 holds 340 more: with seed 5 the two are 5 and 345.
    EXPECT_EQ(h.vAttr[34], 340 + seed);
    // This value and nOnlyID below do not fit in 32 bits, so a reader that takes only four bytes
    // fails here.
    EXPECT_EQ(h.vSkillID[5], 1000000000035LL + seed);
    EXPECT_EQ(h.nHP, 900 + seed);
    EXPECT_EQ(h.nTempFightTime, 12);
    EXPECT_EQ(h.nExtraAtt[3], 3);
    // The float values in this check are exact in binary, so they survive the trip without
    // rounding.
    EXPECT_FLOAT_EQ(h.nExtraAttPer[3], 1.25f);
    EXPECT_EQ(h.nExtraCritDef[0], 800);
    EXPECT_FLOAT_EQ(h.nExtraCritDefPer[1], 0.75f);
    EXPECT_EQ(h.nCDTime, 13);
    EXPECT_TRUE(h.bStrike);
    EXPECT_EQ(h.nSkillIndex, 2);
    EXPECT_FLOAT_EQ(h.nSkillDamRate[3], 3.0f);
    EXPECT_TRUE(h.bHaveSkillWeapon[0]);
    EXPECT_FALSE(h.bHaveSkillWeapon[1]);
    EXPECT_TRUE(h.nUniqueSkill);
    EXPECT_EQ(h.nPreAttackAddValue, 23);
    EXPECT_FLOAT_EQ(h.lstSkillLvUpStarDamPer[3], 0.5f);
    EXPECT_EQ(h.lstCurSpeAttrType[3], 83);
    EXPECT_EQ(h.lstSecretID[5], 95);
    EXPECT_EQ(h.lstSecretLevel[5], 5);
    EXPECT_EQ(h.nOnlyID, 5000000000LL + seed);
    EXPECT_EQ(h.nPetID, 24);
}

// Works on bare records, without a frame or header, so a size error shows here before it shifts
// everything behind it in the larger messages.
TEST(BinaryRecordLayoutTest, ArenaFighterAndFightStepHaveTheirFixedLayouts) {
    const std::vector<uint8_t> hero = FromHex(Fixture("arena_hero"));
    ASSERT_EQ(hero.size(), 779u);
    SArenaHeroInfo h;
    NativeCursor r(std::as_const(hero));
    ASSERT_TRUE(h.Init(r));
    // Init must consume exactly the record. The messages below hold these records back to back,
    // where one byte too few or too many would misplace each later one.
    EXPECT_EQ(r.Position(), 779u);
    ExpectArenaHero(h, 5);
    // The buffer starts as zeros, so a field that Write leaves out differs from the fixture
    // wherever the fixture holds something else.
    std::vector<uint8_t> back(779);
    NativeCursor w(back);
    ASSERT_TRUE(h.Write(w));
    EXPECT_EQ(Hex(back), Hex(hero));

    // The three reserved bytes after the attacker are skipped whatever they hold.
    const std::vector<uint8_t> step = FromHex(Fixture("arena_detail"));
    ASSERT_EQ(step.size(), 195u);
    SArenaFightDetail d;
    NativeCursor rs(std::as_const(step));
    ASSERT_TRUE(d.Init(rs));
    EXPECT_EQ(rs.Position(), 195u);
    // The expected numbers fit a step with seed 7: the time is 1000 + 7 and nAttackHP is 777 + 7 =
    // 784. Result 8 then has position 7 * 10 + 8 = 78, trick 300 + 78 and HP 5000 - 78 = 4922.
    EXPECT_EQ(d.nFightTime, 1007);
    EXPECT_TRUE(d.bNeedDoubleHit);
    EXPECT_FALSE(d.bNeedStrike);
    EXPECT_EQ(d.nDamCount, 2);
    EXPECT_EQ(d.nSrcValue, -50);
    ASSERT_TRUE(d.sResult);
    ASSERT_EQ(d.sResult->size(), 9u);
    EXPECT_EQ((*d.sResult)[8]->nTargetPos, 78);
    EXPECT_EQ((*d.sResult)[8]->ustTrickID, 378);
    EXPECT_EQ((*d.sResult)[8]->nTargetHP, 5000 - 78);
    EXPECT_EQ(d.nAttackHP, 784);
    std::vector<uint8_t> again(195);
    NativeCursor ws(again);
    ASSERT_TRUE(d.Write(ws));
    // Bytes 8 to 10 are the one place where reading and writing back is not an identity, so the
    // comparison uses a copy of the input with those three cleared.
    auto expected = step;
    expected[8] = expected[9] = expected[10] = 0;  // written as zeros
    EXPECT_EQ(Hex(again), Hex(expected));
}

TEST(BinaryFrameTest, TournamentDataIsReadInFullAndWrittenBack) {
    const auto frame = FromHex(Fixture("tourn_data"));
    // The 17 bytes are the message header and the rest is the body: 4 + 5590 + 50 = 5644, so 5661
    // in all.
    ASSERT_EQ(frame.size(), 17u + 4u + 5590u + 50u);
    auto msg = DecodeAs<Msg_S_C_Ack_TournData>(frame);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nResult, 0);
    // The nested parts are held through pointers. ASSERT leaves the test when one is null, so the
    // lines below may dereference them.
    ASSERT_TRUE(msg->sData.sDataBase && msg->sData.sDataBase->sTHead);
    const STournDataBase& base = *msg->sData.sDataBase;
    EXPECT_EQ(base.sTHead->nDBID, 987654321098LL);
    EXPECT_EQ(base.sTHead->szCharName, "侠客名字");
    EXPECT_EQ(base.sTHead->nLevel, 55);
    // Negative values here and in stLastGetValue show that the fields are read as signed.
    EXPECT_EQ(base.nCurWinning, -2);
    EXPECT_EQ(base.nSumPrestige, 1234);
    EXPECT_TRUE(base.bJoin);
    EXPECT_EQ(base.n64ClearDataTime, 1700000000123LL);
    EXPECT_EQ(base.stLastGetValue, -7);
    ASSERT_TRUE(msg->sData.sHeros && msg->sData.sHeros->sHeroData);
    ASSERT_EQ(msg->sData.sHeros->sHeroData->size(), 5u);
    ExpectArenaHero(*(*msg->sData.sHeros->sHeroData)[0], 0);
    // The last place carries hero id -1 and still counts as an entry, which is why the size above
    // is 5 and not the number of real fighters.
    EXPECT_EQ((*msg->sData.sHeros->sHeroData)[4]->nHeroID, -1);
    // All 30 history places are read, the empty ones too.
    ASSERT_TRUE(msg->sData.sLog && msg->sData.sLog->sTHistory);
    ASSERT_EQ(msg->sData.sLog->sTHistory->size(), 30u);
    EXPECT_EQ((*msg->sData.sLog->sTHistory)[29]->szDstCharaName, "敌手29");
    EXPECT_EQ((*msg->sData.sLog->sTHistory)[29]->stRound, 29);
    EXPECT_EQ((*msg->sData.sLog->sTHistory)[1]->lStartTime, 0);
    EXPECT_EQ(msg->sData.n64LastClearTime, 1711111111111LL);
    EXPECT_EQ(msg->sTopOne.szCharName, "榜首");
    EXPECT_EQ(msg->sTopOne.byCamp, 2);
    // Writing back covers the fields not checked one by one: a value that was read wrongly or
    // dropped changes the bytes.
    EXPECT_EQ(Encoded(*msg), Hex(frame));
}

TEST(BinaryFrameTest, ComputedFightsAreReadInFullAndWrittenBack) {
    // 1247: the fight with its 300 steps.
    const auto fight = FromHex(Fixture("fight_data_ex"));
    // The steps have the same 195 bytes as the single step tested above, so they alone take 58500
    // of the 59933 bytes.
    ASSERT_EQ(fight.size(), 17u + 4u + 1412u + 300u * 195u);
    auto data = DecodeAs<Msg_S_C_AckFightDataEx>(fight);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->nResult, 1);
    const SServerFightData_NoJson& f = data->sFightData;
    // In hex this is 0123456789ABCDEF. Its eight bytes all differ, so a swapped byte order or a
    // lost half gives another number.
    EXPECT_EQ(f.lKey, 81985529216486895LL);
    EXPECT_TRUE(f.bMonster);
    EXPECT_FALSE(f.bCanFight);
    EXPECT_EQ(f.strCharName, "山贼");
    ASSERT_TRUE(f.vHero && f.vMonster);
    ASSERT_EQ(f.vHero->size(), 9u);
    EXPECT_EQ((*f.vHero)[0]->lOnlyID, 7000);
    EXPECT_EQ((*f.vHero)[0]->lstSkillID[3], 14);
    EXPECT_EQ((*f.vMonster)[8]->nID, 118);
    EXPECT_EQ(f.sFightDetail[299].nFightTime, 1299);
    // Step 1 is blank while step 299 is filled. A reader that stopped at the first blank step
    // would miss the last one.
    EXPECT_EQ(f.sFightDetail[1].nFightTime, 0);
    EXPECT_EQ(Encoded(*data), Hex(fight));

    // 1315: the solo-arena fight with materials and drops.
    const auto solo = FromHex(Fixture("solo_fight"));
    // Nine fighters of 779 bytes take 7011 of the 26547 bytes of fight data.
    ASSERT_EQ(solo.size(), 17u + 8u + 26547u + 20u + 40u);
    auto s = DecodeAs<Msg_S_C_Ack_SoloArenaFightData>(solo);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->nFightSoloID, 12);
    EXPECT_EQ(s->sData.strCharName, "对手");
    ASSERT_TRUE(s->sData.sDstData && s->sData.sFightDetail);
    EXPECT_EQ(s->sData.sDstData->size(), 9u);
    ExpectArenaHero(*(*s->sData.sDstData)[8], 8);
    EXPECT_EQ((*s->sData.sDstData)[1]->nHeroID, -1);
    EXPECT_EQ(s->sData.sFightDetail->size(), 100u);
    EXPECT_EQ((*s->sData.sFightDetail)[99]->nAttackHP, 777 + 99);
    EXPECT_EQ(s->nMaterial[4], 3);
    EXPECT_EQ(s->nDropItemID[4], 5000000000LL);
    EXPECT_EQ(Encoded(*s), Hex(solo));

    // 1539: the tournament fight of both sides.
    const auto tourn = FromHex(Fixture("tourn_fight"));
    ASSERT_EQ(tourn.size(), 17u + 37u + 33604u);
    auto t = DecodeAs<Msg_S_C_Ack_TournFightData>(tourn);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->nDstDBID, 44);
    EXPECT_TRUE(t->bBeFight);
    ASSERT_TRUE(t->sData.sSrcData);
    // The attacking side's fighters are seeded from 20, so index 4 has seed 24. Seeds differing
    // from the index show that the right side was read.
    ExpectArenaHero(*(*t->sData.sSrcData)[4], 24);
    EXPECT_EQ(t->sData.szSrcCharName, "攻方");
    EXPECT_EQ(t->sData.nDstAidCount, 3);
    EXPECT_TRUE(t->sData.bDraw);
    EXPECT_EQ(t->sData.nRound, 17);
    EXPECT_EQ(Encoded(*t), Hex(tourn));
}

TEST(BinaryFrameTest, ShortComputedFightIsRefused) {
    // The capture has to exist before Decode runs, since it is what the check on the error line
    // reads.
    stage::LogCapture log;
    auto fight = FromHex(Fixture("tourn_fight"));
    fight.resize(fight.size() - 1);
    // The length at the start of the frame, low byte first, is set to the shortened size. For
    // 33657 bytes that is 0x79, 0x83. Header and frame then agree, and what remains wrong is the
    // body, which is one byte short.
    fight[0] = static_cast<uint8_t>(fight.size() & 0xff);
    fight[1] = static_cast<uint8_t>((fight.size() >> 8) & 0xff);
    EXPECT_EQ(MsgCodec::Decode(fight), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "refused"));
}

// The fighters, steps and results that msg2_binary.py's fight logs hold.
std::shared_ptr<SVersifyFightCharData> Fighter(int seed) {
    // The encoded logs are compared with the script's output byte for byte, so a value changed
    // here must change there too. Seed 10, used for the monster, gives only id 910, id 310 and
    // position 10.
    auto f = std::make_shared<SVersifyFightCharData>();
    f->lOnlyID = 900 + seed;
    f->nID = static_cast<int16_t>(300 + seed);
    f->nPosition = static_cast<uint8_t>(seed);
    f->nHP = 800;
    f->nMaxHP = 1000;
    f->nCDTime = 25;
    f->lstSkillID = {1, 2, 3, 4};
    f->lstSkillLv = {5, 6, 7, 8};
    f->nWuXing = -3;
    for (int i = 0; i < 11; ++i) f->vAttr[static_cast<std::size_t>(i)] = i + seed;
    return f;
}

// Each call makes a new object, so the fixed arrays and the lists filled below never share a
// status.
std::shared_ptr<SStatusInfo> Status(int seed) {
    auto s = std::make_shared<SStatusInfo>();
    s->ustStatusID = static_cast<int16_t>(700 + seed);
    s->nLevel = static_cast<uint8_t>(seed);
    return s;
}

// Fills the statuses in both forms, two in the fixed array and one in the list. The compact log
// test expects exactly that one list entry after reading back.
std::shared_ptr<SVersifyFightResult> Result(int seed) {
    auto r = std::make_shared<SVersifyFightResult>();
    r->nTargetPos = static_cast<uint8_t>(seed);
    r->nTargetValue = -100 * seed;
    r->bWard = 1;
    r->bCriticalHit = true;
    r->nTagHP = 444;
    r->nFuDongMod = 2;
    r->ustTrickID = 55;
    r->nGeDangRandMod = 3;
    r->nCritRandMod = 4;
    r->nTargetSkillIndex = 1;
    r->lstTargetStatusID[0] = Status(0);
    r->lstTargetStatusID[1] = Status(1);
    r->m_lstTargetStatus = {Status(0)};
    return r;
}

// Fills both forms of the step, the fixed arrays and the lists, so that FillFullLog and
// FillCompactLog can use the same helper.
std::shared_ptr<SVersifyFightDetail> Detail(int seed) {
    auto d = std::make_shared<SVersifyFightDetail>();
    d->nFightTime = 100 + seed;
    // Keeps the position in 0 to 19 however many steps are made: step 129 gets position 9.
    d->nAttackPos = static_cast<uint8_t>(seed % 20);
    d->bMyHero = true;
    d->bIsMutAtt = true;
    d->bNeedStrike = true;
    d->nDamCount = 2;
    d->nSrcHPRestore = 10;
    d->nSrcValue = 20;
    d->nStrikeDamage = 30;
    d->nAttSkillIndex = 1;
    d->nCurDanIndex = 5;
    d->nTriggerMod = 6;
    for (int i = 0; i < 3; ++i) {
        d->lstAttackStatusID[static_cast<std::size_t>(i)] = Status(i);
        d->m_lstAttackStatus.push_back(Status(i));
    }
    d->vResults[0] = Result(0);
    d->vResults[1] = Result(1);
    d->lstResult = {Result(0), Result(1)};
    return d;
}

// Fills single places by index and leaves the others as the message's constructor and Init made
// them.
void FillFullLog(SVersifyFightData& log, int details) {
    log.lKey = 31415926535LL;
    log.bWin = true;
    log.vHeros[0] = Fighter(0);
    log.vHeros[1] = Fighter(1);
    log.vHeros[2].reset();  // an empty place is written as a blank fighter
    log.vMonsters[0] = Fighter(10);
    // Starts a new array, so the log ends up with exactly the requested number of steps.
    log.vFightDetail.emplace();
    for (int i = 0; i < details; ++i) log.vFightDetail->push_back(Detail(i));
}

void FillCompactLog(SVersifyFightData& log, int details) {
    log.lKey = 31415926535LL;
    log.bWin = true;
    log.lstHero = {Fighter(0), Fighter(1)};
    log.lstMonster = {Fighter(10)};
    // Steps are appended, unlike the fighter lists, which are replaced. The log must therefore
    // come in with no steps.
    for (int i = 0; i < details; ++i) log.lstFightDetail.push_back(Detail(i));
}

TEST(FightLogTest, FullLogsAreTheFixedFighterPlacesAndEveryDetail) {
    Msg_C_S_ReqFightVersify full;
    full.Init(0);
    FillFullLog(full.sData, 2);
    EXPECT_EQ(Encoded(full), Fixture("versify_2"));
    // The fighter part has a fixed size and each step adds 501 bytes: 17 + 1899 + 1002 = 2918.
    EXPECT_EQ(full.m_sMsgHead.m_nlength, 17 + 1899 + 2 * 501);

    Msg_C_S_ReqFightVersifyEx ex;
    ex.Init(0);
    FillFullLog(ex.sData, 1);
    ex.nFightRealTime = 6543;
    ex.nFightTime = 6000;
    const std::string hex = Encoded(ex);
    EXPECT_EQ(hex, Fixture("versify_ex_1"));
    // Read back, the details are what the frame holds before the two times.
    auto back = DecodeAs<Msg_C_S_ReqFightVersifyEx>(FromHex(hex));
    ASSERT_TRUE(back && back->sData.vFightDetail);
    EXPECT_EQ(back->sData.vFightDetail->size(), 1u);
    EXPECT_EQ(back->nFightTime, 6000);
    EXPECT_EQ(Encoded(*back), hex);

    // Without a detail array the log ends after the fighters.
    stage::LogCapture log;
    Msg_C_S_ReqFightVersify bare;
    bare.Init(0);
    // A missing array does not stop the message: Encode still returns true, logs an error and
    // writes 1916 bytes.
    bare.sData.vFightDetail.reset();
    std::vector<uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(bare, frame));
    EXPECT_EQ(frame.size(), 17u + 1899u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "vFightDetail is null"));
}

TEST(FightLogTest, CompactLogCountsWhatFollows) {
    struct Case {
        int details;
        const char* fixture;
        std::size_t written;
    } cases[] = {{3, "versify_ex1_3", 3}, {130, "versify_ex1_130", 120}};
    // The second case goes over the limit: of 130 steps the first 120 are written and the encode
    // still succeeds. The times per case are those in the matching fixture.
    for (const Case& c : cases) {
        Msg_C_S_ReqFightVersifyEx1 msg;
        msg.Init(0);
        FillCompactLog(msg.sData, c.details);
        msg.nFightRealTime = c.details == 3 ? 6543 : 1;
        msg.nFightTime = c.details == 3 ? 6000 : 2;
        const std::string hex = Encoded(msg);
        EXPECT_EQ(hex, Fixture(c.fixture)) << c.details;
        auto back = DecodeAs<Msg_C_S_ReqFightVersifyEx1>(FromHex(hex));
        ASSERT_TRUE(back) << c.details;
        EXPECT_EQ(back->sData.lstFightDetail.size(), c.written);
        EXPECT_EQ(back->sData.lstHero.size(), 2u);
        EXPECT_EQ(back->sData.lstFightDetail[0]->m_lstAttackStatus.size(), 3u);
        EXPECT_EQ(back->sData.lstFightDetail[0]->lstResult[1]->m_lstTargetStatus.size(), 1u);
        EXPECT_EQ(back->nFightTime, msg.nFightTime);
    }
    // A compact log that claims more entries than it may hold is refused.
    auto damaged = FromHex(Fixture("versify_ex1_3"));
    // The hero count is at byte 9 of the body and goes from 2 to 10. The frame keeps its size, so
    // the length in the header still fits and the count is what gets it refused.
    damaged[17 + 9] = 10;  // ten heroes
    stage::LogCapture log;
    EXPECT_EQ(MsgCodec::Decode(damaged), nullptr);
}

TEST(FightLogTest, FighterAndLogOperations) {
    SVersifyFightCharData f;
    // The maximum has to be set first, because SetHp holds the value between 0 and nMaxHP: -5
    // becomes 0 and 250 becomes 100.
    f.nMaxHP = 100;
    f.SetHp(-5);
    EXPECT_EQ(f.nHP, 0);
    EXPECT_TRUE(f.IsDied());
    f.SetHp(250);
    EXPECT_EQ(f.nHP, 100);
    // An index out of range is ignored and the old one stays, here 0. There are four skills, so 3
    // is the highest that is taken.
    f.SetSkillIndex(7);
    EXPECT_EQ(f.GetCurSkillIndex(), 0);
    f.SetSkillIndex(3);
    EXPECT_EQ(f.GetCurSkillIndex(), 3);
    f.nPosition = 12;
    EXPECT_FALSE(f.IsRed());
    auto red = Fighter(2);
    // The answer is false for a living fighter at position 2 and for null alike, so it does not
    // tell a caller that the pointer is null.
    EXPECT_FALSE(f.IsInValidAttackTarget(red));
    EXPECT_FALSE(f.IsInValidAttackTarget(nullptr));

    auto src = std::make_shared<SVersifyFightData>();
    FillCompactLog(*src, 2);
    src->bCanFight = true;
    for (auto& h : src->lstHero) {
        // The starting values are made different from the current ones, so that the Clear below
        // has something visible to restore: HP from 1 to 640, the cooldown from 25 to 9 and the
        // skill index from 2 to 0.
        h->nBeginHP = 640;
        h->nInitCDTime = 9;
        h->nHP = 1;
        h->nSkillIndex = 2;
    }
    SVersifyFightData copy;
    copy.SetDataEx(src);
    EXPECT_EQ(copy.lKey, src->lKey);
    EXPECT_TRUE(copy.bCanFight);
    // Only the pointers are copied, so a change to a fighter made through one log is seen through
    // the other.
    EXPECT_EQ(copy.lstHero[0], src->lstHero[0]);  // the same fighter objects
    // With false the fighters stay and return to their starting values, while the steps are
    // dropped. The source keeps its own step list, which SetData reads below.
    copy.Clear(false);
    EXPECT_EQ(copy.lstHero.size(), 2u);
    EXPECT_EQ(copy.lstHero[1]->nHP, 640);
    EXPECT_EQ(copy.lstHero[1]->nCDTime, 9);
    EXPECT_EQ(copy.lstHero[1]->nSkillIndex, 0);
    EXPECT_TRUE(copy.lstFightDetail.empty());

    SVersifyFightData full;
    // Turns the list form into the fixed places. The second argument sets the number of step
    // places: the source has two steps, so the third place stays null. Results are shared with the
    // source, not copied.
    full.SetData(src, 3);
    EXPECT_EQ(full.vHeros[1]->lOnlyID, 901);
    ASSERT_TRUE(full.vFightDetail);
    ASSERT_EQ(full.vFightDetail->size(), 3u);
    EXPECT_EQ((*full.vFightDetail)[1]->nFightTime, 101);
    EXPECT_EQ((*full.vFightDetail)[1]->vResults[1], src->lstFightDetail[1]->lstResult[1]);
    EXPECT_EQ((*full.vFightDetail)[2], nullptr);  // written as a blank detail
    SVersifyFightData none;
    // With zero steps asked for, nothing is taken over, not even the key.
    none.SetData(src, 0);
    EXPECT_EQ(none.lKey, 0);
}

TEST(BinaryFrameTest, PaymentAndAdvertBodies) {
    Msg_C_S_HWP_ResultData hw;
    hw.Init(0);
    hw.m_sMsgHead.m_nServerID = 9;
    std::string data;
    for (int i = 0; i < 10; ++i) data += "data";
    hw.m_szData = data;
    hw.m_szSign = "sign";
    hw.m_szHWOrderID = "HW-1";
    hw.m_szAccountName = std::string(40, 'a');  // cut to its 33 bytes
    hw.m_bBy = 1;
    const std::string hex = Encoded(hw);
    // Two hex digits make one byte. The body has its full 3202 bytes although the texts are short,
    // because each text has a fixed width.
    EXPECT_EQ(hex.size() / 2, 17u + 3202u);
    EXPECT_EQ(hex, Fixture("hw_result"));

    const auto ads = FromHex(Fixture("ads_parameter"));
    auto p = DecodeAs<Msg_S_C_Ads_Parameter>(ads);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->szData, "key=value");
    EXPECT_EQ(p->nRand2, -8);
    EXPECT_EQ(p->szDataEx, "更多");
    EXPECT_EQ(Encoded(*p), Hex(ads));
    const auto adsEx = FromHex(Fixture("ads_parameter_ex"));
    auto px = DecodeAs<Msg_S_C_Ads_ParameterEx>(adsEx);
    ASSERT_TRUE(px);
    EXPECT_EQ(px->szDataEx, "更多");
    EXPECT_EQ(px->szDataEx3, "three");
    EXPECT_EQ(Encoded(*px), Hex(adsEx));
}

TEST(BinaryFrameTest, CompressedBlocksCarryTheirBytes) {
    const auto wine = FromHex(Fixture("wine_house"));
    auto w = DecodeAs<MSG_S_C_AckTryUpdateHero>(wine);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_nQuestCnt, 3);
    // The entries of vDataIndex are the lengths of the parts inside the block, so their sum must
    // equal both the stated compressed length and the number of bytes kept.
    int32_t total = 0;
    for (int32_t n : w->vDataIndex) total += n;
    EXPECT_EQ(w->sData.nComLength, total);
    EXPECT_EQ(static_cast<int32_t>(w->sData.m_nDataInfo.size()), total);
    EXPECT_EQ(Encoded(*w), Hex(wine));

    // A block without bytes reads nothing and the body still ends where it should.
    const auto recruit = FromHex(Fixture("hero_recruit"));
    auto r = DecodeAs<MSG_S_C_AckTryHeroRecruit>(recruit);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_lOnlyID, 6000000001LL);
    EXPECT_TRUE(r->sData.m_nDataInfo.empty());
    // A compressed length beyond the frame is refused.
    auto damaged = wine;
    // Changes one byte of the length at offset 24 of the body. The frame size and its header stay
    // as they were, so only the check of the block against the remaining bytes can refuse it.
    damaged[17 + 24] = 0xff;
    stage::LogCapture log;
    EXPECT_EQ(MsgCodec::Decode(damaged), nullptr);
}

}  // namespace

/*
 * Checks how a hero record behaves in memory, when copied, when filled from the server's S_Hero
 * and when written to and read from its block form. The fixture rebuilds two shared singletons
 * around each test, and its helpers make heroes and items against the same factory instance.
 * FillSmall supplies the known hero that several tests start from, so changing a value there also
 * changes the bytes compared with the Python sample. Other tests damage or re-version written
 * blocks and check what ReadData refuses and what state the target is left in.
 */
#include "Tervalo/PlayerData/HeroInfo.h"

#include "Stage/core/LogSink.h"

#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"

namespace {

// Equal to 8589934599, which needs 34 bits. A step that squeezes a skill id through 32 bits would
// turn it into 7, so the copies and round trips that use it would fail.
constexpr std::int64_t kBigSkill = (std::int64_t{1} << 33) + 7;

class HeroInfoTest : public PlayerDataTest {
protected:
    // The base fixture comes up first, then the factory singleton is reset before the block types
    // are registered, so the registrations are those of this test alone. Make and Item both pass
    // this instance on and rely on SetUp having run.
    void SetUp() override {
        PlayerDataTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        UIUpdate::ResetInstance();
    }
    void TearDown() override {
        DataBlockFactoryManager::ResetInstance();
        UIUpdate::ResetInstance();
        PlayerDataTest::TearDown();
    }

    static std::unique_ptr<HeroInfo> Make() {
        return std::make_unique<HeroInfo>("heroinfo", -1, &DataBlockFactoryManager::GetInstance());
    }
    static std::shared_ptr<CCharSkill> Skill(std::int64_t id, std::int64_t lv) {
        auto skill = std::make_shared<CCharSkill>();
        skill->sSkillID = id;
        skill->sSkillLv = lv;
        return skill;
    }
    static std::shared_ptr<CCharItem> Item(std::int64_t onlyId, std::int32_t itemId) {
        auto item = std::make_shared<CCharItem>(&DataBlockFactoryManager::GetInstance());
        item->nOnlyInt = onlyId;
        item->m_nItemID = itemId;
        item->m_nItemCount = 3;
        return item;
    }
    // Slots are appended straight to the list because AddGeniusID only fills a slot that is
    // already there and empty. An id of 0 makes such an empty slot, so the ids given here decide
    // the slot layout.
    static void Genius(HeroInfo& h, std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids) {
            auto genius = std::make_shared<CGeniusInfo>();
            genius->nGeniusID = id;
            h.m_lstGeniusID.push_back(genius);
        }
    }

    // The hero of hero_block.py's small sample.
    static void FillSmall(HeroInfo& h) {
        h.m_lstSkillID.push_back(Skill(kBigSkill, 12));
        // Base attributes are addressed from 1 to 8, while the plain ones below run from 0 to 13.
        // Each value carries its index, 11 to 18 and 100 to 113, so a shifted or swapped entry
        // shows up in the compared bytes.
        for (int i = 1; i <= 8; ++i) h.SetvBaseAttr(i, 10 + i);
        for (int i = 0; i < 14; ++i) h.SetvAttr(i, 100 + i);
        h.m_dwOnlyID = (std::int64_t{1} << 40) + 3;
        h.m_nID = 2005;
        h.SetQuality(4);
        h.SetStarLevel(2);
        h.SetStarExp(30);
        h.SetLevel(45);
        h.SetExp((std::int64_t{1} << 35) + 9);
        h.m_bState = eHS_Fight;
        h.m_bLock = true;
        h.m_eCamp = eCamp_zheng;
        h.m_nExtraMoney = 7;
        h.m_nExtraExp = 8;
        h.m_nFightEndRestoreHP = 9;
        h.m_nFightEndRestoreMP = 10;
        h.m_bDie = true;
        h.m_nHP = 500;
        h.m_nMP = 60;
        h.m_nPosIndex = 3;
        h.m_vSelSkill = {kBigSkill, 0, 0, 0, 0, 5};
        h.AddXueWei(301, 3012);
        h.m_lstJingMai.back().m_bCover = true;
        h.m_nCurLevelUpXueWeiID = 3012;
        h.m_lLevelUpXueWeiTime = 1700000000;
        h.m_lStartExperienceTime = 1700000100;
        h.m_lEndExperienceTime = 1700000200;
        h.m_dicTrick.Set(kBigSkill, 4);
    }

    static std::vector<std::uint8_t> Block(HeroInfo& h) { return Body(h); }
};

TEST_F(HeroInfoTest, HungerIsCappedAndAttributeEntriesAreCopies) {
    auto h = Make();
    h->SetHungry(150);
    EXPECT_EQ(h->GetHungry(), 100);
    S_Hero record;
    record.ustHungry = 180;
    h->SetServerData(record);
    EXPECT_EQ(h->GetHungry(), 100);

    // Records 1 to 34 get a non-zero base first. The blank answers for 2, 17, 18 and 20 therefore
    // mean that GetAttr holds these numbers back, while 0, 35 and -1 lie outside the filled range.
    for (int i = 1; i <= 34; ++i) h->m_cFightLV2->Record(i).nbase = i * 10;
    for (int n : {2, 17, 18, 20, 0, 35, -1}) EXPECT_EQ(h->GetAttr(n), DataWeight::SStoreIntData{}) << n;
    DataWeight::SStoreIntData attack = h->GetAttr(eFightingLV2_Attack);
    EXPECT_EQ(attack.nbase, 30);
    attack.nbase = 1;
    EXPECT_EQ(h->m_cFightLV2->Record(eFightingLV2_Attack).nbase, 30);

    EXPECT_EQ(h->GetvBaseAttr(9), 0);
    h->SetvAttr(14, 5);
    h->SetvAttr(-1, 5);
    EXPECT_EQ(h->m_vAttr, (std::array<std::int64_t, 14>{}));
}

TEST_F(HeroInfoTest, HandUsedSkillsGeniusSlotsAndMeridians) {
    auto h = Make();
    h->m_lstManulSkillID = {7, 9, 7};
    // With 7 at both ends the search settles on the last match, index 2, and wraps round to index
    // 0, giving 7; the first match would have given 9. An id that is not in the list gives -1.
    EXPECT_EQ(h->GetNextManulSkillID(7), 7);
    EXPECT_EQ(h->GetNextManulSkillID(9), 7);
    EXPECT_EQ(h->GetNextManulSkillID(8), -1);
    h->m_lstManulSkillID = {7, 9, 11};
    EXPECT_EQ(h->GetNextManulSkillID(7), 9);

    Genius(*h, {3, 1, 8});
    h->AddGeniusID(50);
    EXPECT_EQ(h->GetGeniusIDList(), (std::vector<std::int32_t>{3, 1, 8}));
    h->SetGeniusID(-1, 9);
    h->SetGeniusID(3, 9);
    EXPECT_EQ(h->GetGeniusIDList(), (std::vector<std::int32_t>{3, 1, 8}));
    // Writing 0 empties slot 1, and the null pointer adds a fourth slot without an object.
    // GetGeniusList skips both kinds, giving 3 and 8, whereas GetGeniusIDList keeps positions and
    // shows 0 for them. The later add of 50 then lands in slot 1, not at the end.
    h->SetGeniusID(1, 0);
    h->m_lstGeniusID.push_back(nullptr);
    EXPECT_EQ(h->GetGeniusList(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_EQ(h->GetGeniusID(3), 0);
    EXPECT_EQ(h->GetGeniusID(9), 0);
    h->AddGeniusID(50);
    EXPECT_EQ(h->GetGeniusIDList(), (std::vector<std::int32_t>{3, 50, 8, 0}));

    EXPECT_TRUE(h->AddXueWei(301, 3012));
    ASSERT_EQ(h->GetJingMaiCount(), 1);
    EXPECT_EQ(h->GetJingMaiByID(301)->m_nXueWeiID, 3012);
    EXPECT_FALSE(h->AddJingMaiByID(301));
    EXPECT_TRUE(h->AddJingMaiByID(302));
    EXPECT_EQ(h->GetJingMaiByID(302)->m_nXueWeiID, 0);

    auto skill = Skill(5, 1);
    EXPECT_FALSE(h->HasDamageSkill());
    // A null skill is ignored before a list for the type is made, hence the null list. Deleting
    // the last skill leaves an empty list behind instead, so callers have to handle both null and
    // empty.
    h->InsertTypeSkill(eType_WaiGong, nullptr);
    EXPECT_EQ(h->GetSkillLstByType(eType_WaiGong), nullptr);
    h->InsertTypeSkill(eType_WaiGong, skill);
    EXPECT_TRUE(h->HasDamageSkill());
    h->DeleteTypeSkill(eType_WaiGong, skill);
    ASSERT_NE(h->GetSkillLstByType(eType_WaiGong), nullptr);
    EXPECT_TRUE(h->GetSkillLstByType(eType_WaiGong)->empty());
    EXPECT_EQ(h->GetSkillLstByType(eType_All), &h->m_lstSkillID);

    h->SetLevelUpXueWei(3013, 99);
    EXPECT_EQ(h->m_lLevelUpXueWeiTime, 99);
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());
}

TEST_F(HeroInfoTest, ClearGivesABlankHeroAndKeepsPointsBaseBagAndPet) {
    auto h = Make();
    FillSmall(*h);
    // Add points, their sum, the initial base attributes, the experience bag and the pet survive
    // Clear, while the growth attributes set in between do not. Code that reuses a cleared hero
    // has to replace the survivors itself.
    h->SetAddPoint(4);
    h->SetAddPointSum(9);
    h->SetInitBaseAttr(2, 33);
    h->SetGrowUpAttr(2, 44);
    h->m_pExpBag.AddItem(Item(81, 6001));
    h->m_sPet.ustPetID = 12;
    h->m_vecEquip[2]->m_nItemID = 5100;
    h->m_lstHeroExperience.emplace_back().m_nEventID = 4;
    h->m_dicDanYaoProLv1.Set(1001, 2);
    h->m_cFightLV1->Record(1).nbase = 5;
    h->m_cFightLV2->Record(3).item_extra = 6;
    Genius(*h, {3});

    h->Clear();
    EXPECT_EQ(h->GetQuality(), 1);
    EXPECT_EQ(h->GetLevel(), 1);
    EXPECT_EQ(h->GetAge(), 16);
    EXPECT_EQ(h->m_bState, eHS_Normal);
    EXPECT_EQ(h->m_eCamp, eCamp_none);
    EXPECT_EQ(h->m_nLvPoint, 0);
    EXPECT_EQ(h->GetAddPoint(), 4);
    EXPECT_EQ(h->GetAddPointSum(), 9);
    EXPECT_EQ(h->GetInitBaseAttr(2), 33);
    EXPECT_EQ(h->GetGrowUpAttr(2), 0);
    EXPECT_EQ(h->m_pExpBag.m_dicPackItem.Count(), 1);
    EXPECT_EQ(h->m_sPet.ustPetID, 12);
    EXPECT_TRUE(h->m_lstSkillID.empty());
    EXPECT_TRUE(h->m_lstJingMai.empty());
    EXPECT_TRUE(h->m_lstHeroExperience.empty());
    EXPECT_TRUE(h->m_lstGeniusID.empty());
    EXPECT_TRUE(h->m_dicTrick.Empty());
    EXPECT_TRUE(h->m_dicDanYaoProLv1.Empty());
    EXPECT_EQ(h->GetEquipPartCount(), 0);
    EXPECT_EQ(h->m_cFightLV1->Record(1).nbase, 0);
    EXPECT_EQ(h->m_cFightLV2->Record(3).item_extra, 0);
    EXPECT_EQ(h->m_vSelSkill, (std::array<std::int64_t, 6>{}));
}

TEST_F(HeroInfoTest, ServerDataRebuildsTheRecord) {
    auto h = Make();
    // Left-over values are planted first so that the checks below can tell a rebuilt record from
    // one that was merely added to: genius 77, skill 1 in the hand-used list and the two numbers
    // must all be gone.
    h->m_nFightEndRestoreHP = 5;
    h->m_nExtraMoney = 6;
    h->m_lstManulSkillID = {1};
    Genius(*h, {77});
    S_Hero r;
    r.lstSkillID.emplace_back().nSkillID = 41;
    // Eight pieces are offered with entry 1 missing, but a hero has six slots. Entries 0, 2, 3, 4
    // and 5 are taken, 6 and 7 are dropped, and slot 1 stays at item 0, which gives the part count
    // of 5.
    r.vecEquip.emplace(8);
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == 1) continue;
        (*r.vecEquip)[i].emplace().ustItemID = static_cast<std::uint16_t>(5000 + i);
    }
    r.vBaseAttr[3] = 13;
    r.vInitBaseAttr[8] = 18;
    // Just entries 0 and 4 of the ten are present. The hero's list closes the gaps and becomes 5,
    // 6, so a genius can sit at another index than in the record.
    r.vGenius.emplace(10);
    (*r.vGenius)[0].emplace().nGeniusID = 5;
    (*r.vGenius)[4].emplace().nGeniusID = 6;
    r.dwOnlyID = 900;
    r.nQuality = 3;
    r.bState = eHS_Experience;
    r.eCamp = eCamp_xie;
    r.vSelSkill[5] = kBigSkill;
    r.lstJingMai.emplace_back().nJingMaiID = 301;
    r.lstHeroExperience.emplace_back().nEventID = 12;
    r.pExpBag.emplace().dicPackItem.Set(81, S_CharItem{});
    r.dicTrick.Set(kBigSkill, 2);
    r.dicDanYaoProLv2.Set(1002, 1);
    r.sPet.emplace().ustPetID = 14;

    h->SetServerData(r);
    ASSERT_EQ(h->m_lstSkillID.size(), 1u);
    EXPECT_EQ(h->m_lstSkillID[0]->sSkillID, 41);
    EXPECT_TRUE(h->m_lstManulSkillID.empty());
    EXPECT_EQ(h->m_vecEquip[0]->m_nItemID, 5000);
    EXPECT_EQ(h->m_vecEquip[1]->m_nItemID, 0);
    EXPECT_EQ(h->m_vecEquip[5]->m_nItemID, 5005);
    EXPECT_EQ(h->GetEquipPartCount(), 5);
    EXPECT_EQ(h->GetvBaseAttr(3), 13);
    EXPECT_EQ(h->GetInitBaseAttr(8), 18);
    EXPECT_EQ(h->GetGeniusIDList(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(h->m_dwOnlyID, 900);
    EXPECT_EQ(h->GetQuality(), 3);
    EXPECT_EQ(h->m_bState, eHS_Experience);
    EXPECT_EQ(h->m_eCamp, eCamp_xie);
    EXPECT_EQ(h->m_vSelSkill[5], kBigSkill);
    ASSERT_EQ(h->GetJingMaiCount(), 1);
    ASSERT_EQ(h->m_lstHeroExperience.size(), 1u);
    EXPECT_EQ(h->m_lstHeroExperience[0].m_nEventID, 12);
    EXPECT_EQ(h->m_pExpBag.m_dicPackItem.Count(), 1);
    EXPECT_EQ(*h->m_dicTrick.Find(kBigSkill), 2);
    EXPECT_EQ(*h->m_dicDanYaoProLv2.Find(1002), 1);
    EXPECT_EQ(h->m_sPet.ustPetID, 14);
    EXPECT_EQ(h->m_nFightEndRestoreHP, 0);
    EXPECT_EQ(h->m_nExtraMoney, 0);
    EXPECT_EQ(h->m_nLvPoint, 0);
}

TEST_F(HeroInfoTest, CopyIsDeepAndACopyIntoAUsedRecordHasNoDuplicates) {
    auto source = Make();
    FillSmall(*source);
    source->m_pExpBag.AddItem(Item(81, 6001));
    source->m_sPet.ustPetID = 12;
    source->m_vecEquip[2]->m_nItemID = 5100;
    source->m_lstHeroExperience.emplace_back().m_nEventID = 4;
    source->m_dicDanYaoProLv1.Set(1001, 2);
    // The typed list gets the same pointer as the main skill list. It must come out with exactly
    // one skill in the copy, even when the target already had one.
    source->InsertTypeSkill(eType_XinFa, source->m_lstSkillID[0]);
    Genius(*source, {3, 0});
    source->m_cFightLV1->UpdateSingleData(2, DataWeight::SingleUnion::FromInt(7), DataWeight::DataFlag_item, true);
    source->m_cFightLV2->UpdateSingleData(3, DataWeight::SingleUnion::FromInt(40), DataWeight::DataFlag_Base, true);
    source->m_cFightLV1->Updatefinal();
    source->m_cFightLV2->Updatefinal();

    for (int round = 0; round < 2; ++round) {
        auto copy = Make();
        // Round 0 copies into a fresh hero, round 1 into one that already holds the same content
        // plus skill 99. The size checks below are the same for both, so old entries in the target
        // must not outlive InitData.
        if (round == 1) {
            copy->InitData(*source);  // a used target
            copy->m_lstSkillID.push_back(Skill(99, 1));
        }
        copy->InitData(*source);
        ASSERT_EQ(copy->m_lstSkillID.size(), 1u) << round;
        EXPECT_NE(copy->m_lstSkillID[0], source->m_lstSkillID[0]);
        EXPECT_EQ(copy->m_lstSkillID[0]->sSkillID, kBigSkill);
        EXPECT_EQ(copy->m_lstJingMai.size(), 1u);
        EXPECT_EQ(copy->m_lstHeroExperience.size(), 1u);
        EXPECT_EQ(copy->m_lstGeniusID.size(), 2u);
        EXPECT_EQ(copy->m_pExpBag.m_dicPackItem.Count(), 1);
        EXPECT_EQ(copy->m_dicTrick.Count(), 1);
        ASSERT_NE(copy->GetSkillLstByType(eType_XinFa), nullptr);
        EXPECT_EQ(copy->GetSkillLstByType(eType_XinFa)->size(), 1u);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(copy->m_cFightLV1->Record(i), source->m_cFightLV1->Record(i)) << i;
        for (int i = 1; i <= 34; ++i) EXPECT_EQ(copy->m_cFightLV2->Record(i), source->m_cFightLV2->Record(i)) << i;
        EXPECT_EQ(copy->m_cFightLV1->m_strBlockType, strDBType::Name(eDB_FightLV1));
        EXPECT_EQ(Block(*copy), Block(*source));

        copy->m_lstSkillID[0]->sSkillLv = 99;
        copy->m_vecEquip[2]->m_nItemID = 1;
        copy->m_pExpBag.GetItemByOnlyeID(81)->m_nItemCount = 50;
        copy->m_lstGeniusID[0]->nGeniusID = 40;
        copy->SetvAttr(1, -5);
        EXPECT_EQ(source->m_lstSkillID[0]->sSkillLv, 12);
        EXPECT_EQ(source->m_vecEquip[2]->m_nItemID, 5100);
        EXPECT_EQ(source->m_pExpBag.GetItemByOnlyeID(81)->m_nItemCount, 3);
        EXPECT_EQ(source->GetGeniusID(0), 3);
        EXPECT_EQ(source->GetvAttr(1), 101);
    }
}

TEST_F(HeroInfoTest, BlockFormMatchesTheStructSampleAndReadsBack) {
    auto h = Make();
    FillSmall(*h);
    const std::vector<std::uint8_t> bytes = Block(*h);
    EXPECT_EQ(bytes, externaltool::FromHex(externaltool::FixtureSamples("hero_block.py").at("hero_small")));

    // An owned item's block data is empty: its only id does not travel.
    h->m_pExpBag.AddItem(Item(81, 6001));
    h->m_lstHeroExperience.emplace_back().m_nEventID = 4;
    h->m_lstHeroExperience.back().lstRewardItem.emplace_back().m_nItemID = 9;
    h->m_lstSkillID.push_back(Skill(5, 2));
    const std::vector<std::uint8_t> fuller = Block(*h);

    auto back = Make();
    StreamWrapper r(fuller);
    ASSERT_TRUE(back->ReadData(r, 1));
    EXPECT_EQ(r.GetOffset(), static_cast<std::int32_t>(fuller.size()));
    EXPECT_EQ(Block(*back), fuller);
    ASSERT_EQ(back->m_lstSkillID.size(), 2u);
    EXPECT_EQ(back->m_lstSkillID[0]->sSkillID, kBigSkill);
    EXPECT_EQ(back->GetExp(), (std::int64_t{1} << 35) + 9);
    EXPECT_EQ(back->m_dwOnlyID, (std::int64_t{1} << 40) + 3);
    EXPECT_EQ(back->m_vSelSkill[0], kBigSkill);
    EXPECT_EQ(back->m_lstHeroExperience, h->m_lstHeroExperience);
    EXPECT_EQ(back->m_pExpBag.m_dicPackItem.Count(), 1);
    // The item went in under only id 81. With no body to restore the id from, it returns with id 0
    // and is filed under that key.
    EXPECT_NE(back->m_pExpBag.GetItemByOnlyeID(0), nullptr);
    EXPECT_TRUE(back->GetJingMaiByID(301)->m_bCover);

    auto other = Make();
    StreamWrapper r2(fuller);
    // Version 2 is refused before a byte is taken, which leaves the offset at 0 and sets
    // m_bBodyUnread; the successful read of version 1 leaves that flag false.
    EXPECT_FALSE(other->ReadData(r2, 2));
    EXPECT_EQ(r2.GetOffset(), 0);
    EXPECT_TRUE(other->m_bBodyUnread);
    EXPECT_FALSE(back->m_bBodyUnread);
}

TEST_F(HeroInfoTest, DamagedCountsAreRefusedBeforeAnythingIsMade) {
    auto h = Make();
    FillSmall(*h);
    // The second offset below relies on FillSmall adding exactly one trick: a 4-byte count, an
    // 8-byte key and a 4-byte value make up the last 16 bytes. A second trick would move the
    // count, and the damage would hit something else.
    const std::vector<std::uint8_t> good = Block(*h);
    // The skill count, and the trick count at the end, past the bytes left
    // or negative (never an empty list).
    for (std::size_t at : {std::size_t{0}, good.size() - 16}) {
        // The four bytes are read low byte first: FF FF FF 7F is 2147483647 and FF FF FF FF is -1.
        for (const std::uint8_t top : {0x7F, 0xFF}) {
            std::vector<std::uint8_t> bad = good;
            bad[at] = 0xFF;
            bad[at + 1] = 0xFF;
            bad[at + 2] = 0xFF;
            bad[at + 3] = top;
            auto back = Make();
            StreamWrapper r(bad);
            EXPECT_FALSE(back->ReadData(r, 1)) << at << " " << int{top};
            EXPECT_TRUE(back->m_dicTrick.Empty()) << at;
            EXPECT_TRUE(back->m_bBodyUnread) << at;
        }
    }
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + 200);
    auto back = Make();
    StreamWrapper r(cut);
    EXPECT_FALSE(back->ReadData(r, 1));
}

TEST_F(HeroInfoTest, AnItemReadsUnderItsStoredVersionAndEndsWithTheRegisteredHeader) {
    CharInfo player;
    DataBlock* registered = player.GetDataBlock(eDB_CharItem);
    ASSERT_NE(registered, nullptr);
    // The registered block says 3 and the items are written with 2 below, so the two versions can
    // be told apart after reading.
    registered->m_uVersion = 3;

    auto h = Make();
    h->m_pExpBag.AddItem(Item(81, 6001));
    for (auto& item : h->m_vecEquip) item->m_uVersion = 2;
    h->m_pExpBag.GetItemByOnlyeID(81)->m_uVersion = 2;
    const std::vector<std::uint8_t> bytes = Block(*h);

    auto back = Make();
    // The hero is given the player whose item block says version 3. This has to happen before
    // ReadData, because that is where the items get their final header.
    back->SetPlayerFile(&player);
    StreamWrapper r(bytes);
    ASSERT_TRUE(back->ReadData(r, 1));
    EXPECT_EQ(registered->m_uVersion, 3u);
    for (const auto& item : back->m_vecEquip) {
        EXPECT_EQ(item->m_uVersion, 3u);
        EXPECT_EQ(item->m_strBlockType, "charitem");
        EXPECT_EQ(item->m_eBlockType, eDB_CharItem);
    }
    ASSERT_NE(back->m_pExpBag.GetItemByOnlyeID(0), nullptr);
    EXPECT_EQ(back->m_pExpBag.GetItemByOnlyeID(0)->m_uVersion, 3u);
}

TEST_F(HeroInfoTest, AnItemHeaderWithADamagedNameIsRefused) {
    auto h = Make();
    const std::vector<std::uint8_t> good = Block(*h);
    const std::string name = "charitem";
    const auto at = std::search(good.begin(), good.end(), name.begin(), name.end());
    ASSERT_NE(at, good.end());
    for (const std::string damaged : {"charitex", "end\0\0\0\0\0"}) {
        std::vector<std::uint8_t> bad = good;
        std::copy_n(damaged.begin(), name.size(), bad.begin() + (at - good.begin()));
        auto back = Make();
        StreamWrapper r(bad);
        stage::LogCapture log;
        EXPECT_FALSE(back->ReadData(r, 1)) << damaged;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "header name")) << damaged;
        for (const auto& item : back->m_vecEquip) EXPECT_NE(item->m_strBlockType, damaged);
    }
}

TEST_F(HeroInfoTest, ServerRecordFromTheHeroCarriesTenGeniusSlotsAtMost) {
    auto h = Make();
    FillSmall(*h);
    h->SetHungry(70);
    h->m_dicDanYaoProLv1.Set(1001, 2);
    h->m_sPet.ustPetID = 12;
    // Twelve ids meet ten record slots: 1 to 10 are carried over, and 11 and 12 are left out.
    Genius(*h, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    S_Hero twelve;
    twelve.InitLocalData(h.get());
    ASSERT_TRUE(twelve.vGenius);
    ASSERT_EQ(twelve.vGenius->size(), 10u);
    EXPECT_EQ((*twelve.vGenius)[9]->nGeniusID, 10);
    EXPECT_EQ(twelve.ustHungry, 70);
    EXPECT_EQ(twelve.nExp, (std::int64_t{1} << 35) + 9);
    ASSERT_EQ(twelve.lstSkillID.size(), 1u);
    EXPECT_EQ(twelve.lstSkillID[0].nSkillLv, 12);
    EXPECT_EQ(twelve.lstJingMai.size(), 1u);
    EXPECT_EQ(*twelve.dicDanYaoProLv1.Find(1001), 2);
    EXPECT_EQ(twelve.sPet->ustPetID, 12);
    ASSERT_TRUE(twelve.vecEquip);
    EXPECT_EQ(twelve.vecEquip->size(), 6u);
    EXPECT_FALSE(twelve.vecFaBao);

    // With three ids the record still has ten slots, and those from 3 to 9 are empty optionals.
    // WriteJson has to step over them while it puts each present id into strJ1 as text, for
    // instance 1 into slot 0.
    h->ClearGenius();
    Genius(*h, {1, 2, 3});
    S_Hero three;
    three.InitLocalData(h.get());
    for (std::size_t i = 3; i < 10; ++i) EXPECT_FALSE((*three.vGenius)[i]) << i;
    three.WriteJson();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*three.vGenius)[i]->strJ1, std::to_string(i + 1)) << i;
}

}  // namespace

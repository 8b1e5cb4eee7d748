// The skill secrets: the server's stack totals become gains and losses with
// their tips, every held secret gets one fitting record, the stacks by skill
// type, and the secret fitted to a hero's selected skill.

#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/Records/S_SkillSecret.h"
#include "Tervalo/PlayerData/CSkillSecretPack.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "tests/Tervalo/Heroes/HeroSkillsTestSupport.h"
#include "tests/Tervalo/MainRole/EventsPetsFixture.h"

namespace {

using eventspets::EventsPetsFixture;

// Builds the record as the server sends it: nCount is the whole stack the role should hold
// afterwards, not a difference. With 3 of secret 7 held, a record of 5 ends at 5 with a gain of 2,
// where adding it would give 8.
S_SkillSecret Total(std::int32_t nSecretID, std::int32_t nCount) {
    S_SkillSecret record;
    record.nSkillSecretID = nSecretID;
    record.nCount = nCount;
    return record;
}

// Runs the role's secret methods against three known table rows and two known tip texts. Ids
// outside 7 to 9, such as 12, 40 and 99, stand for secrets the table has no row for.
class MainRoleSecretsTest : public EventsPetsFixture {
protected:
    void SetUp() override {
        EventsPetsFixture::SetUp();
        // Text 254 is the loss and 255 the gain; {0} takes the secret's name inside its [c23]
        // marks and {1} the size of the change.
        Strings({{"254", "lose {0} x{1}"}, {"255", "gain {0} x{1}"}});
        // Rows 8 and 9 share NeiGong and 7 alone is WaiGong, so a filter by type can be seen to
        // return two hits, and none for QingGong.
        logiccommontest::Install<CSkillSecretTable, CSkillSecretTableFixture>({
            {{"m_nID", "7"}, {"m_strName", "Iron Palm"}, {"m_nQuality", "5"}, {"m_strSkillType", "WaiGong"}},
            {{"m_nID", "8"}, {"m_strName", "Still Breath"}, {"m_nQuality", "2"}, {"m_strSkillType", "NeiGong"}},
            {{"m_nID", "9"}, {"m_strName", "Cloud Step"}, {"m_nQuality", "2"}, {"m_strSkillType", "NeiGong"}},
        });
    }
    void TearDown() override {
        // The table's rows are static and would still be there for the next test; they go before
        // the base takes down what it set up.
        CSkillSecretTable::ResetStatics();
        EventsPetsFixture::TearDown();
    }
    // The true asks for a tip. A test that wants a silent total calls the role itself with false.
    void Receive(std::int32_t nSecretID, std::int32_t nCount) {
        const S_SkillSecret record = Total(nSecretID, nCount);
        role->AddServerSkillSecret(&record, true);
    }
};

TEST_F(MainRoleSecretsTest, ServerTotalsBecomeGainsAndLosses) {
    // UpdateSecret sets the stack outright and shows no tip, so the tips checked in this test come
    // from the server records alone.
    role->UpdateSecret(7, 3);
    Receive(7, 3);
    EXPECT_EQ(role->GetSkillSecretCountByID(7), 3);
    EXPECT_TRUE(Tips().empty()) << "no change, no tip";

    Receive(7, 5);
    EXPECT_EQ(role->GetSkillSecretCountByID(7), 5);
    role->UpdateSecret(7, 3);
    // From a held 3, a total of 1 is a loss of 2. The tip names the size of the change without a
    // sign; the choice of text tells the direction.
    Receive(7, 1);
    EXPECT_EQ(role->GetSkillSecretCountByID(7), 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"gain [c23]Iron Palm[-] x2", "lose [c23]Iron Palm[-] x2"}));

    const S_SkillSecret quiet = Total(8, 2);
    role->AddServerSkillSecret(&quiet, false);
    EXPECT_EQ(role->GetSkillSecretCountByID(8), 2);
    EXPECT_EQ(Tips().size(), 2u);

    // A null record, id 0 and a negative id leave stacks, records and tips as they were, so the
    // list still holds just secrets 7 and 8.
    role->AddServerSkillSecret(nullptr, true);
    Receive(0, 4);
    Receive(-3, 4);
    EXPECT_EQ(role->GetSkillSecretList().size(), 2u) << "ids of 0 or less are refused";
    EXPECT_EQ(role->GetSecretActiveInfo(0), nullptr);
    EXPECT_EQ(Tips().size(), 2u);
}

// The first stack of a secret also creates its fitting record, inactive and at level 0. Later
// totals may change the count but not that record, or a server update would undo a player's
// fitting.
TEST_F(MainRoleSecretsTest, TheFirstStackMakesOneInactiveFittingRecord) {
    Receive(9, 2);
    CSecretActiveInfo* record = role->GetSecretActiveInfo(9);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetSecretID(), 9);
    EXPECT_FALSE(record->GetActive());
    EXPECT_EQ(record->GetLevel(), 0);

    S_SecretActiveInfo fitted;
    fitted.nSecretID = 9;
    fitted.bActive = true;
    fitted.nLevel = 3;
    fitted.lSkillOnlyID = 5001;
    role->SetSecretActiveInfo(&fitted);
    Receive(9, 4);
    EXPECT_EQ(role->GetSkillSecretCountByID(9), 4);
    ASSERT_EQ(role->GetAllSecretActiveInfo()->Count(), 1);
    EXPECT_TRUE(role->GetSecretActiveInfo(9)->GetActive()) << "a later stack keeps the fitting";
    EXPECT_EQ(role->GetSecretActiveInfo(9)->GetSkilOnlyID(), 5001);
    // AddSecret refuses an id that already has a record and an id of 0. It accepts 12, so a table
    // row is not required.
    EXPECT_FALSE(role->AddSecret(9));
    EXPECT_FALSE(role->AddSecret(0));
    EXPECT_TRUE(role->AddSecret(12));
}

TEST_F(MainRoleSecretsTest, StacksByIdAndBySkillType) {
    role->UpdateSecret(7, 1);
    role->UpdateSecret(8, 2);
    role->UpdateSecret(9, 3);
    role->UpdateSecret(40, 1);  // no row
    // Id 0 is refused while 40 is held in spite of having no row, which makes four stacks: 7, 8, 9
    // and 40.
    role->UpdateSecret(0, 5);
    std::vector<std::int32_t> inner;
    // The skill type comes from the table row and not from the stack, so secret 40 cannot turn up
    // under a type.
    for (const CSkillSecret* s : role->GetSecretListByType(eSkillSecret_SkillType::eSkillType_NeiGong)) {
        inner.push_back(s->GetSkillSecretID());
    }
    EXPECT_EQ(inner, (std::vector<std::int32_t>{8, 9}));
    EXPECT_TRUE(role->GetSecretListByType(eSkillSecret_SkillType::eSkillType_QingGong).empty());
    EXPECT_EQ(role->GetSkillSecretList().size(), 4u);

    // Removal takes the whole stack away instead of leaving it at zero: the lookup gives null, and
    // the count reads 0 just as it does for the invalid id -1.
    role->RemoveSecret(8);
    EXPECT_EQ(role->GetSkillSecretByID(8), nullptr);
    EXPECT_EQ(role->GetSkillSecretCountByID(8), 0);
    EXPECT_EQ(role->GetSkillSecretCountByID(-1), 0);
    role->GetSkillSecretByID(9)->SetCount(6);
    EXPECT_EQ(role->GetSkillSecretBag()->m_dicPackItem.Get(9).GetCount(), 6) << "the list hands out the held stacks";

    // Without the table no type can be looked up, so the filter returns an empty list even though
    // secret 9 is still held.
    CSkillSecretTable::m_instance = nullptr;
    EXPECT_TRUE(role->GetSecretListByType(eSkillSecret_SkillType::eSkillType_NeiGong).empty());
}

// The lookup goes from slot to skill to fitted secret on the hero, then from the secret to its
// level in the role's own records. Where it stops, the remaining answers are -1, so each case
// shows how far it got.
TEST_F(MainRoleSecretsTest, TheSecretOfAHerosSelectedSkill) {
    S_SecretActiveInfo info;
    info.nSecretID = 7;
    info.nLevel = 4;
    role->SetSecretActiveInfo(&info);  // fitted but inactive
    // The struct is reused, so secret 8 also gets level 4. The different results for 7 and 8,
    // level -1 and level 4, then come from bActive alone.
    info.nSecretID = 8;
    info.bActive = true;
    role->SetSecretActiveInfo(&info);
    // The hero's selected skills 101 to 105 in slots 0 to 4 with their
    // secrets; 104 is chosen but not held.
    const std::unique_ptr<CHero> selecting = CHero::Make();
    heroskilltest::SelectSkill(*selecting, 101, 0, 0);
    heroskilltest::SelectSkill(*selecting, 102, 1, 7);
    heroskilltest::SelectSkill(*selecting, 103, 2, 8);
    selecting->GetHeroInfo().m_vSelSkill[3] = 104;
    heroskilltest::SelectSkill(*selecting, 105, 4, 99);

    struct Case {
        const char* what;
        const CHero* hero;
        std::int32_t slot, secret, level;
    };
    const CHero* hero = selecting.get();
    const CHero other;
    const std::vector<Case> cases = {
        {"no hero", nullptr, 1, -1, -1},
        {"an empty slot", hero, 5, -1, -1},
        {"a hero without the skill", &other, 1, -1, -1},
        {"a skill the hero does not hold", hero, 3, -1, -1},
        {"no secret fitted", hero, 0, 0, -1},
        {"an inactive fitting", hero, 1, 7, -1},
        {"an active fitting", hero, 2, 8, 4},
        {"a fitting without a record", hero, 4, 99, -1},
    };
    for (const Case& c : cases) {
        // Both start at -1, so a case expecting -1 holds whether the method writes that value or
        // leaves the variable alone.
        std::int32_t secret = -1, level = -1;
        role->GetSelSecretActiveInfo(c.hero, c.slot, secret, level);
        EXPECT_EQ(secret, c.secret) << c.what;
        EXPECT_EQ(level, c.level) << c.what;
    }
}

TEST_F(MainRoleSecretsTest, WithoutTheBlocksNothingIsHeld) {
    // This role has no data blocks. The changing calls run first and must neither fail nor create
    // a block, since the bag and the record list are still null when read afterwards.
    const std::unique_ptr<CMainRole> bare = RoleWithoutData();
    const S_SkillSecret record = Total(7, 3);
    bare->AddServerSkillSecret(&record, true);
    bare->UpdateSecret(7, 3);
    bare->RemoveSecret(7);
    S_SecretActiveInfo info;
    info.nSecretID = 7;
    bare->SetSecretActiveInfo(&info);
    EXPECT_FALSE(bare->AddSecret(7));
    EXPECT_EQ(bare->GetSkillSecretBag(), nullptr);
    EXPECT_EQ(bare->GetSkillSecretCountByID(7), 0);
    EXPECT_TRUE(bare->GetSkillSecretList().empty());
    EXPECT_TRUE(bare->GetSecretListByType(eSkillSecret_SkillType::eSkillType_WaiGong).empty());
    EXPECT_EQ(bare->GetSecretActiveInfo(7), nullptr);
    EXPECT_EQ(bare->GetAllSecretActiveInfo(), nullptr);
    EXPECT_TRUE(Tips().empty());
}

}  // namespace

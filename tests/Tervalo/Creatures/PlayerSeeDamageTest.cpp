// The damage display of players: each waiting result is shown as a fight
// number in the style of who dealt it, the player takes the hit points it
// leaves, and a broken object shows nothing and keeps its hit points on a
// miss.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"

namespace {

// Queues damage results on a player and reads back what OnSeeDamage shows and which hit points it
// leaves. The fixture creates a pet, a monster and the player through their managers, so that an
// attacker's uid leads to its kind, and puts a recording HUD manager into the test world. Wait
// adds one result to the player's m_mapSeeDam; OnSeeDamage later hands each number to the HUD and
// empties the map.
constexpr std::int32_t kFight = 8;
constexpr std::uint64_t kPetUid = 50, kMonsterUid = 60, kPlayerUid = 5;

// Records the numbers instead of showing them.
class RecordingHUD : public GameHUDMgr {
public:
    struct Shown {
        std::uint64_t uId, uAttackerId;
        FightNumberType eType;
        std::int32_t nNumber;
        stage::Colour colour;
    };
    // Keeps the arguments as they arrive, so a test sees the style, number and colour the player
    // chose before anything is drawn.
    void ShowFightNumber(std::uint64_t uId, std::uint64_t uAttackerId, FightNumberType eType, std::int32_t nNumber,
                         const stage::Colour& colour) override {
        shown.push_back({uId, uAttackerId, eType, nNumber, colour});
    }
    std::vector<Shown> shown;
};

class PlayerSeeDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::ResetInstance();
        CColor_Configure::ResetInstance();
        // Two different colours are loaded, so that a heal's colour can be told from a hit's.
        CColor_Configure::Instance().LoadXML(stage::NullableString(
            "<Color><configure id=\"33\" color=\"255,200,0,0\"/><configure id=\"36\" color=\"255,0,200,0\"/></Color>"));
        GameData::ResetInstance();
        hud = fx.GetWorld().CreateNode("HUD")->AddComponent<RecordingHUD>();
        // The attackers as their managers hold them, where the player finds them.
        pet = GamePetMgr::GetInstance().Create(kPetUid);
        monster = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, kMonsterUid, true);
        player = GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, kPlayerUid, 0);
        // The fight values are attached by hand, because no set-up runs here and a player without
        // them ignores SetHp and SetMaxHp.
        player->m_formulardata = std::make_shared<CFormularData>();
        player->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        // The maximum goes first, since SetHp cuts its value down to the maximum in force.
        player->SetMaxHp(1000);
        player->SetHp(1000);
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(kFight));
    }
    void TearDown() override {
        pet->Destroy();
        monster->Destroy();
        player->Destroy();
        pet.reset();
        monster.reset();
        player.reset();
        GamePetMgr::ResetInstance();
        GameMonsterMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameState::ResetInstance();
        CColor_Configure::ResetInstance();
        GameData::ResetInstance();
    }
    // A result is refused if one with the same time and attacker is already waiting, so calls made
    // before the next display need a new pair. The ASSERT ends only this helper; the calling test
    // goes on.
    void Wait(float time, std::uint64_t attacker, std::int16_t status, std::int32_t number, std::int32_t hpLeft) {
        auto r = std::make_shared<CAttTargetDamResult>();
        r->fTime = time;
        r->result.stAttackerWho = attacker;
        r->result.ucStatus = status;
        r->result.stTagNum = number;
        r->result.nTagHp = hpLeft;
        ASSERT_TRUE(player->AddDamageResult(r));
    }
    static stage::Colour Colour(std::int32_t id) { return CColor_Configure::Instance().getColorex(id); }

    stage::WorldFixture fx;
    RecordingHUD* hud = nullptr;
    std::shared_ptr<CBiology> pet, monster;
    std::shared_ptr<CPlayer> player;
};

TEST_F(PlayerSeeDamageTest, EachResultIsShownInTheStyleOfWhoDealtIt) {
    struct Case {
        std::uint64_t attacker;
        std::int16_t status;
        std::int32_t number;
        FightNumberType shownType;
        std::int32_t shownNumber;
        std::int32_t colour;
    };
    // Status 16 gives the critical style, with a separate one for pets. A pet's -40 becomes a
    // restore of 40 without its sign, in the heal colour, while the monster's -40 keeps sign and
    // colour. Attacker 77 is known to no manager and is shown in the same style as the monster.
    const Case cases[] = {
        {kPetUid, 16, 120, FNT_CritPetAttackMonster, 120, CC_PIAOZI_MONSTER},
        {kPetUid, 0, -40, FNT_Restore, 40, CC_PIAOZI_ADDHP},
        {kPetUid, 0, 30, FNT_PetAttackMonsterNormal, 30, CC_PIAOZI_MONSTER},
        {kPetUid, 2, 0, FNT_PetAttackMonsterNormal, 0, CC_PIAOZI_MONSTER},
        {kMonsterUid, 16, 120, FNT_Crit, 120, CC_PIAOZI_MONSTER},
        // Anyone else's heal is shown as a normal hit (the number below 1
        // then shows as a miss).
        {kMonsterUid, 0, -40, FNT_NormalAttack, -40, CC_PIAOZI_MONSTER},
        {kMonsterUid, 256, 15, FNT_NormalAttack, 15, CC_PIAOZI_MONSTER},
        {77, 16, 99, FNT_Crit, 99, CC_PIAOZI_MONSTER},
    };
    float time = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker << " " << c.status << " " << c.number);
        hud->shown.clear();
        Wait(time, c.attacker, c.status, c.number, 700);
        // The clock moves on between queueing and showing: the first result waits at 1 and is
        // asked for at 2.
        time += 1.0f;
        player->OnSeeDamage(time, true, false);
        ASSERT_EQ(hud->shown.size(), 1u);
        const RecordingHUD::Shown& s = hud->shown.front();
        EXPECT_EQ(s.uId, kPlayerUid);
        EXPECT_EQ(s.uAttackerId, c.attacker);
        EXPECT_EQ(s.eType, c.shownType);
        EXPECT_EQ(s.nNumber, c.shownNumber);
        EXPECT_EQ(s.colour, Colour(c.colour));
        EXPECT_TRUE(player->m_mapSeeDam.empty());
        // Each result leaves 700 hit points, so none of them may be listed as a kill.
        EXPECT_TRUE(player->m_lstKill.empty());
    }
    // The hit points are set to the value the result carries, not lowered by the number shown.
    // After eight results with different numbers they are still 700.
    EXPECT_EQ(player->GetHp(), 700);
    // If both ids gave the same colour, the colour check of each case could not tell a heal from a
    // hit.
    EXPECT_NE(Colour(CC_PIAOZI_MONSTER), Colour(CC_PIAOZI_ADDHP));
}

TEST_F(PlayerSeeDamageTest, EveryWaitingResultIsShownOnceAndOnlyWhenTheTimeIsChecked) {
    // Two results share the time 1.0 but come from different attackers, so both are kept and three
    // wait in all.
    Wait(1.0f, kMonsterUid, 0, 10, 990);
    Wait(1.0f, kPetUid, 0, 20, 970);
    Wait(2.0f, kMonsterUid, 0, 30, 940);
    // With the second argument false the call shows nothing and also leaves all three results
    // waiting for a later call.
    player->OnSeeDamage(3.0f, false, false);
    EXPECT_TRUE(hud->shown.empty());
    EXPECT_EQ(player->m_mapSeeDam.size(), 3u);
    player->OnSeeDamage(3.0f, true, false);
    ASSERT_EQ(hud->shown.size(), 3u);
    EXPECT_TRUE(player->m_mapSeeDam.empty());
    // The hit points are those of the last result in key order.
    EXPECT_EQ(player->GetHp(), 940);
    // The results were removed when they were shown, so a later call adds nothing to the three.
    player->OnSeeDamage(4.0f, true, false);
    EXPECT_EQ(hud->shown.size(), 3u);
}

TEST_F(PlayerSeeDamageTest, ABrokenObjectShowsNoNumberAndKeepsItsHitPointsOnAMiss) {
    player->m_bIsBrokenObject = true;
    // Status 2 is the miss. The result carries 100 hit points, but for a broken object they are
    // ignored and 1000 stays; the hit with status 16 below does bring it to 700.
    Wait(1.0f, kMonsterUid, 2, 0, 100);
    player->OnSeeDamage(2.0f, true, false);
    EXPECT_EQ(player->GetHp(), 1000);
    Wait(2.0f, kMonsterUid, 16, 300, 700);
    player->OnSeeDamage(3.0f, true, false);
    EXPECT_EQ(player->GetHp(), 700);
    EXPECT_TRUE(hud->shown.empty());
    EXPECT_TRUE(player->m_mapSeeDam.empty());
}

TEST_F(PlayerSeeDamageTest, WithoutAHUDManagerTheHitPointsStillChange) {
    // The component goes with its node, which empties the singleton. From here on hud points to a
    // destroyed object and must not be used.
    fx.GetWorld().DestroyImmediate(hud->Node());
    ASSERT_EQ(GameHUDMgr::getSingleton(), nullptr);
    Wait(1.0f, kPetUid, 16, 300, 600);
    // Taking the hit points and emptying the map do not depend on there being a HUD to show the
    // number.
    player->OnSeeDamage(2.0f, true, false);
    EXPECT_EQ(player->GetHp(), 600);
    EXPECT_TRUE(player->m_mapSeeDam.empty());
}

}  // namespace

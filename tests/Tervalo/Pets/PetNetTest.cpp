// The pet requests and replies: the bodies of 339 and 340 as python3's json
// reads them, the lock left alone by requests and released by the results,
// the two result tables, a granted pet, a deleted pet, the operations while
// no pet screen exists, the pet-map flight, and the routes. Then the pet
// screens' shared state that needs no roster: the pack lists, the maximum
// tests, the label texts and the pet copy model.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetMapOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckAddPet.h"
#include "Tervalo/Messages/Msg_S_C_AckDeletePet.h"
#include "Tervalo/Messages/Msg_S_C_AckPetMapOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckPetOpe.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Pets/GamePetPhotoMgr.h"
#include "Tervalo/Pets/PetData.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CExp_PetTable.h"
#include "TervaloUtil/Tables/CExp_PetTableFixture.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Pets/PetScreensSupport.h"

namespace {

using Log = std::vector<std::string>;

// Feeds server replies straight into PetNet and reads back what they changed: the tips, the
// network lock, the refresh flag, the role's pet pack and the queued requests. Requests go the
// other way, from the static PetNet calls into the message queue, where Sent finds them by type.
// The later tests use PetData, which builds its pet lists from the pack and the hero roster and
// keeps the selection and the pet copy shown on screen. Pack, roster and selection are shared
// state, so the world is reset before and after each test.
class PetNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The reset comes before the role is created, so the new role starts in an empty world.
        ResetWorld();
        // The message factory and the data blocks are registered before CreateMaster and before
        // any message is handled.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // Each text is distinct, so a tip tells which string id was chosen. A {0} is filled by the
        // code under test; "locked{0}!" is expected as "locked!", so its argument is empty.
        Strings({{"11", "no silver"}, {"282", "relogin"}, {"289", "no material"}, {"290", "no hero"},
                 {"297", "low level"}, {"675", "closed"}, {"970", "opens at {0}"}, {"1026", "locked{0}!"},
                 {"1238", "pets full"}, {"1239", "fighting"}, {"1240", "no pet"}, {"1241", "level max"},
                 {"1242", "basis max"}, {"1243", "blood max"}, {"1244", "bad material"}, {"1249", "no searches"},
                 {"1250", "bad pos"}, {"1251", "not in map"}, {"1252", "bad search"}, {"15", "HP max"},
                 {"33", "dodge +{0}%"}});
    }
    void TearDown() override {
        // The role is destroyed while the world it belongs to still exists; the check covers a
        // SetUp that ended before the role was made.
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() { pettest::ResetPetWorld(); }
    template <class M>
    static std::vector<M*> Sent() {
        // The result holds plain pointers to messages the queue still owns, so they are good only
        // while the queue keeps them. Nothing is taken out: a second call returns the same
        // messages again, in the order they were queued.
        std::vector<M*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (auto* m = dynamic_cast<M*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }
    CPetPack& Pack() { return *role->GetPetBag(); }
    // Puts a pet into the pack directly, without a server reply, so neither the lock nor the
    // refresh flag is involved.
    void AddToPack(std::int32_t nPetID, std::int64_t lOnlyID, std::int32_t nQuality, std::int32_t nLevel,
                   bool bLock = false) {
        auto pet = std::make_shared<CPetInfo>();
        pet->SetPetID(nPetID);
        pet->SetOnlyID(lOnlyID);
        pet->SetQuality(nQuality);
        pet->SetLevel(nLevel);
        pet->bLock = bLock;
        Pack().AddPet(pet);
    }
    // Hero 7 and pet 8 are not created by the tests that use this reply, so the handler also has
    // to cope with ids it cannot find.
    static Msg_S_C_AckPetOpe PetOpe(std::int32_t nResult, std::int32_t nOpe) {
        Msg_S_C_AckPetOpe msg;
        msg.nResult = nResult;
        msg.nOpe = nOpe;
        msg.lHeroOnlyID = 7;
        msg.lPetOnlyID = 8;
        msg.nLevel = 12;
        msg.nExp = 300;
        msg.nBasis = 4;
        msg.nBlood = 5;
        return msg;
    }

    std::shared_ptr<CMainRole> role;
};

TEST_F(PetNetTest, TheRequestBodiesCarryTheFirstThreeMaterialsAndNeitherTouchesTheLock) {
    // Five materials are cut to the first three, a single one is padded with nulls to three, and
    // no list at all is written as null rather than as an empty array.
    const std::vector<std::int64_t> five{11, 12, 13, 14, 15};
    // This id does not fit in 32 bits, so the body shows that the full 64-bit value is written.
    const std::vector<std::int64_t> one{9000000000};
    PetNet::ReqPetOpe(ePOT_Basis, 5, 6, 0, 0, &five);
    PetNet::ReqPetOpe(ePOT_Blood, 5, 0, 0, 0, &one);
    PetNet::ReqPetOpe(ePOT_UseItem, 5, 0, 321, 4, nullptr);
    PetNet::ReqPetMapOpe(ePMOT_Search);
    // Sending leaves the lock open. A caller that wants to wait for the answer has to take the
    // lock itself; the replies below release it.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    const auto ope = Sent<Msg_C_S_ReqPetOpe>();
    ASSERT_EQ(ope.size(), 3u);
    EXPECT_EQ(bodies::BodyPairs(*ope[0]), "1OE=\"4\" 2PD=\"5\" 3HD=\"6\" 4ID=\"0\" 5IT=\"0\" 6MT=[\"11\", \"12\", \"13\"]\n");
    EXPECT_EQ(bodies::BodyPairs(*ope[1]), "1OE=\"5\" 2PD=\"5\" 3HD=\"0\" 4ID=\"0\" 5IT=\"0\" 6MT=[\"9000000000\", null, null]\n");
    EXPECT_EQ(bodies::BodyPairs(*ope[2]), "1OE=\"3\" 2PD=\"5\" 3HD=\"0\" 4ID=\"321\" 5IT=\"4\" 6MT=null\n");
    const auto map = Sent<Msg_C_S_ReqPetMapOpe>();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(bodies::BodyPairs(*map[0]), "1OE=\"3\"\n");
}

TEST_F(PetNetTest, FailedResultsShowTheirTablesTipAndReleaseTheLock) {
    // Result 13 puts this level into its tip, which is why "opens at 50" is expected.
    CommonXML::Instance().m_sPetCfg.nOpenPetLv = 50;
    // The tip depends on the result and sometimes on the operation too: 9 means "basis max" for
    // operation 4, "blood max" for 5 and no tip at all for 3.
    const std::vector<std::tuple<int, int, std::string>> opeCases{
        {3, 1, "bad material"}, {4, 1, "no material"}, {7, 1, "fighting"}, {8, 3, "level max"},
        {9, 4, "basis max"},    {9, 5, "blood max"},   {9, 3, ""},         {13, 1, "opens at 50"},
        {17, 1, "no hero"},     {29, 1, "pets full"},  {32, 1, "no pet"},  {33, 1, "locked!"},
        {5, 1, "relogin"}};
    for (const auto& [result, ope, tip] : opeCases) {
        host->tips.clear();
        // The lock is taken again on each pass, so every single result has to release it,
        // including the one without a tip.
        LogicCommonNet::IsLock(true);
        auto msg = PetOpe(result, ope);
        EXPECT_TRUE(PetNet::Instance().ProcessMsg(msg));
        EXPECT_EQ(host->tips, tip.empty() ? Log{} : Log{tip}) << result << " " << ope;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // The map replies have a table of their own. The same number can mean something else here: 29
    // is "no searches" instead of "pets full", and 33 is "closed" instead of "locked!".
    const std::vector<std::pair<int, std::string>> mapCases{
        {6, "bad search"}, {13, "low level"}, {15, "no silver"}, {28, "bad pos"}, {29, "no searches"},
        {32, "not in map"}, {33, "closed"}, {2, "relogin"}};
    for (const auto& [result, tip] : mapCases) {
        host->tips.clear();
        LogicCommonNet::IsLock(true);
        Msg_S_C_AckPetMapOpe msg;
        msg.nResult = result;
        msg.nOpe = ePMOT_Search;
        PetNet::Instance().ProcessMsg(msg);
        EXPECT_EQ(host->tips, Log{tip}) << result;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Read once after both loops, so it covers all the failures above.
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI()) << "a failure changes nothing";
}

// The screens' answers to each operation are pinned with the real screens
// (PetScreenTest, PetMapTest); without them a success still ends the wait.
TEST_F(PetNetTest, SuccessfulOperationsWithoutThePetScreensReleaseTheLockAndMarkTheScreensForRefresh) {
    for (int ope = 0; ope <= 9; ++ope) {
        // Cleared on each pass; otherwise the flag raised by operation 0 would hide a later
        // operation that fails to raise it.
        UIUpdate::Instance().NeedUpdateUI(false);
        LogicCommonNet::IsLock(true);
        auto msg = PetOpe(0, ope);
        EXPECT_TRUE(PetNet::Instance().ProcessMsg(msg));
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << ope;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << ope;
    }
    // Entering is left out of this list because its success also sends a flight request, which has
    // its own test below.
    for (const std::int32_t ope : {ePMOT_GetPos, ePMOT_Search}) {
        LogicCommonNet::IsLock(true);
        Msg_S_C_AckPetMapOpe pos;
        pos.nOpe = ope;
        EXPECT_TRUE(PetNet::Instance().ProcessMsg(pos));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << ope;
    }
}

TEST_F(PetNetTest, EnteringThePetMapAsksForTheFlightToTheConfiguredMap) {
    // The reply carries no map id in this test; the target comes from the configuration.
    CommonXML::Instance().m_sPetCfg.nPetMapID = 12;
    Msg_S_C_AckPetMapOpe enter;
    enter.nOpe = ePMOT_Enter;
    PetNet::Instance().ProcessMsg(enter);
    const auto flights = Sent<Msg_C_S_ReqFlyToMap>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->nMapID, 12);
    EXPECT_TRUE(flights[0]->bNewExploreMap);
    // The flag is already set when the request is queued, before any answer to the flight has
    // come.
    EXPECT_TRUE(role->m_bIsFlyMap);
}

TEST_F(PetNetTest, AGrantedPetJoinsThePackOnceAndADeletedOneLeavesIt) {
    Msg_S_C_AckAddPet add;
    // The pet record in the message is optional and has to be created before its fields can be
    // filled.
    add.sPet.emplace();
    add.sPet->ustPetID = 3;
    add.sPet->dwOnlyID = 40;
    LogicCommonNet::IsLock(true);
    PetNet::Instance().ProcessMsg(add);
    ASSERT_NE(Pack().GetPetByOnlyID(40), nullptr);
    // The same only id comes again with another pet id. The pack goes by the only id, so the
    // second grant is dropped and pet id 3 stays.
    add.sPet->ustPetID = 4;
    PetNet::Instance().ProcessMsg(add);
    EXPECT_EQ(Pack().GetPetByOnlyID(40)->GetPetID(), 3) << "a known pet changes nothing";
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "1540 leaves the lock";

    Msg_S_C_AckDeletePet del;
    del.m_lOnlyID = 40;
    // A failed deletion keeps the pet but still releases the lock, so the player is not left
    // waiting. Only result 0 removes it.
    del.m_nResult = 3;
    PetNet::Instance().ProcessMsg(del);
    EXPECT_NE(Pack().GetPetByOnlyID(40), nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    del.m_nResult = 0;
    PetNet::Instance().ProcessMsg(del);
    EXPECT_EQ(Pack().GetPetByOnlyID(40), nullptr);

    // A successful delete operation clears the selection and leaves the pack.
    AddToPack(3, 41, 1, 1);
    auto msg = PetOpe(0, ePOT_Delete);
    PetNet::Instance().ProcessMsg(msg);
    EXPECT_NE(Pack().GetPetByOnlyID(41), nullptr);
}

TEST_F(PetNetTest, TheFourRepliesReachPetNetThroughTheRoutes) {
    // The router is emptied before and after, so the handlers found here are those InstallReplies
    // adds and none stay behind for other tests.
    JasonMsgRouter::ResetInstance();
    PetNet::InstallReplies();
    Msg_S_C_AckDeletePet del;
    del.m_sMsgHead.m_stMsgType = 1541;
    LogicCommonNet::IsLock(true);
    // The released lock is the sign that the handler really ran, beyond the true returned by Call.
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::PetNet_ProcessMsg, del, nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    Msg_S_C_AckPetMapOpe map;
    map.m_sMsgHead.m_stMsgType = 1543;
    map.nOpe = ePMOT_Search;
    // Result 29 also tells the two tables apart: "no searches" proves that the message was handled
    // as a map reply and not as a pet operation.
    map.nResult = 29;
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::PetNet_ProcessMsg, map, nullptr));
    EXPECT_EQ(host->tips, Log{"no searches"});
    JasonMsgRouter::ResetInstance();
}

TEST_F(PetNetTest, ThePackListsSkipLockedAndSelectedPetsAndSortByQualityLevelAndId) {
    // The arguments are pet id, only id, quality and level. Pets 1, 3 and 4 tie on quality 2 and
    // level 10, so only the pet id can order them.
    AddToPack(3, 1, 2, 10);
    AddToPack(5, 2, 4, 1);
    AddToPack(4, 3, 2, 10, true);
    AddToPack(6, 4, 2, 10);
    AddToPack(3, 5, 2, 30);
    PetData& data = PetData::Instance();
    data.SelPetOnlyID(5);
    std::vector<std::int64_t> ids;
    // Pets 1, 3, 4 and 5 have quality 2; dropping 3 and 5 leaves 1 and 4. They come in pack order
    // here, not with the higher pet id first.
    for (const auto& e : data.GetAllBagPetByQuality(2)) ids.push_back(e->lPetOnlyID);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 4})) << "not the locked 3 nor the selected 5";
    ids.clear();
    for (const auto& e : data.GetAllBagPetByPetID(3)) ids.push_back(e->lPetOnlyID);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1}));
    ids.clear();
    // The full list also keeps the locked and the selected pet. Entries from the pack carry hero
    // id 0.
    for (const auto& e : data.GetAllBagPet()) {
        ids.push_back(e->lPetOnlyID);
        EXPECT_EQ(e->lHeroOnlyID, 0);
    }
    // All three keys run from high to low: pet 2 leads with quality 4, pet 5 follows with level
    // 30, then pet ids 6, 4 and 3 give 4, 3 and 1.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 5, 4, 3, 1})) << "quality, then level, then pet id";

    // The entries are the live records.
    data.GetAllBagPet().front()->pPet->SetLevel(77);
    // Pet 2 was the front entry, so the level set through the list shows up in the pack. Changing
    // an entry changes the player's pet.
    EXPECT_EQ(Pack().GetPetByOnlyID(2)->GetLevel(), 77);

    // Clear drops the selected pet but keeps the hero the screen was opened from.
    data.FromHeroOnlyID(9);
    data.Clear();
    EXPECT_EQ(data.SelPetOnlyID(), 0);
    EXPECT_EQ(data.FromHeroOnlyID(), 9);
}

TEST_F(PetNetTest, TheMaximumTestsAndTheLabelTexts) {
    // The highest level in this table is the cap, so 60 counts as the maximum and 59 does not.
    logiccommontest::Install<CExp_PetTable, CExp_PetTableFixture>({{{"m_nLevel", "1"}}, {{"m_nLevel", "60"}}});
    auto entry = std::make_shared<CPetInfoEx>();
    entry->pPet = std::make_shared<CPetInfo>();
    entry->pPet->SetBasis(9);
    entry->pPet->SetBlood(10);
    entry->pPet->SetLevel(60);
    EXPECT_FALSE(PetData::GetPetBasisIsMax(entry));
    EXPECT_TRUE(PetData::GetPetBloodIsMax(entry));
    EXPECT_TRUE(PetData::GetPetLevelIsMax(entry));
    entry->pPet->SetLevel(59);
    EXPECT_FALSE(PetData::GetPetLevelIsMax(entry));
    // A missing entry, or an entry without a pet record, answers false instead of failing.
    EXPECT_FALSE(PetData::GetPetBloodIsMax(nullptr));
    EXPECT_FALSE(PetData::GetPetLevelIsMax(std::make_shared<CPetInfoEx>()));

    // Both strings start filled to show that a refused attribute empties them instead of leaving
    // old text behind.
    std::string name = "x", value = "y";
    EXPECT_FALSE(PetData::GetBaseAttrString(0, 5, name, value));
    EXPECT_EQ(name + value, "");
    EXPECT_FALSE(PetData::GetBaseAttrString(19, 5, name, value));
    EXPECT_TRUE(PetData::GetBaseAttrString(1, -250, name, value));
    EXPECT_EQ(name, "HP max");
    EXPECT_EQ(value, "-250");
    // Buff values are in tenths of a percent: 25 becomes 2.5, and 20 becomes 2 without a decimal.
    // Attributes with no text give an empty string.
    EXPECT_EQ(PetData::GetBuffAttrString(19, 25), "dodge +2.5%");
    EXPECT_EQ(PetData::GetBuffAttrString(19, 20), "dodge +2%");
    EXPECT_EQ(PetData::GetBuffAttrString(18, 25), "");
    EXPECT_EQ(PetData::GetBuffAttrString(35, 25), "");
}

}  // namespace

namespace {

TEST_F(PetNetTest, ThePetCopyIsKeptForOneModelAndReplacedForAnother) {
    PetData& data = PetData::Instance();
    CPetPair tiger, crane, bear;
    tiger.m_nID = 3;
    // Neither row sets a model id, so tiger and crane share the default one although their pet ids
    // differ.
    crane.m_nID = 4;  // the same model as the tiger
    bear.m_nID = 5;
    bear.m_nResID = 9;
    data.ShowPetPhotoModel(nullptr, nullptr, &tiger);
    EXPECT_FALSE(data.PetPhoto()) << "no pet selected";
    data.SelPetOnlyID(40);
    data.ShowPetPhotoModel(nullptr, nullptr, &tiger);
    const auto first = data.PetPhoto();
    ASSERT_TRUE(first);
    data.ShowPetPhotoModel(nullptr, nullptr, &crane);
    EXPECT_EQ(data.PetPhoto(), first);
    // The copy is kept for the shared model, but it takes over the new pet's id.
    EXPECT_EQ(first->PetID(), 4);
    data.ShowPetPhotoModel(nullptr, nullptr, nullptr);
    EXPECT_EQ(data.PetPhoto(), first) << "no row changes nothing";
    data.ShowPetPhotoModel(nullptr, nullptr, &bear);
    EXPECT_NE(data.PetPhoto(), first);
    // One entry is left in the manager, so the tiger's copy was removed when the bear's took its
    // place.
    EXPECT_EQ(GamePetPhotoMgr::GetInstance().Photos().size(), 1u);
    data.ResetPhotoModelAngle();
    // With the selection gone, the same call releases the copy and takes it out of the manager as
    // well.
    data.SelPetOnlyID(0);
    data.ShowPetPhotoModel(nullptr, nullptr, &bear);
    EXPECT_FALSE(data.PetPhoto());
    EXPECT_TRUE(GamePetPhotoMgr::GetInstance().Photos().empty());
}

}  // namespace

namespace {

TEST_F(PetNetTest, HeroPetsAreTheLiveRecordsOfTheRosterAndAHerosPetWinsTheSelection) {
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    for (std::int64_t id : {70, 71, 72}) {
        S_Hero record = rostertest::Record(id);
        roster.AddHero(&record, eHS_Fight);
    }
    // Heroes 70 and 72 get a pet and 71 stays without one, which separates "hero without a pet"
    // from "no such hero" in the lookups below.
    roster.FindHero(70, false)->GetHeroInfo().m_sPet.SetPetID(3);
    roster.FindHero(70, false)->GetHeroInfo().m_sPet.SetOnlyID(500);
    roster.FindHero(72, false)->GetHeroInfo().m_sPet.SetPetID(4);
    roster.FindHero(72, false)->GetHeroInfo().m_sPet.SetOnlyID(501);
    AddToPack(5, 600, 1, 1);

    PetData& data = PetData::Instance();
    std::vector<std::string> pets;
    for (const auto& e : data.GetAllHeroPet()) pets.push_back(std::to_string(e->lHeroOnlyID) + ":" + std::to_string(e->lPetOnlyID));
    EXPECT_EQ(pets, (std::vector<std::string>{"70:500", "72:501"}));
    EXPECT_FALSE(data.GetHeroPet(71)) << "no pet";
    EXPECT_FALSE(data.GetHeroPet(99)) << "no hero";
    auto carried = data.GetHeroPet(70);
    ASSERT_TRUE(carried);
    carried->pPet->SetLevel(9);
    EXPECT_EQ(roster.FindHero(70, false)->GetHeroInfo().m_sPet.GetLevel(), 9) << "the live record";

    // The hero is looked up first. Hero 72 is in the roster, so its own pet 4 is returned even
    // though pet 600 was asked for.
    const auto fromHero = data.GetSelectPet(72, 600);
    ASSERT_TRUE(fromHero);
    EXPECT_EQ(fromHero->pPet->GetPetID(), 4) << "the hero's pet whatever pet id is given";
    // Hero 99 is not in the roster, so the pack is searched instead. The entry still carries the
    // hero id that was passed in.
    const auto fromPack = data.GetSelectPet(99, 600);
    ASSERT_TRUE(fromPack);
    EXPECT_EQ(fromPack->pPet->GetPetID(), 5);
    EXPECT_EQ(fromPack->lHeroOnlyID, 99);
    // A hero that exists ends the search even without a pet: pack pet 600 is there but is not used
    // as a substitute.
    EXPECT_FALSE(data.GetSelectPet(71, 600)) << "an existing hero without a pet";
    EXPECT_FALSE(data.GetSelectPet(0, 601));
    // The roster is emptied here so that its three heroes do not outlive the test.
    GameHeroMgr::ResetInstance();
}

}  // namespace

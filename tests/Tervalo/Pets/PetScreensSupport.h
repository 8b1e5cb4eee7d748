/*
 * Plays both ends of the pet protocol inside one process, so that a screen can be tested without a
 * server. A test puts pets and heroes in place, opens a screen with Open and drives it with Click.
 * It then reads the queued requests with SentOpes and answers them through Reply or MapReply,
 * which go straight to PetNet. The managers and tables behind this are process-wide, so they are
 * reset before and after each test. SetUp installs its callbacks, role, screen rows and tables
 * only after that reset.
 */
#pragma once
// The pet screens' tests share: a main role with an empty pet pack, heroes
// of the roster with or without a carried pet, the pet, promotion, level
// and item tables, the shipped screen documents, a recording screen host,
// the pet requests taken from the message queue and the server's pet
// replies handed to the pet requests.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetMapOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckAddPet.h"
#include "Tervalo/Messages/Msg_S_C_AckPetMapOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckPetOpe.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Pets/GamePetPhotoMgr.h"
#include "Tervalo/Pets/PetData.h"
#include "Tervalo/Pets/PetNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CExp_PetTable.h"
#include "TervaloUtil/Tables/CExp_PetTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "TervaloUtil/Tables/CPet_PromoteTable.h"
#include "TervaloUtil/Tables/CPet_PromoteTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace pettest {

using tablefixture::Cells;
using tablefixture::Install;

inline stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

// One pet operation as sent: operation, pet, hero, item, count, materials.
inline std::string Ope(const Msg_C_S_ReqPetOpe& m) {
    // Operation 3 on pet 1001 for hero 0 with item 501, count 2 and materials 7 and 8 reads "3
    // 1001 0 501 2 m7 m8".
    std::string s = std::to_string(m.nOpe) + " " + std::to_string(m.lPetOnlyID) + " " + std::to_string(m.lHeroOnlyID) +
                    " " + std::to_string(m.nItemID) + " " + std::to_string(m.nItemCount);
    // The m keeps materials apart from the five fixed numbers. Their order in the message is kept,
    // so comparing the text also checks that order.
    for (std::int64_t id : m.lMaterialPet) s += " m" + std::to_string(id);
    return s;
}

// The singletons and tables the pet tests set up, back to their start.
inline void ResetPetWorld() {
    GameHeroMgr::ResetInstance();
    GamePlayerMgr::ResetInstance();
    GameMain::ResetInstance();
    PetData::ResetInstance();
    GamePetPhotoMgr::ResetInstance();
    MsgMgr::ResetInstance();
    MsgMgrInstance::ResetInstance();
    NetworkUtility::ResetToDefaults();
    DataBlockFactoryManager::ResetInstance();
    LogicCommonNet::ResetInstance();
    // Clearing the instance pointers keeps rows installed by one test from serving the next.
    CPetTable::m_instance = nullptr;
    CExp_PetTable::m_instance = nullptr;
    CPet_PromoteTable::m_instance = nullptr;
}

class PetScreensTest : public logiccommontest::LogicCommonFixture {
protected:
    // The world is built here with its UI switched on, because fx has to exist before SetUp runs.
    PetScreensTest() : fx(UiOptions()) {}
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // This has to come before everything below. A later reset would wipe the callback, the
        // services, the role and the tables again.
        ResetWorld();
        // The reset put NetworkUtility back to its defaults and renewed MsgMgr, so the message
        // lookup and the fake services are set anew for each test.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // Each test gets its own rows. The host enters itself here, and Open adds the screens to
        // the same object.
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        host->RegisterIn(*logic);
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        // Kind 1 "Bear" (base attributes 1 and 2, buffs 19 and 20), kind 2 "Fox" (none), kind 9 without a row.
        Install<CPetTable, CPetTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "Bear"}, {"m_strIconFile", "pet_bear"}, {"m_strPetDesc", "beast"},
             {"m_strDesc", "big"}, {"m_strBaseAttr", "1*100|2*50"}, {"m_strBuffAttr", "19*30|20*5"}},
            {{"m_nID", "2"}, {"m_strName", "Fox"}, {"m_strIconFile", "pet_fox"}},
        });
        // The rows are all of quality 3, at values 1, 9 and 10, with nothing for 2 to 8. A pet
        // from AddToPack starts with quality 3 and with basis and blood 1, which agrees with the
        // first row.
        Install<CPet_PromoteTable, CPet_PromoteTableFixture>({
            {{"m_nIndex", "1"}, {"m_nQuality", "3"}, {"m_nValue", "1"}, {"m_strBasisQualityLimit", "2|3"},
             {"m_nBloodLimit", "2"}, {"m_fBasisAddAttr", "0.5"}, {"m_fBloodAddAttr", "1"}, {"m_fQualityMod", "0.1"}},
            {{"m_nIndex", "2"}, {"m_nQuality", "3"}, {"m_nValue", "9"}, {"m_nBloodLimit", "1"}},
            {{"m_nIndex", "3"}, {"m_nQuality", "3"}, {"m_nValue", "10"}, {"m_strBasisQualityLimit", "3"},
             {"m_nBloodLimit", "1"}},
        });
        // The needed experience does not rise steadily: level 4 has 0 between 800 and 900. Level 1
        // alone names items to give back, pairing 501 with 2 and 502 with 1.
        Install<CExp_PetTable, CExp_PetTableFixture>({
            {{"m_nLevel", "1"}, {"m_lNeedExp", "0"}, {"m_strDelBackQ3", "501*2|502*1"}},
            {{"m_nLevel", "2"}, {"m_lNeedExp", "200"}},
            {{"m_nLevel", "3"}, {"m_lNeedExp", "800"}},
            {{"m_nLevel", "4"}, {"m_lNeedExp", "0"}},
            {{"m_nLevel", "5"}, {"m_lNeedExp", "900"}},
        });
        // These ids are the ones named in level 1's m_strDelBackQ3 above, so keep the two tables
        // in step.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "501"}, {"m_strName", "Bone"}, {"m_strType", "Material"}},
            {{"m_nID", "502"}, {"m_strName", "Milk"}, {"m_strType", "Material"}},
        });
        // Strings 1236, 1242, 1243 and 1244 have their own id as text, so a test can tell from a
        // label which string was used.
        Strings({{"57", "warm"}, {"970", "opens at {0}"}, {"1159", "help"}, {"1227", "pets help"},
                 {"1232", "Release {0}? Back: {1}"}, {"1233", "male"}, {"1234", "female"}, {"1245", "+"},
                 {"15", "HP"}, {"16", "Attack"}, {"33", "Dodge {0}%"}, {"34", "Hit {0}%"}, {"817", "Level"},
                 {"169", "Basis"}, {"1235", "Blood"}, {"1228", "t1"}, {"1229", "t2"}, {"1230", "t3"},
                 {"1236", "1236"}, {"1242", "1242"}, {"1243", "1243"}, {"1244", "1244"}, {"1258", "material?"}});
    }
    void TearDown() override {
        // The hub is emptied first. Open stored bare addresses of screens, and a screen declared
        // in a test's body no longer exists when TearDown runs.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        UIMessageManager::SetForwarding(false);
        // The role is null if SetUp ended before creating it. Destroy comes before ResetWorld,
        // while the managers are still in place.
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    static void ResetWorld() { ResetPetWorld(); }
    // Loads the document, lets the screen bind to it by the same name and enters the screen under
    // its ui id. A failed ASSERT_NE ends only Open, not the calling test, and leaves the screen
    // neither initialised nor registered.
    template <class L>
    void Open(L& screen, const char* name, eAllUIs ui) {
        stage::SceneNode* root = screendoc::LoadScreen(name);
        ASSERT_NE(root, nullptr);
        screen.InitLogic(name);
        // The registry does not own the screen, so the screen has to outlive every lookup made
        // through it.
        logic->registry[ui] = &screen;
    }
    void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }
    // A successful pet operation's reply (1542) as the server sends it.
    static void Reply(std::int32_t nOpe, std::int64_t lHero, std::int64_t lPet, std::int32_t nLevel = 0,
                      std::int64_t nExp = 0, std::int32_t nGrade = 0) {
        Msg_S_C_AckPetOpe msg;
        msg.nOpe = nOpe;
        msg.lHeroOnlyID = lHero;
        msg.lPetOnlyID = lPet;
        msg.nLevel = nLevel;
        msg.nExp = nExp;
        // One grade fills both basis and blood. A grade of 2 therefore reports 2 for each, and
        // this helper cannot send them apart.
        msg.nBasis = nGrade;
        msg.nBlood = nGrade;
        PetNet::Instance().ProcessMsg(msg);
    }
    // A successful pet-map reply (1543): the spot found, or the search done.
    static void MapReply(std::int32_t nOpe, float x = 0.0f, float z = 0.0f) {
        Msg_S_C_AckPetMapOpe msg;
        msg.nOpe = nOpe;
        msg.fPosX = x;
        // The message names its second coordinate fPosY, but it carries the map's z.
        msg.fPosY = z;
        PetNet::Instance().ProcessMsg(msg);
    }

    std::shared_ptr<CPetInfo> AddToPack(std::int32_t nPetID, std::int64_t lOnlyID, std::int32_t nQuality = 3,
                                        std::int32_t nLevel = 1) {
        // The pet is filled in completely before it enters the bag. The pet id is not checked
        // against the table, so kind 9 gives a pet without a row.
        auto pet = std::make_shared<CPetInfo>();
        pet->SetPetID(nPetID);
        pet->SetOnlyID(lOnlyID);
        pet->SetQuality(nQuality);
        pet->SetLevel(nLevel);
        pet->SetBasis(1);
        pet->SetBlood(1);
        role->GetPetBag()->AddPet(pet);
        return pet;
    }
    // A roster hero, with a carried pet when nPetID is not 0.
    std::shared_ptr<CHero> AddHero(std::int64_t lOnlyID, std::int32_t nLevel = 60, std::int32_t nPetID = 0,
                                   std::int64_t lPetOnlyID = 0) {
        S_Hero record = rostertest::Record(lOnlyID);
        // The level is narrowed to 16 bits, so values above 65535 wrap: 65536 becomes 0.
        record.ustLevel = static_cast<std::uint16_t>(nLevel);
        GameHeroMgr::GetInstance().AddHero(&record, eHS_Fight);
        std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().FindHero(lOnlyID, false);
        // A hero that is not found comes back as null, and a pet id of 0 leaves the hero's pet
        // untouched.
        if (hero && nPetID != 0) {
            // The reference matters: changing a copy would leave the hero without the pet. Unlike
            // AddToPack, this sets no basis or blood.
            CPetInfo& pet = hero->GetHeroInfo().m_sPet;
            pet.SetPetID(nPetID);
            pet.SetOnlyID(lPetOnlyID);
            pet.SetQuality(3);
            pet.SetLevel(1);
        }
        return hero;
    }
    static std::vector<std::string> SentOpes() {
        std::vector<std::string> out;
        // Pet and pet-map requests share one list in the order they were sent, the latter as "map"
        // and the operation number. Other message types are dropped, so a test cannot see them
        // here.
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* ope = dynamic_cast<Msg_C_S_ReqPetOpe*>(m.get())) out.push_back(Ope(*ope));
            if (auto* map = dynamic_cast<Msg_C_S_ReqPetMapOpe*>(m.get())) out.push_back("map " + std::to_string(map->nOpe));
        }
        return out;
    }

    // Members are destroyed in reverse order, so the world declared first outlives the role and
    // the screen rows.
    stage::WorldFixture fx;
    std::shared_ptr<CMainRole> role;
    std::shared_ptr<logictest::ScreenRows> logic;
};

}  // namespace pettest

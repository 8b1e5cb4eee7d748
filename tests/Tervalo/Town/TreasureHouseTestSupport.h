/*
 * Builds a small, fixed treasure-house world for a test and takes it down again. Most of the state
 * lives in process-wide singletons and table pointers, so Reset runs both before the setup and
 * after the test. A derived fixture calls SetUp first and then adds its own boxes, tables or
 * screens on top. Server and Reply build server data and answers by hand, while Record gives
 * direct access to the role's own data.
 */
#pragma once
// The treasure house's tests share: a main role with the treasure house
// switched on, the box-item table (boxes of 1, 2 and 10 rows, bulletin
// flags), hero rows of both sexes, a one-entry name list per sex, the tip
// and sound recorders and the message manager's queue (nothing connected).

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AckTHouseOpe.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace thousetest {

using tablefixture::Cells;
using tablefixture::Install;

// The dig's sound, a voice of resource 4100; Heard() lists what the sound
// manager holds ("resource group once|loop volume").
class SoundHost {
public:
    // Reads the list from a static call, so it covers what is held at that moment and not a
    // history kept by this object.
    std::vector<std::string> Heard() const { return soundplays::Plays::Texts(); }

private:
    // The single sound row is keyed by THouseData::kDigSound, so the fixture follows that constant
    // if its value changes.
    soundplays::Plays plays{std::vector<soundplays::Plays::Row>{{THouseData::kDigSound, "DuiHua", 4100}}};
};

// Base fixture for tests that need a main role and the treasure-house tables. GoogleTest makes a
// new object per test, but the singletons outlive it, so a test must not count on anything an
// earlier one left in them.
class TreasureHouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to come first. It drops the MsgMgr instance and puts NetworkUtility back to its
        // defaults, so services or a callback set earlier would be lost.
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        tips = std::make_unique<logiccommontest::TipsScreen>();
        sound = std::make_shared<SoundHost>();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        // A fatal failure here leaves SetUp before the role is used on the next line. GoogleTest
        // then skips the test body but still runs TearDown.
        ASSERT_TRUE(role);
        role->IsOpenTHouse(true);
        // The columns are id, item, box, score and bulletin flag. Item 501 occurs twice, in box 1
        // with score 15 and in box 3 with score 99, so a lookup by item alone is ambiguous and the
        // box has to be taken into account.
        BoxItems({{1, 501, 1, 15, true},
                  {2, 502, 2, 0, false},
                  {3, 503, 2, 20, true},
                  {4, 504, 3, 100, false},
                  {5, 505, 3, 0, false},
                  {6, 506, 3, 0, false},
                  {7, 507, 3, 0, false},
                  {8, 508, 3, 0, false},
                  {9, 509, 3, 0, false},
                  {10, 510, 3, 0, false},
                  {11, 511, 3, 0, false},
                  {12, 512, 3, 0, false},
                  {13, 501, 3, 99, true}});
        // The two heroes differ in sex and in resource id, so the resource id tells which one was
        // picked.
        std::vector<Cells> heroes = {{{"m_nID", "1"}, {"m_nResID", "9001"}, {"m_nSex", "0"}},
                                     {{"m_nID", "2"}, {"m_nResID", "9002"}, {"m_nSex", "1"}}};
        Install<CHeroTable, CHeroTableFixture>(heroes);
        // With one entry in each list, a random draw from it can have just one result, and tests
        // can expect an exact name.
        BaiJiaXingXML::Instance().LoadXML(stage::NullableString(
            R"(<root><root_Xing><n str="Li"/></root_Xing><root_Ming_Boy><n str="Bo"/></root_Ming_Boy>)"
            R"(<root_Ming_Gril><n str="Mei"/></root_Ming_Gril></root>)"));
        std::vector<Cells> strings;
        // Each string's text is its own id. A test that expects "1165" therefore checks which
        // string was chosen, not its wording. Code under test that uses a further string needs its
        // id added here.
        for (const char* id : {"123", "282", "288", "292", "1162", "1163", "1164", "1165", "1166", "1167", "1174",
                               "213", "57", "348", "1161"}) {
            strings.push_back({{"m_nID", id}, {"m_strInfo", id}});
        }
        Install<CStringTable, CStringTableFixture>(strings);
        // A fixed seed makes the random draws repeat from run to run. Changing it, or drawing more
        // numbers during setup, can change results that tests expect.
        stage::ChanceSource::GetInstance().Seed(7);
    }
    void TearDown() override {
        // The sound recorder is released before the singletons are reset.
        sound.reset();
        Reset();
    }
    // Puts the shared state back to its starting point without touching the fixture's members,
    // which is why it can be static and run before they are filled. A fixture that installs
    // another table or changes another singleton has to undo that itself.
    static void Reset() {
        MainTreasureNet::ResetInstance();
        THouseData::ResetInstance();
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        GameLogicManager::ResetInstance();
        BaiJiaXingXML::ResetInstance();
        CommonXML::ResetInstance();
        UIUpdate::ResetInstance();
        JasonMsgRouter::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        // Given an argument, this sets the lock. Releasing it keeps a lock left by one test from
        // reaching the next.
        LogicCommonNet::IsLock(false);
        // The table pointers are cleared so that a test cannot read rows installed by an earlier
        // one.
        CTreasureHouseBoxItemTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        stage::ChanceSource::GetInstance().Seed(stage::ChanceSource::kDefaultSeed);
    }

    // One row of the box-item table in short form. The score goes to m_nPriceScore and bull to
    // m_bIsBull.
    struct BoxItem {
        int id, item, box, score;
        bool bull;
    };
    // Turns the short rows into table cells in two passes: first all the number texts, then the
    // cells that use them. The texts stay alive until Install has returned.
    static void BoxItems(const std::vector<BoxItem>& rows) {
        std::vector<std::string> texts;
        texts.reserve(rows.size() * 5);
        std::vector<Cells> cells;
        for (const BoxItem& r : rows) {
            texts.push_back(std::to_string(r.id));
            texts.push_back(std::to_string(r.item));
            texts.push_back(std::to_string(r.box));
            texts.push_back(std::to_string(r.score));
        }
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Four texts belong to each row, so row k starts at 4 * k. For {3, 503, 2, 20, true},
            // k is 2 and texts 8 to 11 are "3", "503", "2" and "20". The flag is not among the
            // texts and is written directly as "True" or "False".
            cells.push_back({{"m_nID", texts[4 * k]},
                             {"m_nItemID", texts[4 * k + 1]},
                             {"m_nBoxID", texts[4 * k + 2]},
                             {"m_nPriceScore", texts[4 * k + 3]},
                             {"m_bIsBull", rows[k].bull ? "True" : "False"}});
        }
        Install<CTreasureHouseBoxItemTable, CTreasureHouseBoxItemTableFixture>(cells);
    }

    // A server record: the box counts and the bag as (item, count) places.
    static S_TreasureHouseData Server(std::vector<std::int32_t> boxes = {},
                                      std::vector<std::pair<std::int32_t, std::int32_t>> bag = {}) {
        S_TreasureHouseData d;
        // Counts are filled by position from index 0. The record's own size is the limit: surplus
        // values are ignored, and places without a value keep their default.
        for (std::size_t i = 0; i < boxes.size() && i < d.vBoxCount.size(); ++i) d.vBoxCount[i] = boxes[i];
        // The bag follows the same rule, so the position of a pair in the argument is its place in
        // the bag.
        for (std::size_t i = 0; i < bag.size() && i < d.vTHouseBag.size(); ++i) {
            d.vTHouseBag[i].nItemID = bag[i].first;
            d.vTHouseBag[i].nItemCnt = bag[i].second;
        }
        return d;
    }
    // Builds an answer to a treasure-house operation, with the result code first and the operation
    // second. Without the last argument the answer carries no data record, which differs from
    // carrying an empty one made by Server().
    static std::unique_ptr<Msg_S_C_AckTHouseOpe> Reply(std::int32_t nRet, std::int32_t nOpe,
                                                       std::optional<S_TreasureHouseData> data = std::nullopt) {
        auto msg = NetworkUtility::CreateMsg<Msg_S_C_AckTHouseOpe>(Msg_S_C_AckTHouseOpe::kMsgType);
        msg->nRet = nRet;
        msg->nOpe = nOpe;
        msg->sTHouseData = std::move(data);
        return msg;
    }
    // Returns a reference into the role, so a change such as SetBoxScore acts on the data the
    // screens read. The role must exist, which holds once SetUp has passed its check.
    CTreasureHouseData& Record() { return role->GetTreasureHouseData(); }

    std::shared_ptr<CMainRole> role;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    std::shared_ptr<SoundHost> sound;
};

}  // namespace thousetest

// The bind and password results of the login conversation: what each
// success changes of the remembered identity (the main role's and the login
// screen's), the redraw after a binding; the request lock is released in
// every case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/prefs/AppFolders.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_AckChangePassword.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Account/LoginNetFixture.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"

namespace {

// Keeps credentials in memory and files in a temporary folder, so a bind or password result can
// rewrite the remembered identity without leaving anything on the machine for the next test.
class LoginNetAccountResultsTest : public logintest::LoginNetFixture {
protected:
    void SetUp() override {
        LoginNetFixture::SetUp();
        UIUpdate::ResetInstance();
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        GameCredentials::Install(stage::CredentialVault::InMemory());
        Config::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_shared<logintest::MainRole>();
        role->Remember();
    }
    // Undoes SetUp with the base class last, since that one removes the main role's setup and
    // resets LoginNet. The string table's instance is cleared as well, because the test body fills
    // it from a local fixture.
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        Config::ResetInstance();
        GameCredentials::Install(nullptr);
        stage::AppFolders::ResetToDefaults();
        UIUpdate::ResetInstance();
        CStringTable::m_instance = nullptr;
        CsvManager::ResetInstance();
        LoginNetFixture::TearDown();
    }
    // The identity the role and the login screen hold.
    std::string Identity() {
        // An empty login screen leaves the bar followed by two spaces, which is why the refused
        // bindings expect "wn23456789 |  ".
        return role->role->AccountName() + " | " + Screen().GetAccountID() + " " + Screen().GetAccountPwd();
    }
    stagetest::TempDir folder;
    std::shared_ptr<logintest::MainRole> role;
};

TEST_F(LoginNetAccountResultsTest, BindAndPasswordResultsTakeTheirSteps) {
    CStringTableFixture strings;
    // Each text is its id with a "t" in front, so row 282 reads "t282".
    for (const char* id : {"282", "284", "773", "774", "775", "776", "777", "779", "780", "781"}) {
        strings.Row({{"m_nID", id}, {"m_strInfo", std::string("t") + id}});
    }
    flowtest::LoadTable<CStringTable>(strings);
    struct Case {
        int type;  // 1279 or 1280
        std::int32_t nResult;
        const char* identity;  // afterwards
    };
    // The refusals' texts go to the tip and the bind screen (BindAccountLogicTest).
    const Case cases[] = {
        {1279, 23, "wn23456789 |  "},       {1279, 28, "wn23456789 |  "},
        {1279, 30, "wn23456789 |  "},       {1279, 0, "acc | acc pw9"},
        {1280, 5, "acc | acc pw9"},         {1280, 29, "acc | acc pw9"},
        {1280, 0, "acc | acc pw7"},
    };
    // The rows share one role and one login screen, so their order matters. Three refused bindings
    // leave wn23456789, the successful one stores acc and pw9, the refused password changes must
    // still find pw9, and only the last row turns it into pw7.
    for (const Case& c : cases) {
        // The redraw flag starts off and the lock starts on, so a result has to act to reach the
        // expected values and nothing carries over from the row before.
        UIUpdate::Instance().NeedUpdateUI(false);
        LogicCommonNet::IsLock(true);
        if (c.type == 1279) {
            auto ack = Reply<Msg_S_C_AckBindAccount>();
            ack->nResult = c.nResult;
            ack->szAccount = "acc";
            ack->szPassword = "pw9";
            EXPECT_TRUE(Net().ProcessMsg(ack.get()));
        } else {
            auto ack = Reply<Msg_S_C_AckChangePassword>();
            ack->nResult = c.nResult;
            ack->szPassword = "pw7";
            EXPECT_TRUE(Net().ProcessMsg(ack.get()));
        }
        EXPECT_EQ(Identity(), c.identity) << c.type << " " << c.nResult;
        // Only the row 1279 with result 0 asks for a redraw; a successful password change leaves
        // the flag off.
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.type == 1279 && c.nResult == 0) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.type << " " << c.nResult;
    }
}

}  // namespace

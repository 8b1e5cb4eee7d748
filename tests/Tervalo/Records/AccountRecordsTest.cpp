// The account records of the login replies: slots to typed fields.

#include "Tervalo/Records/SAccountData.h"
#include "Tervalo/Records/SConsleAccountData.h"
#include "tests/Tervalo/Records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountRecords, SlotsConvertToTheirTypedFields) {
    // The account number is 2^53 + 1, which a double cannot hold: a reader going through floating
    // point would return 9007199254740992.
    const auto account = recordtest::Read<SAccountData>(
        R"({"1AD":"9007199254740993","2AE":"name","3PD":"pw","4IA":"idfa","5CD":"x"})");
    EXPECT_EQ(account.n64AccountID, 9007199254740993LL);
    EXPECT_EQ(account.szAccountName, "name");
    EXPECT_EQ(account.szPassword, "pw");
    EXPECT_EQ(account.szIDFA, "idfa");
    EXPECT_EQ(account.n64CharacterID, 0);  // not a number

    // The password slot is left out on purpose. A missing text must come back empty yet not null,
    // two states that NullableString keeps apart.
    const auto console = recordtest::Read<SConsleAccountData>(R"({"1AD":"12","2AE":"n","4PM":"ios"})");
    EXPECT_EQ(console.n64AccountID, 12);
    EXPECT_EQ(console.szAccountName, "n");
    EXPECT_EQ(console.szPassword, "");  // missing text
    EXPECT_FALSE(console.szPassword.IsNull());
    EXPECT_EQ(console.szPlatform, "ios");

    // A record that was never read follows the same rule.
    const SConsleAccountData fresh;
    EXPECT_EQ(fresh.szAccountName, "");
    EXPECT_FALSE(fresh.szPlatform.IsNull());
}

}  // namespace

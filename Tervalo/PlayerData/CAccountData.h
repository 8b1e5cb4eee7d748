#pragma once
// The account a successful change-account reply hands to the save-file
// writer. The password is a secret: never log or show it.

#include <cstdint>
#include <string>

class CAccountData {
public:
    std::int64_t lOnlyID = 0;
    std::string strAccount;
    std::string strPassWord;
};

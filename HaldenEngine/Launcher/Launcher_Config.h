#pragma once
// The launcher INI's values (launcher-INI mode). The launcher uses the eight
// from strPropjectName to strResURL; the rest are kept for the layers above.

#include <cstdint>
#include <string>

struct Launcher_Config {
    std::string strPropjectName;
    std::string strPlatName;
    std::string strTitleName;
    // The address of the server's copy of the INI.
    std::string strPlatURL;
    std::string strServerListURL;
    std::string strVersionListURL;
    std::string strResinfourl;
    std::string strVerLogURL;
    std::string strResURL;
    std::string strBrowserURL;
    std::string strDownURL;
    std::string strRechargeURL;
    std::string strNewUserCardURL;
    std::string strRegisterURL;
    std::string strDefWallowURL;
    std::string strAgreementURL;
    std::int32_t nLineType = 0;
    bool bPublisher = false;
    bool bCloseRecharge = false;
    bool bCloseCenShop = false;
};

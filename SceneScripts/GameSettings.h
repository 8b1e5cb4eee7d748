#pragma once
// The start-up settings of the root script, as the start scene gives them,
// with the defaults it has without them. What each one reaches is said at
// the field; the root script copies them once, when it is created.
//
// A settings file names them by field name ("m_bLocalVersion=true"): Set
// takes one such text and says why it refuses one it cannot use. Texts are
// as written; switches read "true" or "false" in any letter case; the
// enumerations by their enumerator names; m_UICamera names the UI camera's
// scene object; numbers are decimal int32 texts; MainVersionFakeURL is a bundle name without its extension.

#include <string>
#include <string_view>

#include "SceneScripts/GameEnums.h"
#include "Utilites/Streams/ReadResult.h"

struct GameSettings {
    std::string strProjectName = "Tervalo";   // GlobleConfig_IP.m_strProjectName
    std::string m_UICamera;                   // the UI camera fitted to the screen; empty: none
    std::string FileServer;                   // GlobleConfig_IP.s_FileServer
    std::string FilerServerIP;                // GlobleConfig_IP.s_FileServerIP
    std::string FileServerPort = "80";        // GlobleConfig_IP.s_FileServerPort
    // The game server connected at start-up, whose first control reply
    // starts the load chain; empty: none. The port must lie in 1..65535.
    std::string LoginServer;                  // GlobleConfig_IP.s_LoginServer
    int LoginServerPort = 0;                  // GlobleConfig_IP.s_LoginServerPort
    // Development: the first frame takes a control reply of work type 1 as
    // received, so the chain starts without a server; always on in the
    // local version.
    bool AssumeControlReply = false;
    bool m_bLoadRawResource = false;          // raw resources; never on a phone
    bool m_bLoadFromLocalBundle = false;      // bundles from the package
    bool m_bLocalVersion = false;             // without a server
    bool m_bDebugMoney = false;               // LoginParameter reaches the login
    bool m_bResServerUseURL = false;          // GlobleConfig_IP.m_bResServerUseURL
    bool m_bDownloadScene = false;            // GlobleConfig_IP.m_bUseDownloadScene
    bool m_bIgnoreSkin = false;               // Skin.bIgnoreSkin
    bool m_bComCoreStep = false;              // CommonDefine.m_bComCore1
    bool m_bAlwaysSkin = false;               // LogicCommon.bAlwaysSkin
    bool NotExploreMap = false;               // LogicCommon.NotExploreMap
    bool bOpenDebugLog = true;                // DebugCustom.EnableLog
    bool bOpenDebugWarn = true;               // DebugCustom.EnableLogWarn
    bool bOpenDebugError = true;              // DebugCustom.EnableLogError
    bool UseFakeURL = true;                   // GlobleConfig_IP.m_bUseFakeURL; off in raw mode
    std::string MainVersionFakeURL = "config/mainversion";  // GlobleConfig_IP.m_strFakeMainVerURL
    // A secret: never read from a settings file, never logged.
    std::string LoginParameter;
    PLATFORM PlatformType = ePlatform_pc;     // FennicSdk.g_platform
    bool TapPlay_H5Pay = false;               // Purchase.TapPlay_H5Pay
    std::string TapPlay_H5Pay_Refer;          // referer of the pay page
    AdvertisePlatform AdvPlatform = eTouTiao; // FennicSdk.AdvtisePlatform
    bool bOpenCh = true;                      // LogicCommon.IsOpenRc
    bool bOpenCreateGift = false;             // LogicCommon.IsOpenCreateGift
    bool bOpenSideBarReward = false;          // LogicCommon.IsOpenSideBarReward
    ePLTType PLTType = PLT_Editor;            // MsgMgrInstance.PlatForm

    // The setting named `name` from its text. Refused: an unknown name
    // (UnknownPart), a text that is not of the field's kind (BadValue), and
    // LoginParameter (UnknownPart: it has no place in a settings file).
    ReadResult Set(std::string_view name, std::string_view text);
    static constexpr std::string_view kSecretName = "LoginParameter";
    // The development money switch, which only the developer's own settings name.
    static constexpr std::string_view kDeveloperMoneyName = "m_bDebugMoney";
};

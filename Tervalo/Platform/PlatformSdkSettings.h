#pragma once
// The deployment's values for the platform SDKs: the publisher SDK's Android
// package, the analytics key and channel, the crash reporter's application
// ids and user id, and the account platform's client id, client token,
// server address and application id, the ByteDance application id and
// the rewarded-video network's two game ids. The client's settings file names them
// ("Analytics.AppKey=..."); each default is written once, below. The client
// token is a secret: it is never logged, and no refusal names its value.

#include <string>
#include <string_view>

#include "Utilites/Streams/ReadResult.h"

struct PlatformSdkValues {
    std::string AndroidPackage = "com.fennic.sdk";
    std::string AppKey;                    // 24 lower-case hexadecimal characters
    std::string Channel = "toutiao";
    std::string CrashAppIDForAndroid;      // 10 lower-case hexadecimal characters
    std::string CrashAppIDForiOS;          // 10 lower-case hexadecimal characters
    std::string CrashUserID;
    std::string ClientID;
    std::string ClientToken;               // secret
    std::string ServerURL = "serverAPI域名地址";
    std::string AppID;
    std::string TouTiaoAppID;           // 6 decimal digits
    std::string VideoAdsIosGameId;      // 7 decimal digits
    std::string VideoAdsAndroidGameId;  // 7 decimal digits
};

class PlatformSdkSettings {
public:
    static const PlatformSdkValues& Get();
    // The setting of that name from its text. Refused: a name that is none of
    // these (UnknownPart), a key or id of the wrong form (BadValue); an
    // empty text is always taken (the value is then not set).
    static ReadResult Set(std::string_view name, std::string_view text);
    static bool IsSetting(std::string_view name);
    static void ResetToDefaults();
    // Tests set the whole holder.
    static void SetValues(PlatformSdkValues values);
};

#pragma once
// Every process-wide flag of CommonDefine with its default, written once: a
// fresh CommonDefineValues is the defaults, and CommonDefine::ResetToDefaults
// assigns one. CommonDefine's static names are forwards to these fields.

#include <string>

struct CommonDefineValues {
    std::string m_strIDFA;      // the device's advertising identifier
    std::string m_strBundleID;  // the application's bundle identifier
    std::string m_strAPPID;
    // Set and cleared by the server's control messages.
    bool m_bComCore = false;
    // Copied at start-up from the root script's configured switch.
    bool m_bComCore1 = false;
    bool m_bComCoreEx = false;
    bool m_bTestServer = false;

    bool operator==(const CommonDefineValues&) const = default;
};

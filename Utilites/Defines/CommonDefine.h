#pragma once
// Flags that start-up code and server messages set: the alternate-content
// mode, names shown in their old form, the test server, and the device's
// advertising and bundle identifiers.

#include <memory>
#include <string>

#include "Utilites/Defines/CommonDefineValues.h"

class CommonDefine {
    // Declared before the names bound to its fields.
    static inline CommonDefineValues s_values;

public:
    // The process-wide flags are the fields of CommonDefineValues (what each
    // one means is said there); these names are references bound to them.
    static inline std::string& m_strIDFA = s_values.m_strIDFA;
    static inline std::string& m_strBundleID = s_values.m_strBundleID;
    static inline std::string& m_strAPPID = s_values.m_strAPPID;
    static inline bool& m_bComCore = s_values.m_bComCore;
    static inline bool& m_bComCore1 = s_values.m_bComCore1;
    static inline bool& m_bComCoreEx = s_values.m_bComCoreEx;
    static inline bool& m_bTestServer = s_values.m_bTestServer;

    // The process-wide flags as they stand now.
    static const CommonDefineValues& Values() { return s_values; }

    // Fields of the one instance.
    bool m_bShowOldName = false;
    bool m_bOpenSafe1 = true;

    // The one instance, created on first use.
    static CommonDefine& Instance();
    // Tests only: the next Instance() makes a fresh one.
    static void ResetInstance();
    // Tests only: the flags back to their defaults (a fresh holder) and a
    // fresh instance.
    static void ResetToDefaults();

    bool IsShowOldName() const { return m_bShowOldName; }
    void SetShowOldName(bool bShow) { m_bShowOldName = bShow; }

    static const std::string& GetIDFA() { return m_strIDFA; }
    static const std::string& GetBundleID() { return m_strBundleID; }

    // The alternate content of the whole game: needs the server's switch and
    // the configured one.
    static bool ComCore() { return m_bComCore && m_bComCore1; }
    static bool ComCoreEx() { return m_bComCoreEx && m_bComCore1; }

private:
    static inline std::unique_ptr<CommonDefine> s_instance;
};

#pragma once
// Flags that start-up code and server messages set: the alternate-content
// mode, names shown in their old form, the test server, and the device's
// advertising and bundle identifiers.

#include <memory>
#include <string>

class CommonDefine {
public:
    static inline std::string m_strIDFA;      // the device's advertising identifier
    static inline std::string m_strBundleID;  // the application's bundle identifier
    static inline std::string m_strAPPID;
    // Set and cleared by the server's control messages.
    static inline bool m_bComCore = false;
    // Copied at start-up from the root script's configured switch.
    static inline bool m_bComCore1 = false;
    static inline bool m_bComCoreEx = false;
    static inline bool m_bTestServer = false;

    // Fields of the one instance.
    bool m_bShowOldName = false;
    bool m_bOpenSafe1 = true;

    // The one instance, created on first use.
    static CommonDefine& Instance();
    // Tests only: the next Instance() makes a fresh one.
    static void ResetInstance();
    // Tests only: statics back to their defaults and a fresh instance.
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

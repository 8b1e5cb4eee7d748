#pragma once
// The server-selection screen's controller and the selected, last and
// pending server numbers that the login flow reads. The list itself is
// ServerListXML's.

#include <cstdint>

#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"

class SelectServerLogic : public Logic, public LogicInstance<SelectServerLogic, eUI_SelectServer> {
public:
    static constexpr const char* kChangeServerKey = "ChangeServer";

    SelectServerLogic() : Logic(eUI_SelectServer) {}

    // The selected number, or the default one when nothing is selected.
    std::int32_t GetSelectServerID();
    void SetSelectServerID(std::int32_t n) { m_nSelectServerID = n; }
    std::int32_t GetLastServerID() const { return m_nLastServerID; }
    void SetLastServerID(std::int32_t n) { m_nLastServerID = n; }
    bool NoDefServerID() const { return m_bNoDefServerID; }

    // The server to connect to for the selection; null for an empty list.
    ServerListXML::ServerPtr GetSelectServerInfo();
    // While nothing is selected: the last entry marked default, else the
    // highest number.
    void InitDefaultServer();
    // Called when the save data is loaded; the selection stays as it is.
    void InitServerID() {}

    // The stored preference "ChangeServer" (0 when never written).
    static void ReadProfileConfig();
    static void WriteProfileConfig(bool bChange);
    static inline std::int32_t ChangeServer = 0;

private:
    std::int32_t m_nSelectServerID = 0;
    std::int32_t m_nLastServerID = 0;
    bool m_bNoDefServerID = false;
};

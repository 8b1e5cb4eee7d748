#include "Tervalo/Account/SelectServerLogic.h"

#include "Stage/prefs/KeyValueStore.h"

std::int32_t SelectServerLogic::GetSelectServerID() {
    if (m_nSelectServerID <= 0) InitDefaultServer();
    return m_nSelectServerID;
}

ServerListXML::ServerPtr SelectServerLogic::GetSelectServerInfo() {
    if (m_nSelectServerID <= 0) InitDefaultServer();
    return ServerListXML::Instance().GetServerInfo(m_nSelectServerID);
}

void SelectServerLogic::InitDefaultServer() {
    if (m_nSelectServerID > 0) return;
    const ServerListXML::ServerMap map = ServerListXML::Instance().GetServerList();
    std::int32_t candidate = 0;
    for (const auto& entry : map) {
        if (entry.second->bDefaultSelect) candidate = entry.first;
    }
    if (candidate == 0) {
        for (const auto& entry : map) {
            if (candidate < 1 || entry.first > candidate) candidate = entry.first;
        }
    }
    m_nSelectServerID = candidate;
    m_bNoDefServerID = true;
}

void SelectServerLogic::ReadProfileConfig() {
    ChangeServer = stage::KeyValueStore::GetInstance().GetInt(kChangeServerKey, 0);
}

void SelectServerLogic::WriteProfileConfig(bool bChange) {
    stage::KeyValueStore& store = stage::KeyValueStore::GetInstance();
    store.SetInt(kChangeServerKey, bChange ? 1 : 0);
    // The application quits right after a change: the value must be on disk.
    store.Flush();
}

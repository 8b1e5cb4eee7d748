#pragma once
// The reply router's services for tests that only need a game state and a
// main role: every other service does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Tervalo/Network/IJasonMsgServices.h"

struct QuietJasonServices final : IJasonMsgServices {
    explicit QuietJasonServices(std::function<int()> state) : m_state(std::move(state)) {}

    int GetGameState() override { return m_state(); }
    bool HasMainRole() override { return true; }
    bool HasPurchaseObject() override { return false; }
    void RecvOrder(const std::string&, int, const std::string&) override {}
    void UpdateReceiptInfo(std::int64_t, std::int64_t, int, bool, bool) override {}
    void UpdateReceiptInfoHW(const std::string&, int, bool, bool) override {}
    void ServerPassBuyItem(const std::string&) override {}
    void ShowMessageBox(const std::string&, const std::string&) override {}
    void LoadServerListXML(const std::string&) override {}

private:
    std::function<int()> m_state;
};

#pragma once
// The game's analytics events. DataAnalyst talks to no service: no part of
// the game receives the reports, so each one is dropped where it is made.
// The callers keep reporting, so a service needs only these bodies.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class DataAnalyst {
public:
    enum eEvent : std::int32_t { e_BSucced, e_Consume, e_ClickedB, e_ClickedBSuc };
    using Attributes = std::map<std::string, std::string>;

    DataAnalyst();
    static DataAnalyst& GetInstance();
    // Drops the singleton (tests).
    static void ResetInstance();

    // "" for a value outside eEvent.
    std::string GetEventName(eEvent e) const;

    // Each report is dropped (above).
    void GAOnGameEvent(const std::string& /*strEventID*/, const std::string& /*strLabel*/) {}
    void GAOnGameEventAttribute(const std::string& /*strEventID*/, const Attributes& /*attrs*/) {}
    void GAOnGameEventAttributeValue(const std::string& /*strEventID*/, const Attributes& /*attrs*/,
                                     std::int32_t /*nValue*/) {}
    void GABEvent(double /*dCash*/, std::int32_t /*nPayChannel*/, const std::string& /*strItem*/,
                  std::int32_t /*nAmount*/, double /*dPrice*/) {}
    void GAUseEvent(const std::string& /*strItem*/, std::int32_t /*nAmount*/, double /*dPrice*/) {}
    void GAProfileSignIn(const std::string& /*strUserID*/, const std::string& /*strChannel*/) {}
    void GARewardEvent(const std::string& /*strItem*/, std::int32_t /*nAmount*/, double /*dPrice*/,
                       std::int32_t /*nPayChannel*/) {}

private:
    std::map<eEvent, std::string> m_customEvent;
};

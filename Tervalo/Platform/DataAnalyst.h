#pragma once
// The game's analytics events. DataAnalyst talks to no service itself: each
// report goes to the callback the platform layer installed for its kind and
// is dropped when none is installed (nothing in the game installs one).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class DataAnalyst {
public:
    enum eEvent : std::int32_t { e_BSucced, e_Consume, e_ClickedB, e_ClickedBSuc };
    using Attributes = std::map<std::string, std::string>;

    using OnGameEvent = std::function<void(const std::string& strEventID, const std::string& strLabel)>;
    using OnGameEventAttribute = std::function<void(const std::string& strEventID, const Attributes& attrs)>;
    using OnGameEventAttributeValue =
        std::function<void(const std::string& strEventID, const Attributes& attrs, std::int32_t nValue)>;
    using BEvent = std::function<void(double dCash, std::int32_t nPayChannel, const std::string& strItem,
                                      std::int32_t nAmount, double dPrice)>;
    using UseEvent = std::function<void(const std::string& strItem, std::int32_t nAmount, double dPrice)>;
    using ProfileSignIn = std::function<void(const std::string& strUserID, const std::string& strChannel)>;
    using RewardEvent =
        std::function<void(const std::string& strItem, std::int32_t nAmount, double dPrice, std::int32_t nSource)>;

    DataAnalyst();
    static DataAnalyst& GetInstance();
    // Drops the singleton and every callback (tests).
    static void ResetInstance();

    // "" for a value outside eEvent.
    std::string GetEventName(eEvent e) const;

    void GAOnGameEvent(const std::string& strEventID, const std::string& strLabel);
    void GAOnGameEventAttribute(const std::string& strEventID, const Attributes& attrs);
    void GAOnGameEventAttributeValue(const std::string& strEventID, const Attributes& attrs, std::int32_t nValue);
    void GABEvent(double dCash, std::int32_t nPayChannel, const std::string& strItem, std::int32_t nAmount,
                  double dPrice);
    void GAUseEvent(const std::string& strItem, std::int32_t nAmount, double dPrice);
    void GAProfileSignIn(const std::string& strUserID, const std::string& strChannel);
    void GARewardEvent(const std::string& strItem, std::int32_t nAmount, double dPrice, std::int32_t nPayChannel);

    static void SetGameEventCallBack(OnGameEvent cb) { m_GameEventCallBack = std::move(cb); }
    static void SetGameAttrEventCallBack(OnGameEventAttribute cb) { m_GameAttrEventCallBack = std::move(cb); }
    static void SetGameAttrValueEventCallBack(OnGameEventAttributeValue cb) {
        m_GameAttrValueEventCallBack = std::move(cb);
    }
    static void SetBEventCallBack(BEvent cb) { m_BEventCallBack = std::move(cb); }
    static void SetUseEventCallBack(UseEvent cb) { m_UseEventCallBack = std::move(cb); }
    static void SetLoginEventCallBack(ProfileSignIn cb) { m_SignInCallBack = std::move(cb); }
    static void SetRewardEventCallBack(RewardEvent cb) { m_RewardEventCallBack = std::move(cb); }

private:
    std::map<eEvent, std::string> m_customEvent;

    static inline OnGameEvent m_GameEventCallBack;
    static inline OnGameEventAttribute m_GameAttrEventCallBack;
    static inline OnGameEventAttributeValue m_GameAttrValueEventCallBack;
    static inline BEvent m_BEventCallBack;
    static inline UseEvent m_UseEventCallBack;
    static inline ProfileSignIn m_SignInCallBack;
    static inline RewardEvent m_RewardEventCallBack;
};

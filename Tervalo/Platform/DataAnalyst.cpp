#include "Tervalo/Platform/DataAnalyst.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {
std::unique_ptr<DataAnalyst>& Slot() {
    static std::unique_ptr<DataAnalyst> m_dataAnalyst;
    return m_dataAnalyst;
}
}  // namespace

DataAnalyst::DataAnalyst()
    : m_customEvent{{e_BSucced, "BuySucceed"}, {e_Consume, "Consume"}, {e_ClickedB, "ClickedPay"},
                    {e_ClickedBSuc, "ClickedPaySuc"}} {}

DataAnalyst& DataAnalyst::GetInstance() {
    auto& s = Slot();
    if (!s) {
        s = std::make_unique<DataAnalyst>();
        ResetRegistry::Register(&DataAnalyst::ResetInstance);
    }
    return *s;
}

void DataAnalyst::ResetInstance() {
    Slot().reset();
    m_GameEventCallBack = nullptr;
    m_GameAttrEventCallBack = nullptr;
    m_GameAttrValueEventCallBack = nullptr;
    m_BEventCallBack = nullptr;
    m_UseEventCallBack = nullptr;
    m_SignInCallBack = nullptr;
    m_RewardEventCallBack = nullptr;
}

std::string DataAnalyst::GetEventName(eEvent e) const {
    auto it = m_customEvent.find(e);
    return it == m_customEvent.end() ? std::string() : it->second;
}

void DataAnalyst::GAOnGameEvent(const std::string& strEventID, const std::string& strLabel) {
    if (m_GameEventCallBack) m_GameEventCallBack(strEventID, strLabel);
}

void DataAnalyst::GAOnGameEventAttribute(const std::string& strEventID, const Attributes& attrs) {
    if (m_GameAttrEventCallBack) m_GameAttrEventCallBack(strEventID, attrs);
}

void DataAnalyst::GAOnGameEventAttributeValue(const std::string& strEventID, const Attributes& attrs,
                                              std::int32_t nValue) {
    if (m_GameAttrValueEventCallBack) m_GameAttrValueEventCallBack(strEventID, attrs, nValue);
}

void DataAnalyst::GABEvent(double dCash, std::int32_t nPayChannel, const std::string& strItem, std::int32_t nAmount,
                           double dPrice) {
    if (m_BEventCallBack) m_BEventCallBack(dCash, nPayChannel, strItem, nAmount, dPrice);
}

void DataAnalyst::GAUseEvent(const std::string& strItem, std::int32_t nAmount, double dPrice) {
    if (m_UseEventCallBack) m_UseEventCallBack(strItem, nAmount, dPrice);
}

void DataAnalyst::GAProfileSignIn(const std::string& strUserID, const std::string& strChannel) {
    if (m_SignInCallBack) m_SignInCallBack(strUserID, strChannel);
}

void DataAnalyst::GARewardEvent(const std::string& strItem, std::int32_t nAmount, double dPrice,
                                std::int32_t nPayChannel) {
    if (m_RewardEventCallBack) m_RewardEventCallBack(strItem, nAmount, dPrice, nPayChannel);
}

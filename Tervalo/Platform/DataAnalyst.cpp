/*
 * Keeps a singleton, made on first use, that maps event values to their report names.
 */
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
        // Registered on each creation, so an instance made after a reset is dropped by the next
        // one too.
        ResetRegistry::Register(&DataAnalyst::ResetInstance);
    }
    return *s;
}

void DataAnalyst::ResetInstance() {
    Slot().reset();
}

std::string DataAnalyst::GetEventName(eEvent e) const {
    // find, unlike operator[], adds no entry for an unknown value.
    auto it = m_customEvent.find(e);
    return it == m_customEvent.end() ? std::string() : it->second;
}

/*
 * Holds the banned words in a single instance that is built on demand; loading and checking pass
 * m_lstUndueWordList to the shared rules in UndueTextList.
 */
#include "HaldenEngine/Config/UndueWordXML.h"

#include <memory>

#include "HaldenEngine/Config/UndueTextList.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<UndueWordXML>& Holder() {
    static std::unique_ptr<UndueWordXML> instance;
    return instance;
}

}  // namespace

UndueWordXML& UndueWordXML::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<UndueWordXML>();
        // Registered together with the creation, so an instance made after a reset is registered
        // again.
        ResetRegistry::Register(&UndueWordXML::ResetInstance);
    }
    return *Holder();
}

void UndueWordXML::ResetInstance() { Holder().reset(); }

void UndueWordXML::LoadXML(const stage::NullableString& strContent) {
    UndueTextList::Load(strContent, "undueword.xml", m_lstUndueWordList);
}

bool UndueWordXML::CheckCharInLow(std::string_view strText) const {
    return UndueTextList::Check(strText, m_lstUndueWordList);
}

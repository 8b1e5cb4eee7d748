/*
 * Keeps one list of banned texts, made on the first Instance() call, and leaves both the reading
 * and the checking to UndueTextList.
 */
#include "HaldenEngine/Config/UndueCharXML.h"

#include <memory>

#include "HaldenEngine/Config/UndueTextList.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<UndueCharXML>& Holder() {
    static std::unique_ptr<UndueCharXML> instance;
    return instance;
}

}  // namespace

UndueCharXML& UndueCharXML::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<UndueCharXML>();
        // Runs only when an instance is made, so once more after ResetInstance has emptied the
        // holder.
        ResetRegistry::Register(&UndueCharXML::ResetInstance);
    }
    return *Holder();
}

void UndueCharXML::ResetInstance() { Holder().reset(); }

void UndueCharXML::LoadXML(const stage::NullableString& strContent) {
    UndueTextList::Load(strContent, "unduechar.xml", m_lstUndueCharList);
}

bool UndueCharXML::CheckCharInLow(std::string_view strText) const {
    return UndueTextList::Check(strText, m_lstUndueCharList);
}

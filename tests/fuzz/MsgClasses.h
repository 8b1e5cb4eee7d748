#pragma once
// The message classes the body harnesses pick from by index, shared with the
// seed writer so that a seed's index names the class it was made from.

#include <vector>

#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"

namespace fuzz {

inline const std::vector<const MsgCatalogueEntry*>& JsonClasses() {
    static const std::vector<const MsgCatalogueEntry*> classes = [] {
        std::vector<const MsgCatalogueEntry*> out;
        for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
            if (e.json && NetworkMsg::RawMakerOf(e.number) != nullptr) out.push_back(&e);
        }
        return out;
    }();
    return classes;
}

inline const std::vector<const MsgCatalogueEntry*>& BinaryClasses() {
    static const std::vector<const MsgCatalogueEntry*> classes = [] {
        std::vector<const MsgCatalogueEntry*> out;
        for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
            if (!e.json && e.inFactory) out.push_back(&e);
        }
        return out;
    }();
    return classes;
}

}  // namespace fuzz

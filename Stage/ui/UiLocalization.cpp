/*
 * Holds one lookup for the whole program, in a function-local static so that it exists before its
 * first use.
 */
#include "Stage/ui/UiLocalization.h"

namespace stage {

namespace {
UiLocalization::Lookup& Slot() {
    static UiLocalization::Lookup lookup;
    return lookup;
}
}  // namespace

void UiLocalization::SetLookup(Lookup lookup) { Slot() = std::move(lookup); }

std::string UiLocalization::Get(const std::string& key) {
    const auto& l = Slot();
    return l ? l(key) : key;
}

}  // namespace stage

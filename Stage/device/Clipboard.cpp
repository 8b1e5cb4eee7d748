/*
 * Keeps the current text and a history of each text set, repeats included, in one lazily made
 * instance without locking.
 */
#include "Stage/device/Clipboard.h"

#include <memory>

namespace stage {

namespace {
std::unique_ptr<Clipboard>& Slot() {
    static std::unique_ptr<Clipboard> slot;
    return slot;
}
}  // namespace

Clipboard& Clipboard::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Clipboard>();
    return *s;
}

void Clipboard::ResetInstance() { Slot().reset(); }

void Clipboard::SetText(std::string text) {
    // Copied before text is moved from.
    history_.push_back(text);
    text_ = std::move(text);
}

}  // namespace stage

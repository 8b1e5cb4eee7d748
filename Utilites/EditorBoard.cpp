/*
 * Keeps one process-wide text that SetText replaces and GetText copies out, both holding the same
 * mutex so concurrent calls cannot see a half-written string.
 */
#include "Utilites/EditorBoard.h"

#include <mutex>

namespace {

std::mutex& ClipboardMutex() {
    static std::mutex m;
    return m;
}

std::string& ClipboardText() {
    static std::string text;
    return text;
}

}  // namespace

void EditorBoard::SetText(std::string_view str) {
    std::lock_guard lock(ClipboardMutex());
    ClipboardText().assign(str);
}

std::string EditorBoard::GetText() {
    std::lock_guard lock(ClipboardMutex());
    return ClipboardText();
}

/*
 * Keeps one process-wide record of application state and passes its changes to optional listeners.
 * The setters here store the new value before calling out, so a listener that reads the record
 * back sees the new state.
 */
#include "Stage/input/AppInfo.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace stage {

namespace {
std::unique_ptr<AppInfo>& Slot() {
    static std::unique_ptr<AppInfo> slot;
    return slot;
}
}  // namespace

// Created on first use; after ResetInstance, references from earlier calls dangle and the next
// call builds a fresh default record.
AppInfo& AppInfo::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<AppInfo>();
    return *s;
}

void AppInfo::ResetInstance() { Slot().reset(); }

void AppInfo::Quit(std::string_view by) {
    if (quitRequested_) return;
    // Set before the listener runs, so a listener that calls Quit again returns at once.
    quitRequested_ = true;
    quitBy_ = by;
    if (quitListener_) quitListener_();
}

void AppInfo::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (focusListener_) focusListener_(focused);
}

void AppInfo::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (pauseListener_) pauseListener_(paused);
}

void AppInfo::OpenURL(const std::string& url) {
    spdlog::info("Open URL: {}", url);
    openedUrls_.push_back(url);
    if (urlSink_) urlSink_(url);
}

}  // namespace stage

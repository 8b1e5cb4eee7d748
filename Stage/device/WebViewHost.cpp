#include "Stage/device/WebViewHost.h"

#include <fmt/format.h>

namespace stage {

WebViewHost::~WebViewHost() { *alive_ = false; }

void WebViewHost::Init(const WebViewOptions& options, PageCallbacks callbacks) {
    options_ = options;
    callbacks_ = std::move(callbacks);
    requests_.push_back({"init", {}});
}

void WebViewHost::SetHeaderField(const std::string& name, const std::string& value) {
    for (auto& header : headers_) {
        if (header.first == name) {
            header.second = value;
            requests_.push_back({"header", name + ": " + value});
            return;
        }
    }
    headers_.emplace_back(name, value);
    requests_.push_back({"header", name + ": " + value});
}

void WebViewHost::LoadURL(const std::string& url, bool addReferer, const std::string& referer) {
    open_ = true;
    visible_ = true;
    url_ = url;
    referer_ = addReferer ? referer : std::string();
    requests_.push_back({"load", url});
}

void WebViewHost::SetVisible(bool visible) {
    visible_ = visible && open_;
    requests_.push_back({visible ? "show" : "hide", {}});
}

void WebViewHost::SetMargins(int left, int top, int right, int bottom) {
    requests_.push_back({"margins", fmt::format("{},{},{},{}", left, top, right, bottom)});
}

void WebViewHost::EvaluateScript(const std::string& js) { requests_.push_back({"script", js}); }

void WebViewHost::Close() {
    // Events the page raised before it closed never arrive.
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    open_ = false;
    visible_ = false;
    url_.clear();
    requests_.push_back({"close", {}});
}

void WebViewHost::RaisePageEvent(PageEvent event, std::string text) {
    queue_->Post([this, alive = std::weak_ptr<bool>(alive_), event, text = std::move(text)] {
        const auto live = alive.lock();
        if (!live || !*live) return;
        const PageCallback& callback = callbacks_[static_cast<std::size_t>(event)];
        if (callback) callback(text);
    });
}

}  // namespace stage

#include "Stage/device/WebViewHost.h"

#include <fmt/format.h>

namespace stage {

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
    open_ = false;
    visible_ = false;
    url_.clear();
    requests_.push_back({"close", {}});
}

void WebViewHost::FirePageMessage(std::string message) {
    queue_->Post([this, message = std::move(message)] {
        if (listener_) listener_(message);
    });
}

}  // namespace stage

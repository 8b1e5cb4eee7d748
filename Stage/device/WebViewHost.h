#pragma once
// A web view that records what the game asks of it (pages, visibility,
// margins, scripts) and shows nothing. Tests play the page's side with
// FirePageMessage, delivered on the main thread like a real page callback.

#include "Stage/core/MainThreadQueue.h"

#include <functional>
#include <string>
#include <vector>

namespace stage {

class WebViewHost {
public:
    struct Request {
        std::string what;  // "load", "show", "hide", "margins", "script", "close"
        std::string text;
    };

    explicit WebViewHost(MainThreadQueue& queue = MainThreadQueue::GetInstance()) : queue_(&queue) {}

    void LoadURL(const std::string& url, bool addReferer = false, const std::string& referer = {});
    void SetVisible(bool visible);
    void SetMargins(int left, int top, int right, int bottom);
    void EvaluateScript(const std::string& js);
    void Close();

    bool IsOpen() const { return open_; }
    bool IsVisible() const { return visible_; }
    const std::string& CurrentURL() const { return url_; }
    const std::string& Referer() const { return referer_; }
    const std::vector<Request>& Requests() const { return requests_; }

    void SetMessageListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
    void FirePageMessage(std::string message);

private:
    MainThreadQueue* queue_;
    bool open_ = false;
    bool visible_ = false;
    std::string url_;
    std::string referer_;
    std::vector<Request> requests_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace stage

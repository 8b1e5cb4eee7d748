#pragma once
// A web view that records what the game asks of it (options, headers, pages,
// visibility, margins, scripts) and shows nothing. Tests play the page's side
// with RaisePageEvent (FirePageMessage for a message from the page),
// delivered on the main thread like a real page callback.

#include "Stage/core/MainThreadQueue.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stage {

// What a page reports to the game, each with one text.
enum class PageEvent : std::size_t { Message, Error, HttpError, Loaded, Started, Hooked, Cookies };
inline constexpr std::size_t kPageEventCount = 7;

struct WebViewOptions {
    bool transparent = false;
    bool zoom = true;
    // Empty: the browser's own user agent.
    std::string userAgent;
    int cornerRadius = 0;
    bool forceDarkMode = false;
    // The phone browser's modern view and its gestures.
    bool modernView = true;
    int contentMode = 0;
    bool linkPreview = true;
    bool backForwardGestures = true;
    bool separateWindow = false;
};

class WebViewHost {
public:
    using PageCallback = std::function<void(const std::string&)>;
    using PageCallbacks = std::array<PageCallback, kPageEventCount>;

    struct Request {
        std::string what;  // "init", "header", "load", "show", "hide", "margins", "script", "close"
        std::string text;
    };

    explicit WebViewHost(MainThreadQueue& queue = MainThreadQueue::GetInstance()) : queue_(&queue) {}

    void Init(const WebViewOptions& options, PageCallbacks callbacks);
    // An extra header sent with every later load.
    void SetHeaderField(const std::string& name, const std::string& value);
    void LoadURL(const std::string& url, bool addReferer = false, const std::string& referer = {});
    void SetVisible(bool visible);
    void SetMargins(int left, int top, int right, int bottom);
    void EvaluateScript(const std::string& js);
    // Closes the page; events it raised and that are still on their way are
    // dropped.
    void Close();

    bool IsOpen() const { return open_; }
    bool IsVisible() const { return visible_; }
    const std::string& CurrentURL() const { return url_; }
    const std::string& Referer() const { return referer_; }
    const WebViewOptions& Options() const { return options_; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
    const std::vector<Request>& Requests() const { return requests_; }

    void SetMessageListener(PageCallback listener) { callbacks_[static_cast<std::size_t>(PageEvent::Message)] = std::move(listener); }
    void FirePageMessage(std::string message) { RaisePageEvent(PageEvent::Message, std::move(message)); }
    // The page's side: the event reaches its callback on the main thread,
    // unless the view is gone by then.
    void RaisePageEvent(PageEvent event, std::string text);

    // Closes the view and drops its callbacks; events still queued for it
    // are dropped too.
    ~WebViewHost();
    WebViewHost(const WebViewHost&) = delete;
    WebViewHost& operator=(const WebViewHost&) = delete;

private:
    MainThreadQueue* queue_;
    bool open_ = false;
    bool visible_ = false;
    std::string url_;
    std::string referer_;
    WebViewOptions options_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<Request> requests_;
    PageCallbacks callbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stage

/*
 * Shows a web address, or a page packaged with the app, in a web view on a scene node of its own.
 * LoadURL removes the former host and starts the StartPay coroutine, which builds the view and its
 * callbacks. A web address is loaded directly; a packaged page is first copied to the temporary
 * cache with its companion files and opened from there. The coroutine shares m_webView with
 * QuitWebView, so it looks the view up again before opening a copied page.
 */
#include "SceneScripts/Platform/GameWebView.h"

#include <array>
#include <string_view>

#include "Stage/device/WebViewComponent.h"
#include "Stage/net/HttpClient.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The order matters: ".html" must come last, because loading it ends the copy loop, and its image
// and script have to be in place by then.
constexpr std::array<std::string_view, 3> kExtensions{".jpg", ".js", ".html"};
// A packaged page file larger than this is not copied.
constexpr std::uint64_t kMaxPageFileBytes = 64ull * 1024 * 1024;

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as an empty one matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

void HidePaymentWaiting() {
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, std::string());
}

}  // namespace

bool GameWebView::IsWebAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// Other characters stay as they are, so an existing escape is not escaped twice: "a b%20c" becomes
// "a%20b%20c".
std::string GameWebView::EscapeSpaces(std::string url) { return ReplaceAll(std::move(url), " ", "%20"); }

void GameWebView::LoadURL(const std::string& url, bool bAddReferer, const std::string& referer) {
    stage::World& world = stage::World::GetInstance();
    // The old host goes at once, not later, because the new one takes the same name and Find goes
    // by name.
    if (stage::SceneNode* old = world.Find(kHostName)) world.DestroyImmediate(old);
    m_webView.Reset();
    m_Url = url;
    StartRoutine(StartPay(bAddReferer, referer));
}

// A second call finds the reference empty and returns. The local pointer is still needed for
// Destroy after the reference is reset.
void GameWebView::QuitWebView() {
    stage::WebViewComponent* view = m_webView.Get();
    if (view == nullptr) return;
    view->View().Close();
    m_webView.Reset();
    stage::World::GetInstance().Destroy(view);
}

// The referer is taken by value because the coroutine can outlive the caller's string; the address
// is kept in m_Url for the same reason.
stage::Routine GameWebView::StartPay(bool bAddReferer, std::string referer) {
    DebugCustom::Log("URL:");
    stage::SceneNode* host = stage::World::GetInstance().CreateNode(kHostName);
    auto* component = host->AddComponent<stage::WebViewComponent>();
    m_webView = stage::ComponentRef<stage::WebViewComponent>(component);
    stage::WebViewHost& view = component->View();

    // The page's callbacks reach the view they belong to, or nothing once
    // it is gone.
    const stage::ComponentRef<stage::WebViewComponent> self(component);
    // The callback keeps just the pointer to the name, so the name must outlive the view; the
    // string literals passed below do.
    const auto logged = [](const char* name) {
        return [name](const std::string& text) { DebugCustom::Log(std::string(name) + "[" + text + "]"); };
    };
    stage::WebViewHost::PageCallbacks callbacks{};
    callbacks[static_cast<std::size_t>(stage::PageEvent::Message)] = logged("CallFromJS");
    callbacks[static_cast<std::size_t>(stage::PageEvent::Error)] = logged("CallOnError");
    callbacks[static_cast<std::size_t>(stage::PageEvent::HttpError)] = [](const std::string& text) {
        DebugCustom::Log("CallOnHttpError[" + text + "]");
        HidePaymentWaiting();
    };
    callbacks[static_cast<std::size_t>(stage::PageEvent::Loaded)] = [self](const std::string& text) {
        DebugCustom::Log("CallOnLoaded[" + text + "]");
        if (stage::WebViewComponent* alive = self.Get()) alive->View().EvaluateScript(kUserAgentScript);
    };
    callbacks[static_cast<std::size_t>(stage::PageEvent::Started)] = logged("CallOnStarted");
    callbacks[static_cast<std::size_t>(stage::PageEvent::Hooked)] = logged("CallOnHooked");
    callbacks[static_cast<std::size_t>(stage::PageEvent::Cookies)] = logged("CallOnCookies");
    // The callbacks go in before a page is loaded, so the first page's events already find them.
    view.Init(stage::WebViewOptions{}, std::move(callbacks));
    view.SetVisible(true);

    if (IsWebAddress(m_Url)) {
        // The header has to be set before the load for the request to carry it.
        if (bAddReferer) view.SetHeaderField("Referer", referer);
        view.LoadURL(EscapeSpaces(m_Url));
        co_return;
    }

    // A page packaged with the app: a relative path only, inside both folders.
    const stage::SafePathResult page = stage::SafePath::CheckRelative(m_Url);
    if (!page) {
        DebugCustom::LogError(std::string("GameWebView: the page path is refused (") +
                              stage::PathRefusalName(page.refusal) + ")");
        co_return;
    }
    const std::string source = stage::AppFolders::StreamingAssetsPath().string();
    const std::string destination = stage::AppFolders::TemporaryCachePath().string();
    // For "pay/index.html" the passes copy "pay/index.jpg", "pay/index.js" and "pay/index.html". A
    // failure in one pass ends the routine, so the page is not opened without its companions.
    for (m_nExtension = 0; m_nExtension < kExtensions.size(); ++m_nExtension) {
        const std::string_view extension = kExtensions[m_nExtension];
        const std::string relative = ReplaceAll(page.path, ".html", extension);
        const stage::SafePathResult from = stage::SafePath::JoinUnder(source, relative);
        const stage::SafePathResult to = stage::SafePath::JoinUnder(destination, relative);
        if (!from || !to) {
            DebugCustom::LogError("GameWebView: the page path is refused");
            co_return;
        }
        m_strDestination = to.path;

        std::vector<std::uint8_t> bytes;
        // A source folder given as a URL cannot be read as a plain file, so its content is fetched
        // through the HTTP client instead.
        if (from.path.find("://") != std::string::npos) {
            m_request = stage::HttpClient::GetInstance().Get(from.path);
            co_await m_request;
            if (!m_request->Succeeded()) {
                DebugCustom::LogError("GameWebView: the packaged page cannot be fetched: " + m_request->Error());
                m_request.reset();
                co_return;
            }
            bytes = m_request->TakeBytes();
            m_request.reset();
        } else {
            const stage::SafePathResult real = stage::SafePath::ResolveUnder(source, relative);
            auto read = real ? stage::AtomicFile::Read(real.path, kMaxPageFileBytes) : std::nullopt;
            // A refused path and a failed read end alike, with one error line and no page.
            if (!read) {
                DebugCustom::LogError("GameWebView: the packaged page cannot be read: " + relative);
                co_return;
            }
            bytes = std::move(*read);
        }

        const std::filesystem::path target(m_strDestination);
        // The folder is made first, since the relative path may name subfolders that the cache
        // does not have yet.
        if (!stage::AppFolders::Ensure(target.parent_path()) || !stage::AtomicFile::Write(target, bytes)) {
            DebugCustom::LogError("GameWebView: the page cannot be copied: " + relative);
            co_return;
        }
        if (extension == ".html") {
            // The view may have been closed while a fetch was awaited, so it is looked up afresh
            // instead of using the earlier reference.
            stage::WebViewComponent* alive = m_webView.Get();
            if (alive == nullptr) co_return;
            alive->View().LoadURL(EscapeSpaces("file://" + m_strDestination));
            co_return;
        }
    }
}

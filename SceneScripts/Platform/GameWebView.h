#pragma once
// The payment page inside the app. Some payment channels are web pages: the
// order reply names the page, the root script hands its address here, and
// the page closes again whenever the payment waiting box is hidden.
//
// Each page gets its own scene object "WebViewHost" carrying the web view;
// a new page first destroys the old object, so at most one page exists. A
// page is either a web address ("http://" or "https://", any case) or a page
// packaged with the app, named by a relative path: its ".jpg", ".js" and
// ".html" files are copied from the streaming-assets folder into the
// temporary-cache folder and the copied page is loaded. A packaged path is
// taken only through SafePath, so no text can reach a file outside those two
// folders.

#include <memory>
#include <string>
#include <vector>

#include "Stage/device/WebViewComponent.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class HttpRequest;
}  // namespace stage

class GameWebView : public stage::CopyableComponent<GameWebView> {
public:
    static constexpr const char* kHostName = "WebViewHost";
    // The page script run once a page has loaded: it sends the browser's
    // user agent back as a message from the page.
    static constexpr const char* kUserAgentScript = "game.postMessage('ua=' + navigator.userAgent);";

    void LoadURL(const std::string& url, bool bAddReferer, const std::string& referer);
    // Closes the current page; its host object stays until the next page.
    void QuitWebView();

    const std::string& Url() const { return m_Url; }
    // The current page's web view, or null.
    stage::WebViewComponent* CurrentView() const { return m_webView.Get(); }

    // True for an address the view loads as a web page.
    static bool IsWebAddress(const std::string& url);
    // The address as loaded: every space replaced by "%20".
    static std::string EscapeSpaces(std::string url);

private:
    stage::Routine StartPay(bool bAddReferer, std::string referer);
    stage::Routine CopyPackagedPage(std::string page);

    std::string m_Url;
    stage::ComponentRef<stage::WebViewComponent> m_webView;
    // The routine's state: the extension being copied and the pending fetch.
    std::size_t m_nExtension = 0;
    std::string m_strDestination;
    std::shared_ptr<stage::HttpRequest> m_request;
};

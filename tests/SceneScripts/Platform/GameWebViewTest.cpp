// The payment page: web addresses with the referer and escaped spaces, the
// page events, a packaged page copied from the streaming assets into the
// cache (from files and through the HTTP client), paths that must never
// reach a file, and the root script's seam that finds the view on its object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneScripts/GameRootHost.h"
#include "SceneScripts/Platform/GameWebView.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/WebViewComponent.h"
#include "Stage/net/FakeHttpClient.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Logging/DebugCustom.h"
#include "tests/Stage/TempDir.h"

namespace {

using stage::LogLevel;
using stage::PageEvent;

// Gives each test separate temporary folders for the streaming assets and the cache, so a copy
// from one to the other can be seen on disk. The paths, the log switch and the HTTP client are
// global and are put back in TearDown.
class GameWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugCustom::EnableLog = true;
        stage::AppFolders::SetStreamingAssetsPath(streaming.Path());
        stage::AppFolders::SetTemporaryCachePath(cache.Path());
        root = fx.GetWorld().CreateNode("Game");
        web = root->AddComponent<GameWebView>();
    }
    void TearDown() override {
        DebugCustom::EnableLog = false;
        stage::AppFolders::ResetToDefaults();
        // One test installs a fake client; without this reset it would stay in place for later
        // tests.
        stage::HttpClient::ResetInstance();
    }

    // Asks for the current view on each call, because LoadURL replaces the view and a kept pointer
    // would dangle. Null means that no page is open.
    stage::WebViewHost* View() const {
        stage::WebViewComponent* c = web->CurrentView();
        return c ? &c->View() : nullptr;
    }
    // Keeps only the "load" requests, since scripts are recorded in the same list. The result
    // covers the current view alone and is empty both without a view and when the view has loaded
    // nothing.
    std::vector<std::string> Loads() const {
        std::vector<std::string> loads;
        if (const stage::WebViewHost* v = View())
            for (const auto& r : v->Requests())
                if (r.what == "load") loads.push_back(r.text);
        return loads;
    }

    stage::WorldFixture fx;
    stagetest::TempDir streaming;
    stagetest::TempDir cache;
    stage::SceneNode* root = nullptr;
    GameWebView* web = nullptr;
};

TEST_F(GameWebViewTest, AWebAddressLoadsWithEscapedSpacesAndTheRefererEvenWhenEmpty) {
    // Escaping touches only the address given to the view: "a b" is loaded as "a%20b", while Url()
    // still returns the text as it was passed in.
    web->LoadURL("https://pay.example/a b?x=1", true, "");
    ASSERT_NE(View(), nullptr);
    EXPECT_NE(fx.GetWorld().Find(GameWebView::kHostName), nullptr);
    EXPECT_EQ(Loads(), (std::vector<std::string>{"https://pay.example/a%20b?x=1"}));
    // The flag alone decides whether the header is sent; an empty referer still gives a header
    // with an empty value.
    EXPECT_EQ(View()->Headers(), (std::vector<std::pair<std::string, std::string>>{{"Referer", ""}}));
    EXPECT_TRUE(View()->IsVisible());
    EXPECT_FALSE(View()->Options().transparent);
    EXPECT_TRUE(View()->Options().zoom);
    EXPECT_FALSE(View()->Options().separateWindow);
    EXPECT_EQ(web->Url(), "https://pay.example/a b?x=1");

    // Without the referer no header; any case of the scheme is a web address.
    web->LoadURL("HTTP://pay.example/b", false, "https://shop.example");
    // The flag is false, so the referer text passed in has no effect. The new page has a new view,
    // so the header of the first page does not carry over.
    EXPECT_TRUE(View()->Headers().empty());
    EXPECT_EQ(Loads(), (std::vector<std::string>{"HTTP://pay.example/b"}));
}

TEST_F(GameWebViewTest, ANewPageDestroysTheOldHostAndQuitKeepsTheHostObject) {
    web->LoadURL("https://pay.example/1", false, "");
    stage::SceneNode* first = fx.GetWorld().Find(GameWebView::kHostName);
    // A ComponentRef turns false once its component is destroyed, which a raw pointer could not
    // show.
    stage::ComponentRef<stage::WebViewComponent> firstView(web->CurrentView());
    web->LoadURL("https://pay.example/2", false, "");
    // No frame has run since the second LoadURL, so the old view must be gone by the time that
    // call returns.
    EXPECT_FALSE(firstView);
    stage::SceneNode* second = fx.GetWorld().Find(GameWebView::kHostName);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Only the second address appears, because the first load was recorded on the view that no
    // longer exists.
    EXPECT_EQ(Loads(), (std::vector<std::string>{"https://pay.example/2"}));

    web->QuitWebView();
    EXPECT_EQ(web->CurrentView(), nullptr);
    // A frame runs before the check so that a delayed destruction would show. The node must
    // survive it and only lose its web view component.
    fx.Step();
    EXPECT_EQ(fx.GetWorld().Find(GameWebView::kHostName), second);
    EXPECT_EQ(second->GetComponent<stage::WebViewComponent>(), nullptr);
    web->QuitWebView();  // no page: nothing happens
}

TEST_F(GameWebViewTest, ThePageEventsAreLoggedAndALoadedPageSendsItsUserAgent) {
    stage::LogCapture log;
    web->LoadURL("https://pay.example/p", false, "");
    // This reference is good only until the next LoadURL, which destroys the view; it is not used
    // after that.
    stage::WebViewHost& view = *View();
    const std::vector<std::pair<PageEvent, std::string>> events{
        {PageEvent::Message, "CallFromJS[m]"},      {PageEvent::Error, "CallOnError[m]"},
        {PageEvent::HttpError, "CallOnHttpError[m]"}, {PageEvent::Loaded, "CallOnLoaded[m]"},
        {PageEvent::Started, "CallOnStarted[m]"},   {PageEvent::Hooked, "CallOnHooked[m]"},
        {PageEvent::Cookies, "CallOnCookies[m]"},
    };
    // Raising an event only queues it; the Step below delivers it. Every event carries "m", so the
    // expected lines differ in their prefix alone.
    for (const auto& [event, line] : events) view.RaisePageEvent(event, "m");
    fx.Step();
    for (const auto& event : events) EXPECT_TRUE(log.Contains(LogLevel::Info, event.second)) << event.second;
    ASSERT_FALSE(view.Requests().empty());
    // The Loaded event makes the component run its user agent script, which must be the last
    // request even though other events followed.
    EXPECT_EQ(view.Requests().back().what, "script");
    EXPECT_EQ(view.Requests().back().text, GameWebView::kUserAgentScript);
    // The script's answer comes back as an ordinary page message, so it is logged with the same
    // CallFromJS prefix as any other.
    view.FirePageMessage("ua=TestBrowser/1.0");
    fx.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CallFromJS[ua=TestBrowser/1.0]"));

    // Events still on their way when the page goes are dropped.
    view.RaisePageEvent(PageEvent::Error, "late");
    // The page is replaced before a frame could deliver the event, so the handler must not see it.
    web->LoadURL("https://pay.example/q", false, "");
    fx.Step();
    EXPECT_FALSE(log.Contains(LogLevel::Info, "CallOnError[late]"));
}

TEST_F(GameWebViewTest, APackagedPageIsCopiedIntoTheCacheAndLoadedFromThere) {
    streaming.Write("pay/index.jpg", "JPG");
    streaming.Write("pay/index.js", "JS");
    streaming.Write("pay/index.html", "<html/>");
    // The referer flag is true here, but a packaged page gets no header, as the empty list below
    // shows.
    web->LoadURL("pay/index.html", true, "ignored");
    for (const char* name : {"pay/index.jpg", "pay/index.js", "pay/index.html"})
        EXPECT_TRUE(std::filesystem::exists(cache / name)) << name;
    const std::string page = (cache / "pay/index.html").string();
    EXPECT_EQ(Loads(), (std::vector<std::string>{"file://" + page}));
    EXPECT_TRUE(View()->Headers().empty());

    // A path without ".html" copies the same file on each of the three
    // passes and loads it on the third; spaces are escaped in the address.
    streaming.Write("my page.htm", "P");
    web->LoadURL("my page.htm", false, "");
    // The whole cache path is escaped and not just the file name, since the temporary folder may
    // contain spaces too.
    EXPECT_EQ(Loads(), (std::vector<std::string>{"file://" + GameWebView::EscapeSpaces((cache / "my page.htm").string())}));
}

TEST_F(GameWebViewTest, APackedSourceIsFetchedInOrderAndTheRoutineWaitsForEachFile) {
    auto http = std::make_shared<stage::FakeHttpClient>();
    stage::HttpClient::SetInstance(http);
    // Ties the client to the world's loop, so that fx.Step moves the fetches forward.
    stage::HttpClient::Attach(fx.Loop());
    const std::string base = "https://assets.example/streaming";
    // With a web address as the streaming path the files cannot be read from disk and have to come
    // through the HTTP client.
    stage::AppFolders::SetStreamingAssetsPath(base);
    for (const char* ext : {".jpg", ".js", ".html"}) {
        stage::FakeReply reply = stage::FakeReply::Ok(std::string("body") + ext);
        // Keeps each reply pending for a while, so that the routine really has to wait between
        // files.
        reply.polls = 2;
        http->Script(base + "/pay/index" + ext, reply);
    }
    web->LoadURL("pay/index.html", false, "");
    EXPECT_TRUE(Loads().empty());
    ASSERT_TRUE(fx.StepUntil([&] { return !Loads().empty(); }, 50));
    stage::HttpClient::Detach();
    // The html file comes last, so its images and script are in the cache before the page is
    // loaded.
    EXPECT_EQ(http->Requested(), (std::vector<std::string>{base + "/pay/index.jpg", base + "/pay/index.js",
                                                           base + "/pay/index.html"}));
    EXPECT_EQ(Loads(), (std::vector<std::string>{"file://" + (cache / "pay/index.html").string()}));

    // A fetch that fails ends the routine with an error and loads nothing.
    stage::LogCapture log;
    // Only the first of the three files is scripted, as the failure must end the routine before
    // the others are asked for.
    http->Script(base + "/bad/index.jpg", stage::FakeReply::Failed("404", 404));
    stage::HttpClient::Attach(fx.Loop());
    web->LoadURL("bad/index.html", false, "");
    fx.Step(5);
    stage::HttpClient::Detach();
    EXPECT_TRUE(Loads().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be fetched"));
}

TEST_F(GameWebViewTest, APathThatCouldLeaveItsFoldersIsRefusedWithOneError) {
    streaming.Write("x.html", "X");
    for (const char* bad : {"../x.html", "/etc/x.html", "C:\\x.html", "a/../../x.html", "file://x", "httpx://a"}) {
        // Created inside the loop, so each path is counted from zero and must log exactly one
        // error.
        stage::LogCapture log;
        web->LoadURL(bad, false, "");
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << bad;
        EXPECT_TRUE(Loads().empty()) << bad;
    }
    // Checked on disk after all the refusals: none of them may have written into the cache.
    EXPECT_TRUE(std::filesystem::is_empty(cache.Path()));

    // A missing packaged file loads nothing either.
    stage::LogCapture log;
    web->LoadURL("missing.html", false, "");
    EXPECT_TRUE(Loads().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(GameWebViewTest, TheRootHostFindsTheViewOnItsObject) {
    GameRootHost host;
    // Without a root the host reports no view; it looks for the component on the object given to
    // SetRoot.
    EXPECT_FALSE(host.HasWebView());
    host.SetRoot(root);
    EXPECT_TRUE(host.HasWebView());
    host.LoadURL("https://pay.example/r", true, "ref");
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Loads(), (std::vector<std::string>{"https://pay.example/r"}));
    host.CloseWebView();
    EXPECT_EQ(web->CurrentView(), nullptr);

    // The setter writes through to a Purchase static. The test ends with false because this
    // fixture does not reset Purchase.
    host.SetTapPlayH5Pay(true);
    EXPECT_TRUE(Purchase::TapPlay_H5Pay);
    host.SetTapPlayH5Pay(false);
    EXPECT_FALSE(Purchase::TapPlay_H5Pay);

    stage::SceneNode* bare = fx.GetWorld().CreateNode("Bare");
    // An object without a GameWebView replaces the earlier root, so the host must forget the view
    // it found before.
    host.SetRoot(bare);
    EXPECT_FALSE(host.HasWebView());
    host.LoadURL("https://pay.example/r", true, "ref");  // nothing to load into
}

}  // namespace

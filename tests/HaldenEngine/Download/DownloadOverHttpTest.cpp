// The download helper with the real HTTP client against file servers on the
// loopback address run by the test.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "DownloadTestSupport.h"
#include "Stage/net/CurlHttpClient.h"

using dltest::AssetText;
using dltest::BundleOf;
using dltest::DownloadTest;
using nettest::LoopbackServer;

namespace {

class DownloadOverHttp : public DownloadTest {
protected:
    // The real client; its stall time-out counts on the frame clock, so the
    // test decides when a silent server has waited long enough.
    void UseClient(const std::string& caFile = {}, bool frameTime = true) {
        stage::HttpClientOptions options;
        options.cacheFolder = cacheFolder.Path();
        options.stallTimeoutSeconds = 5.0;
        if (frameTime) options.monotonic = [] { return stage::FrameClock::GetInstance().MonotonicNow(); };
        options.caFile = caFile;
        client = std::make_shared<stage::CurlHttpClient>(options);
        stage::HttpClient::SetInstance(client);
    }

    // Frames with a moment of real time for the server between them: of
    // one second of frame time each, or, while `waiting` says the server
    // has not gone silent yet, of none, so that a slow machine's
    // connection never counts as a stall.
    void RunRealUntil(const Outcome& out, const std::function<bool()>& waiting = nullptr) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (out.calls == 0 && std::chrono::steady_clock::now() < end) {
            Frame(waiting && waiting() ? 0.0 : 1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    nettest::TempDir cacheFolder;
    std::shared_ptr<stage::CurlHttpClient> client;
};

TEST_F(DownloadOverHttp, AStalledServerCostsOneAttemptAndTheCacheServesTheSameVersion) {
    LoopbackServer server;
    const std::string bundle = nettest::Text(BundleOf("mdl_a", "from the server"));
    // Frame time runs only while the first reply is silent and its stall is
    // not yet seen: the first reply's headers and the retry come in real
    // time, however slow the machine.
    std::atomic<bool> silent{false};
    server.Routes().Get("/tervalo/Windows/V5/res/mdl_a.bundle",
                        [&](const httplib::Request&, httplib::Response& res) {
                            if (++server.hits == 1) {
                                // Headers, then silence until the test ends.
                                res.set_content_provider(bundle.size(), "application/octet-stream",
                                                         [&](std::size_t, std::size_t, httplib::DataSink&) {
                                                             silent = true;
                                                             server.WaitForRelease();
                                                             return false;
                                                         });
                                return;
                            }
                            silent = false;
                            res.set_content(bundle, "application/octet-stream");
                        });
    server.Start();
    UseClient();
    GlobleConfig_IP::s_FileServerBasePath = server.Url("/tervalo/Windows/V5/");

    stage::LogCapture capture;
    auto res = ServerResource("mdl_a", 2, 5004);
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunRealUntil(out, [&] { return !silent || capture.Contains(stage::LogLevel::Error, "no progress for 5 s"); });
    ASSERT_EQ(out.calls, 1);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(server.hits, 2);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "no progress for 5 s"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "please try 0times"));
    EXPECT_EQ(AssetText(res), "from the server");

    Frame();
    Outcome again;
    ASSERT_TRUE(Offer(ServerResource("mdl_a", 2, 5004), again));
    RunRealUntil(again, [] { return true; });
    EXPECT_TRUE(again.succeeded);
    EXPECT_EQ(server.hits, 2);
    EXPECT_TRUE(client->IsCached("mdl_a.bundle", 5004));
}

TEST_F(DownloadOverHttp, HttpsFileServer) {
    nettest::TempDir certs;
    const std::string cert = (certs / "cert.pem").string();
    const std::string key = (certs / "key.pem").string();
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                            key + " -out " + cert + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    LoopbackServer server(cert, key);
    const std::string bundle = nettest::Text(BundleOf("mdl_a", "over tls"));
    server.Routes().Get("/tervalo/Windows/V5/res/mdl_a.bundle", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(bundle, "application/octet-stream");
    });
    server.Start();
    // Real time here: a handshake takes real milliseconds.
    UseClient(cert, false);
    GlobleConfig_IP::s_FileServerBasePath = server.Url("/tervalo/Windows/V5/");

    auto res = ServerResource("mdl_a");
    EXPECT_EQ(res->GetFullUrl().rfind("https://", 0), 0u);
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunRealUntil(out);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(AssetText(res), "over tls");
}

}  // namespace

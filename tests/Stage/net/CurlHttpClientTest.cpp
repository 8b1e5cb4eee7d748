// The real client against servers on the loopback address started by the
// tests (cpp-httplib, an HTTP implementation independent of libcurl).

#include "Stage/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/net/CurlLibrary.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/net/FakeHttpClient.h"
#include "Stage/routine/Routine.h"
#include "tests/Stage/net/NetTestSupport.h"
#include "tests/Stage/scene/SceneTestSupport.h"

using nettest::LoopbackServer;
using nettest::PollUntilDone;
using nettest::TempDir;
using nettest::Text;
using stage::CurlHttpClient;
using stage::HttpClientOptions;
using stage::HttpGetOptions;

namespace {

// Gives n bytes that a test can recompute and compare. The step 131 is odd, so each run of 256
// bytes holds every byte value once, zero included: the first three are 7, 138 and 13. A body cut
// at a zero byte or shifted by one would therefore not compare equal.
std::string Payload(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return s;
}

// Gives each test its own server with one route per kind of answer. The handlers capture this and
// read the body while they serve, so the body is declared before the server and is destroyed after
// it.
class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Routes().Get("/files/mdl_a.bundle", [this](const httplib::Request&, httplib::Response& res) {
            // Only this route counts its hits, so the count tells a cached answer from a fetched
            // one.
            ++server.hits;
            res.set_content(body, "application/octet-stream");
        });
        server.Routes().Get("/missing.bundle", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.Routes().Get("/moved.bundle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.Url("/files/mdl_a.bundle"));
        });
        server.Routes().Get("/to-file.bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server.Routes().Get("/big.bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100, 'x'), "application/octet-stream");
        });
        // Sends the first half of its body, then holds the rest back until
        // the test releases it.
        server.Routes().Get("/half.bundle", [this](const httplib::Request&, httplib::Response& res) {
            // The body has 65539 bytes, so its half is 32769. The first call, at offset 0, sends
            // those 32769 bytes at once; the next starts at 32769 and waits for the release before
            // it sends any of the remaining 32770.
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // Returning false ends the response early, so a wait that
                                         // is never released fails the transfer instead of
                                         // completing it.
                                         if (offset >= body.size() / 2 && !server.WaitForRelease()) return false;
                                         // The first part runs exactly up to the half, whatever
                                         // length was asked for, so that the offset test above
                                         // stops the next call there. After that the length
                                         // offered by the server library is the bound.
                                         const std::size_t n = offset < body.size() / 2
                                                                   ? body.size() / 2 - offset
                                                                   : std::min(length, body.size() - offset);
                                         sink.write(body.data() + offset, n);
                                         return true;
                                     });
        });
        // Answers its headers and then nothing.
        server.Routes().Get("/stall.bundle", [this](const httplib::Request&, httplib::Response& res) {
            // Sixteen bytes are announced but none is ever written, so the client keeps waiting
            // for a body. Once released, the provider returns false and the response ends
            // unfinished.
            res.set_content_provider(16, "application/octet-stream",
                                     [this](std::size_t, std::size_t, httplib::DataSink&) {
                                         server.WaitForRelease();
                                         return false;
                                     });
        });
        // Started last, so that no request can arrive before its route exists.
        server.Start();
    }

    // The three extra bytes keep the size off a round block boundary, so the last piece of the
    // transfer is a short one.
    std::string body = Payload(64 * 1024 + 3);
    LoopbackServer server;
};

TEST_F(CurlHttpClientTest, GetDeliversTheBodyOnlyInALaterPoll) {
    CurlHttpClient client;
    auto request = client.Get(server.Url("/files/mdl_a.bundle"));
    // Get only hands out the request; its outcome appears during a Poll. Callers may rely on this
    // to attach to the request before it can be done.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Progress(), 0.0f);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(Text(request->Bytes()), body);
    EXPECT_EQ(request->BytesReceived(), body.size());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_FALSE(request->FromCache());
    // A finished request no longer counts as active even while the test still holds it.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(CurlHttpClientTest, FailuresCarryTheirTextAndStatus) {
    stage::LogCapture capture;
    CurlHttpClient client;
    struct Case {
        std::string url;
        int status;
        // Searched for as a case-sensitive part of the error text. Two entries leave out their
        // first letter so that they match with either a capital or a small one.
        std::string errorPart;
    };
    // Status 0 stands for a request that got no HTTP answer, either because the connection failed
    // or because the address was refused. The redirect to a file address keeps 302, the status of
    // the last answer that did arrive.
    const Case cases[] = {
        {server.Url("/missing.bundle"), 404, "HTTP 404"},
        // Nothing listens on port 1 of the loopback address.
        {"http://127.0.0.1:1/x.bundle", 0, "onnect"},
        {"ftp://127.0.0.1/x.bundle", 0, "unsupported address"},
        {"no address at all", 0, "unsupported address"},
        {"http://127.0.0.1/a\r\nHost: evil/b.bundle", 0, "unsupported address"},
        // Redirects never leave http and https.
        {server.Url("/to-file.bundle"), 302, "rotocol"},
    };
    for (const Case& c : cases) {
        auto request = client.Get(c.url);
        ASSERT_TRUE(PollUntilDone(client, *request)) << c.url;
        EXPECT_FALSE(request->Succeeded()) << c.url;
        EXPECT_EQ(request->Status(), c.status) << c.url;
        EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << c.url << ": " << request->Error();
        // Holds for the 404 as well, although that server sends the text "nope": the body of an
        // error answer is not handed to the caller as data.
        EXPECT_TRUE(request->Bytes().empty()) << c.url;
    }
}

TEST_F(CurlHttpClientTest, FollowsHttpRedirects) {
    CurlHttpClient client;
    auto request = client.Get(server.Url("/moved.bundle"));
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    // The redirecting route sends no body of its own, so equal bytes show that the second address
    // was fetched.
    EXPECT_EQ(Text(request->Bytes()), body);
}

TEST_F(CurlHttpClientTest, ABodyOverTheLimitFailsInsteadOfFillingMemory) {
    HttpClientOptions options;
    // The route sends 100 bytes, ten times this limit. The error text has to name the limit, not
    // the size of the body.
    options.maxBodyBytes = 10;
    CurlHttpClient client(options);
    auto request = client.Get(server.Url("/big.bundle"));
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("larger than 10 bytes"), std::string::npos) << request->Error();
}

TEST_F(CurlHttpClientTest, ProgressFollowsTheBodyAndAStalledTransferEndsFailed) {
    HttpClientOptions options;
    options.stallTimeoutSeconds = 0.0;  // progress part first: no time-out
    CurlHttpClient client(options);
    auto half = client.Get(server.Url("/half.bundle"));
    // Waits for the bytes and not for the end, because the server holds the second half back.
    // Waiting for the request to be done here would never succeed.
    ASSERT_TRUE(nettest::PollUntil(client, [&] { return half->BytesReceived() >= body.size() / 2; }));
    EXPECT_FALSE(half->IsDone());
    // The full size is known from the headers while half of the body is still missing, which is
    // what makes the progress below possible: 32769 of 65539 is just over 0.5.
    EXPECT_EQ(half->ExpectedBytes(), static_cast<std::int64_t>(body.size()));
    EXPECT_NEAR(half->Progress(), 0.5f, 0.01f);
    // Wakes the provider that waits in the route, so that the same transfer can run to its end.
    server.Release();
    ASSERT_TRUE(PollUntilDone(client, *half));
    EXPECT_TRUE(half->Succeeded()) << half->Error();
    EXPECT_EQ(Text(half->Bytes()), body);
}

TEST_F(CurlHttpClientTest, ATransferWithoutProgressEndsAtTheStallTimeOut) {
    // The monotonic source is the test's own: the transfer is seen stalled
    // only once the test moves it past the time-out.
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    HttpClientOptions options;
    options.stallTimeoutSeconds = 5.0;
    // The lambda holds its own reference to the counter, so the clock stays valid for as long as
    // the client keeps the options. The test moves time by writing through the shared pointer.
    options.monotonic = [now] { return *now; };
    CurlHttpClient client(options);
    auto request = client.Get(server.Url("/stall.bundle"));
    // Real time passes here, at least 40 ms, so that the connection and the headers can get
    // through, while the client's clock stays at 0. The stall is then measured from a transfer
    // that is under way.
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(request->IsDone());
    *now = std::chrono::seconds(4);
    // Four seconds without progress are still under the five allowed, so this poll must leave the
    // request running.
    client.Poll();
    EXPECT_FALSE(request->IsDone());
    *now = std::chrono::seconds(5);
    // Reaching the time-out exactly is enough; it does not have to be exceeded. The time-out is
    // noticed in a poll, so moving the clock alone ends nothing.
    client.Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    // The seconds are printed without decimals, although the option is a floating-point value.
    EXPECT_EQ(request->Error(), "no progress for 5 s");
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(CurlHttpClientTest, DisposeOrAbandonEndsARunningTransfer) {
    CurlHttpClient client;
    auto disposed = client.Get(server.Url("/stall.bundle"));
    // The returned pointer is dropped at the end of this statement, so the client itself has to
    // notice that the request has no owner left.
    client.Get(server.Url("/stall.bundle"));  // nobody keeps this one
    client.Poll();
    disposed->Dispose();
    // This poll lets the client clear away both transfers. The server would hold them open, so the
    // count of zero below cannot come from their finishing normally.
    client.Poll();
    EXPECT_TRUE(disposed->IsDone());
    EXPECT_EQ(disposed->Error(), "disposed");
    EXPECT_EQ(client.ActiveCount(), 0u);
}

// libcurl and the TLS libraries under it are held only around transfers:
// opened by the first, let go after kLibraryIdle without one, opened again by
// the next.
TEST_F(CurlHttpClientTest, TheLibraryIsHeldFromATransferUntilTheClientHasBeenIdle) {
    using namespace std::chrono_literals;
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    HttpClientOptions options;
    options.monotonic = [now] { return *now; };
    CurlHttpClient client(options);
    EXPECT_FALSE(client.HoldsLibrary());
    // The second round starts with the library let go, so it shows that a new transfer opens it
    // again and still delivers the whole body.
    for (int round = 0; round < 2; ++round) {
        auto request = client.Get(server.Url("/files/mdl_a.bundle"));
        // The library is taken inside Get, before the first poll.
        EXPECT_TRUE(client.HoldsLibrary());
        EXPECT_TRUE(stage::CurlLibrary::IsOpen());
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(Text(request->Bytes()), body) << "round " << round;
        client.Poll();  // the first idle poll starts the count
        *now += CurlHttpClient::kLibraryIdle - 1ns;
        // One nanosecond short of the limit, so the client must still hold the library. The next
        // step adds that nanosecond and reaches the limit exactly.
        client.Poll();
        EXPECT_TRUE(client.HoldsLibrary()) << "round " << round;
        // Nothing is being transferred at this point, yet the client must go on asking for polls:
        // without them the idle time would never be seen to run out and the library would stay
        // held.
        EXPECT_TRUE(client.HasPollWork()) << "the idle count runs on the polls";
        *now += 1ns;
        client.Poll();
        EXPECT_FALSE(client.HoldsLibrary()) << "round " << round;
        EXPECT_FALSE(client.HasPollWork()) << "round " << round;
        // Unless an earlier transfer of this process was abandoned (below).
        if (!stage::CurlLibrary::KeptOpen()) {
            EXPECT_FALSE(stage::CurlLibrary::IsOpen());
        }
    }
}

// A transfer abandoned mid-way may leave libcurl's name look-up running on
// one of its threads: the library is never closed under it.
TEST_F(CurlHttpClientTest, AnAbandonedTransferKeepsTheLibraryOpen) {
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    HttpClientOptions options;
    options.monotonic = [now] { return *now; };
    CurlHttpClient client(options);
    auto request = client.Get(server.Url("/stall.bundle"));
    // Gets the transfer going before it is disposed, so that it is abandoned mid-way and not
    // merely cancelled before its start.
    client.Poll();
    request->Dispose();
    client.Poll();
    ASSERT_TRUE(request->IsDone());
    // With the transfer gone, this poll begins the idle count at time 0. Moving the clock before
    // it would start the count late, and the client would still hold the library at the check
    // below.
    client.Poll();
    *now += CurlHttpClient::kLibraryIdle;
    client.Poll();
    // The client gives up its own hold as usual, but the library stays open for the whole process.
    // That state outlasts this test, which is why the test above asks KeptOpen before it expects a
    // closed library.
    EXPECT_FALSE(client.HoldsLibrary());
    EXPECT_TRUE(stage::CurlLibrary::KeptOpen());
    EXPECT_TRUE(stage::CurlLibrary::IsOpen());
}

TEST_F(CurlHttpClientTest, AnUnchangedVersionComesFromTheCacheWithoutASecondRequest) {
    TempDir dir;
    HttpClientOptions options;
    options.cacheFolder = dir / "cache";
    // Fetches through the cache and returns whether the cache answered. It uses EXPECT throughout
    // because the ASSERT macros return without a value and so do not compile in a function that
    // returns one.
    auto fetch = [&](CurlHttpClient& client, const std::string& url, int version) {
        HttpGetOptions get;
        get.useCache = true;
        get.version = version;
        auto request = client.Get(url, get);
        EXPECT_TRUE(PollUntilDone(client, *request));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        // The bytes must be the same from either source, so only FromCache and the server's hit
        // count can tell the two apart.
        EXPECT_EQ(Text(request->Bytes()), body);
        return request->FromCache();
    };
    const std::string url = server.Url("/files/mdl_a.bundle");
    {
        CurlHttpClient client(options);
        // The lookup takes the last step of the address and not the whole of it, so the host and
        // port play no part in the key.
        EXPECT_FALSE(client.IsCached("mdl_a.bundle", 5003));
        EXPECT_FALSE(fetch(client, url, 5003));
        EXPECT_EQ(server.hits, 1);
        EXPECT_TRUE(client.IsCached("mdl_a.bundle", 5003));
        EXPECT_TRUE(fetch(client, url, 5003));
        // The cache-busting query does not defeat the cache.
        EXPECT_TRUE(fetch(client, url + "?p=1234567", 5003));
        EXPECT_EQ(server.hits, 1);
        // Three fetches, one transfer: the second and the third were served from the stored entry.
        EXPECT_EQ(client.TransfersStarted(), 1u);
    }
    {
        // The entries outlive the client; a new version is fetched and
        // replaces the old one.
        CurlHttpClient client(options);
        EXPECT_TRUE(fetch(client, url, 5003));
        EXPECT_FALSE(fetch(client, url, 5004));
        // One hit from the first client and one for version 5004. The fetch of 5003 just before
        // came from disk, through a client that had downloaded nothing itself.
        EXPECT_EQ(server.hits, 2);
        EXPECT_TRUE(client.IsCached("mdl_a.bundle", 5004));
        EXPECT_FALSE(client.IsCached("mdl_a.bundle", 5003));
        // A request without the cache always goes to the server.
        auto plain = client.Get(url);
        ASSERT_TRUE(PollUntilDone(client, *plain));
        EXPECT_EQ(server.hits, 3);
        EXPECT_TRUE(client.ClearCache());
        EXPECT_FALSE(client.IsCached("mdl_a.bundle", 5004));
    }
    // Nothing of the address text is in a local file name.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "cache")) {
        EXPECT_EQ(entry.path().filename().string().find("mdl_a"), std::string::npos);
    }
}

TEST_F(CurlHttpClientTest, AFailedDownloadIsNotCached) {
    TempDir dir;
    HttpClientOptions options;
    options.cacheFolder = dir / "cache";
    CurlHttpClient client(options);
    HttpGetOptions get;
    get.useCache = true;
    get.version = 1;
    auto request = client.Get(server.Url("/missing.bundle"), get);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_FALSE(request->Succeeded());
    // Caching was asked for and the server did send a body, but a 404 must not be stored, or later
    // requests would be given the error text as the file.
    EXPECT_FALSE(client.IsCached("missing.bundle", 1));
}

// https with a certificate made by the openssl command for 127.0.0.1: the
// client accepts it when told the certificate and refuses it otherwise.
TEST(CurlHttpClientHttps, VerifiedAgainstTheGivenAuthority) {
    // Holds the certificate and key files, and is declared before the server and the clients so
    // that the files outlast both.
    TempDir dir;
    const std::string cert = (dir / "cert.pem").string();
    const std::string key = (dir / "key.pem").string();
    // The certificate signs itself and carries the address as an IP entry, because the client
    // connects by address and not by host name. It can therefore serve as its own authority below.
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                            key + " -out " + cert + " > /dev/null 2>&1";
    // The test needs the openssl command on the machine; without it the test stops here, before a
    // server is started with files that do not exist.
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    LoopbackServer server(cert, key);
    server.Routes().Get("/config/versions.bundle", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure bytes", "application/octet-stream");
    });
    server.Start();

    HttpClientOptions trusted;
    trusted.caFile = cert;
    CurlHttpClient client(trusted);
    auto ok = client.Get(server.Url("/config/versions.bundle"));
    ASSERT_TRUE(PollUntilDone(client, *ok));
    EXPECT_TRUE(ok->Succeeded()) << ok->Error();
    EXPECT_EQ(Text(ok->Bytes()), "secure bytes");

    // Default options name no authority file, so nothing vouches for this certificate and the same
    // address must fail.
    CurlHttpClient stranger;
    auto refused = stranger.Get(server.Url("/config/versions.bundle"));
    ASSERT_TRUE(PollUntilDone(stranger, *refused));
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_FALSE(refused->Error().empty());
}

TEST(CurlHttpClientFiles, FileAddressesReadThePackageFolderOnly) {
    TempDir dir;
    nettest::WriteFile(dir / "package/config/mainversion.bundle", "packaged");
    // A real file just outside the package folder. Because it exists, the two refusals below
    // cannot be mistaken for a missing file.
    nettest::WriteFile(dir / "secret.txt", "outside");
    HttpClientOptions options;
    options.packageFolder = dir / "package";
    CurlHttpClient client(options);
    stage::LogCapture capture;

    // The address is relative to the package folder: "config" stands where a host would be in an
    // ordinary file address, but it is read as the first folder.
    auto relative = client.Get("file://config/mainversion.bundle");
    auto absolute = client.Get("file://" + (dir / "package/config/mainversion.bundle").string());
    // From config, the two steps up leave the package folder and land on the outside file.
    auto climbing = client.Get("file://config/../../secret.txt");
    auto elsewhere = client.Get("file://" + (dir / "secret.txt").string());
    EXPECT_FALSE(relative->IsDone());
    // One poll completes all four, the refused ones included. File addresses keep the rule of the
    // web ones: no request is done before a poll.
    client.Poll();
    ASSERT_TRUE(relative->IsDone() && absolute->IsDone() && climbing->IsDone() && elsewhere->IsDone());
    EXPECT_EQ(Text(relative->Bytes()), "packaged");
    EXPECT_EQ(Text(absolute->Bytes()), "packaged");
    EXPECT_FALSE(climbing->Succeeded());
    EXPECT_FALSE(elsewhere->Succeeded());
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "file address refused"));
}

}  // namespace

namespace {

// A frame hook asks for a package file and waits for it in a routine; the
// client is polled at the start of each frame and again before the routines.
class FileAsker : public stage::NodeComponent {
public:
    std::string url;
    std::shared_ptr<stage::HttpRequest> request;
    bool doneInsideGet = false;
    std::int64_t askedAt = -1;
    std::int64_t readAt = -1;
    void OnFrame() override {
        // OnFrame runs each frame, so without this guard a new request would replace the one the
        // routine waits for.
        if (request) return;
        request = stage::HttpClient::GetInstance().Get(url);
        // Taken at once, because by the end of the frame the request may already be done and the
        // difference would be lost.
        doneInsideGet = request->IsDone();
        askedAt = GetWorld()->Clock().FrameCount();
        StartRoutine(Wait());
    }
    stage::Routine Wait() {
        // The routine goes on once the request is done, so readAt holds the frame in which a
        // waiting caller first sees the data; until then it stays at -1.
        co_await request;
        readAt = GetWorld()->Clock().FrameCount();
    }
};

TEST(HttpClientFrames, APackageFileAskedForByAFrameHookIsReadBeforeTheRoutinesOfThatFrame) {
    TempDir dir;
    nettest::WriteFile(dir / "package/res/ui_bag.bundle", "bag");
    HttpClientOptions options;
    options.packageFolder = dir / "package";
    auto fake = std::make_shared<stage::FakeHttpClient>(options);
    // Used only after the loop, where a scripted web address is compared with the package file.
    fake->Script("http://files.example/late.bundle", stage::FakeReply::Ok("late"));
    const std::vector<std::pair<const char*, std::shared_ptr<stage::HttpClient>>> clients = {
        {"curl", std::make_shared<CurlHttpClient>(options)}, {"fake", fake}};
    for (const auto& [name, client] : clients) {
        // The asking component goes through the shared instance, so the client under test has to
        // be installed before the rig steps.
        stage::HttpClient::SetInstance(client);
        scenetest::Rig rig;
        stage::HttpClient::Attach(rig.loop);
        // Idle frames first: the client leaves the polls, and the request
        // brings them back in the frame it is asked in.
        rig.Step(2);
        EXPECT_FALSE(client->HasPollWork()) << name;
        auto* asker = rig.world.CreateNode("asker")->AddComponent<FileAsker>();
        asker->url = "file://res/ui_bag.bundle";
        rig.Step();
        EXPECT_FALSE(asker->doneInsideGet) << name;
        // Equal frame numbers mean that the client was polled between the frame hook and the
        // routines, so a package file costs no extra frame.
        EXPECT_EQ(asker->readAt, asker->askedAt) << name;
        EXPECT_EQ(Text(asker->request->Bytes()), "bag") << name;
        stage::HttpClient::ResetInstance();
    }
    // A scripted download keeps its timing: done at the start of the next frame.
    stage::HttpClient::SetInstance(fake);
    scenetest::Rig rig;
    stage::HttpClient::Attach(rig.loop);
    rig.Step();
    EXPECT_FALSE(fake->HasPollWork());
    auto* asker = rig.world.CreateNode("asker")->AddComponent<FileAsker>();
    asker->url = "http://files.example/late.bundle";
    rig.Step();
    // The frame that asks ends without the reply, unlike the package file above. The value is
    // still the initial -1, so the routine has not resumed.
    EXPECT_EQ(asker->readAt, -1);
    rig.Step();
    EXPECT_EQ(asker->readAt, asker->askedAt + 1);
    EXPECT_EQ(Text(asker->request->Bytes()), "late");
    stage::HttpClient::ResetInstance();
}

}  // namespace

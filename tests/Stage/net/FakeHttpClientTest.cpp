/*
 * Checks the scripted HTTP client that stands in for the network, and the rules by which a package
 * address becomes a file path. Replies are scripted per address; Get takes the next one and Poll
 * completes it, so the number of polls, not real time, decides when a request is done. The cache,
 * the stall time-out and the package folder come from the same options type as the real client's.
 * The address rules are tested through a static function that needs no client.
 */
#include "Stage/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include "tests/Stage/net/NetTestSupport.h"

using nettest::Text;
using stage::FakeHttpClient;
using stage::FakeReply;
using stage::HttpClient;
using stage::HttpGetOptions;

namespace {

TEST(FakeHttpClient, RepliesInScriptOrderAndKeepsTheLast) {
    FakeHttpClient client;
    client.Script("http://h/a.bundle", FakeReply::Failed("boom"));
    client.Script("http://h/a.bundle", FakeReply::Ok("bytes"));
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // The changing query, 1000000 to 1000002, is left out when the script is looked up, so all
        // three requests draw from the same two replies.
        auto r = client.Get("http://h/a.bundle?p=100000" + std::to_string(i));
        EXPECT_FALSE(r->IsDone());
        client.Poll();
        ASSERT_TRUE(r->IsDone());
        seen.push_back(r->Succeeded() ? Text(r->Bytes()) : r->Error());
    }
    // The first reply is used once, the second once, and then the last one repeats instead of
    // running out.
    EXPECT_EQ(seen, (std::vector<std::string>{"boom", "bytes", "bytes"}));
    EXPECT_EQ(client.RequestCount("http://h/a.bundle"), 3u);

    // An address without a script still completes on a poll, as a 404, so a forgotten script shows
    // up as a failed download and not as a hang.
    auto unscripted = client.Get("http://h/other.bundle");
    client.Poll();
    EXPECT_EQ(unscripted->Status(), 404);
    EXPECT_FALSE(unscripted->Succeeded());
}

TEST(FakeHttpClient, PollsProgressAndStallTimeOut) {
    auto now = std::make_shared<std::chrono::nanoseconds>(0);
    stage::HttpClientOptions options;
    options.stallTimeoutSeconds = 10.0;
    options.monotonic = [now] { return *now; };
    FakeHttpClient client(options);
    FakeReply slow = FakeReply::Ok("abcd");
    // The request stays running for two polls and is done on the third. Meanwhile it reports 1 of
    // 4 bytes, which gives the progress of 0.25 seen before the first poll.
    slow.polls = 3;
    slow.receivedWhileRunning = 1;
    slow.expectedWhileRunning = 4;
    client.Script("http://h/slow.bundle", slow);
    client.Script("http://h/stall.bundle", FakeReply::Stalled());

    auto s = client.Get("http://h/slow.bundle");
    auto st = client.Get("http://h/stall.bundle");
    EXPECT_FLOAT_EQ(s->Progress(), 0.25f);
    client.Poll();
    client.Poll();
    EXPECT_FALSE(s->IsDone());
    client.Poll();
    EXPECT_TRUE(s->Succeeded());
    *now = std::chrono::seconds(9);
    // Nine seconds are under the ten allowed; the poll after the clock reaches ten ends the
    // request with the error. The slow request had finished at time 0, so only the stalled one is
    // affected.
    client.Poll();
    EXPECT_FALSE(st->IsDone());
    *now = std::chrono::seconds(10);
    client.Poll();
    EXPECT_EQ(st->Error(), "no progress for 10 s");
}

TEST(FakeHttpClient, CacheServesTheSameVersionOnly) {
    FakeHttpClient client;
    client.Script("http://h/x/mdl_a.bundle", FakeReply::Ok("v1"));
    HttpGetOptions get;
    get.useCache = true;
    get.version = 1;
    auto first = client.Get("http://h/x/mdl_a.bundle", get);
    client.Poll();
    // Another host with the same last step and version: the key leaves the host out, so the stored
    // bytes are served.
    auto second = client.Get("http://10.0.0.1/x/mdl_a.bundle", get);
    client.Poll();
    EXPECT_FALSE(first->FromCache());
    EXPECT_TRUE(second->FromCache());
    EXPECT_EQ(Text(second->Bytes()), "v1");
    // Lists only the requests that went past the cache, so the second Get adds nothing.
    EXPECT_EQ(client.Requested().size(), 1u);
    get.version = 2;
    // A new version misses the cache. No poll follows, so the request is recorded by Get itself.
    client.Get("http://h/x/mdl_a.bundle", get);
    EXPECT_EQ(client.Requested().size(), 2u);
}

TEST(HttpClientFiles, PackageFileResolution) {
    nettest::TempDir dir;
    const auto pkg = dir / "pkg";
    nettest::WriteFile(pkg / "config/a.bundle", "a");
    nettest::WriteFile(dir / "outside/b.bundle", "b");
    // The link lies inside the package but leads out of it, so comparing the text of the path is
    // not enough: links have to be resolved before the folder check.
    std::filesystem::create_directory_symlink(dir / "outside", pkg / "link");
    struct Case {
        // A string and not a character pointer, because one case contains a zero byte. Its length
        // of 23 is passed explicitly; otherwise the address would end at "config/a".
        std::string url;
        bool accepted;
    };
    // Backslashes, a query, doubled slashes and a single dot are tolerated, since the path stays
    // inside. Steps up, links out, the folder itself and other schemes are refused. In the archive
    // form, what follows "!/assets/" must be relative, so even the full path of a packaged file is
    // refused there.
    const Case cases[] = {
        {"file://config/a.bundle", true},
        {"file://config\\a.bundle", true},
        {"file://config/a.bundle?p=1234567", true},
        {"file://" + (pkg / "config/a.bundle").string(), true},
        {"file://" + (pkg / "./config//a.bundle").string(), true},
        {"file://../outside/b.bundle", false},
        {"file://config/../../outside/b.bundle", false},
        {"file://" + (dir / "outside/b.bundle").string(), false},
        {"file://" + (pkg / "../outside/b.bundle").string(), false},
        {"file://" + pkg.string(), false},
        {"file://link/b.bundle", false},
        {std::string("file://config/a\0.bundle", 23), false},
        {"file://c:/windows/x", false},
        {"file://", false},
        {"http://h/a.bundle", false},
        // The mobile package's own form: the archive must be the package folder.
        {"jar:file://" + pkg.string() + "!/assets/config/a.bundle", true},
        {"JAR:file://" + pkg.string() + "/!/assets/config/a.bundle?p=1", true},
        {"jar:file://" + pkg.string() + "!/assets/../outside/b.bundle", false},
        {"jar:file://" + pkg.string() + "!/assets/link/b.bundle", false},
        {"jar:file://" + pkg.string() + "!/assets/" + (pkg / "config/a.bundle").string(), false},
        {"jar:file://" + (dir / "outside").string() + "!/assets/b.bundle", false},
        {"jar:file://" + pkg.string() + "/config/a.bundle", false},
        {"jar:file://!/assets/config/a.bundle", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto path = HttpClient::ResolvePackageFile(pkg, c.url, error);
        EXPECT_EQ(path.has_value(), c.accepted) << c.url << " " << error;
        if (path) {
            // Every accepted address names the same file, whose content is "a", while the outside
            // file holds "b". An address that resolved to the wrong file would show here.
            EXPECT_EQ(nettest::ReadFile(*path), "a") << c.url;
        }
    }
    std::string error;
    // With no package folder set, nothing can lie inside it, so an address that was accepted above
    // is refused.
    EXPECT_FALSE(HttpClient::ResolvePackageFile({}, "file://config/a.bundle", error));
}

TEST(HttpClientFiles, PackageFormReadsTheSameBytesAsAFileAddress) {
    nettest::TempDir dir;
    const auto pkg = dir / "pkg";
    // The length keeps the zero byte in the middle, so a reader that treats the file as text would
    // return three bytes instead of nine.
    nettest::WriteFile(pkg / "res/mdl_a.bundle", std::string("zip\0bytes", 9));
    stage::HttpClientOptions options;
    options.packageFolder = pkg;
    FakeHttpClient client(options);
    auto plain = client.Get("file://res/mdl_a.bundle");
    auto jar = client.Get("jar:file://" + pkg.string() + "!/assets/res/mdl_a.bundle");
    // This path climbs out and comes back to the very file the other two read. It is refused for
    // the step outside, even though its end point is in the package.
    auto out = client.Get("jar:file://" + pkg.string() + "!/assets/../pkg/res/mdl_a.bundle");
    client.Poll();
    ASSERT_TRUE(plain->Succeeded());
    ASSERT_TRUE(jar->Succeeded()) << jar->Error();
    EXPECT_EQ(jar->Bytes(), plain->Bytes());
    EXPECT_FALSE(out->Succeeded()) << "a name that leaves the package is refused";
}

}  // namespace

// The download helper in the client's frame: one resource at a time, the
// outcome handed over in the next before-update pass, repeats, the numeric
// address, the stall time-out, the download cache and package files.

#include <gtest/gtest.h>

#include <tuple>

#include "DownloadTestSupport.h"
#include "Stage/scene/NodeTemplate.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"

using dltest::AssetText;
using dltest::BundleOf;
using dltest::DownloadTest;
using stage::FakeReply;
using stage::LogCapture;
using stage::LogLevel;

namespace {

// Offer starts the first request itself, before any frame runs, so the address is already on the
// request list here. Success is recorded on the resource in frame 1, but the caller hears of it in
// frame 2; code that polls m_bDownloadSucceed would therefore see the result one pass before its
// continuation does.
TEST_F(DownloadTest, TheContinuationRunsInTheBeforeUpdatePassAfterTheAttemptEnded) {
    http->Script(ServerUrl("mdl_a"), FakeReply::Ok(BundleOf("mdl_a")));
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    EXPECT_TRUE(helper->HelperObject()->ActiveSelf());
    EXPECT_EQ(http->Requested(), std::vector<std::string>{ServerUrl("mdl_a")});

    // Frame 1: the reply arrives and the routine reads the bundle; the
    // continuation waits for the next before-update pass.
    Frame();
    EXPECT_EQ(out.calls, 0);
    EXPECT_TRUE(res->m_bDownloadSucceed);
    Frame();
    EXPECT_EQ(out.calls, 1);
    // The fixture raises its pass counter just before each set of passes, so 2 means the pass of
    // the second Frame call, counted from set-up.
    EXPECT_EQ(out.frame, 2);
    EXPECT_TRUE(out.succeeded);
    ASSERT_NE(res->GetLoadedAsset(), nullptr);
    EXPECT_EQ(AssetText(res), "asset text");
    EXPECT_FALSE(helper->IsBusy());
    // Idle: the helper's object is put away in the pass after.
    Frame();
    EXPECT_FALSE(helper->HelperObject()->ActiveSelf());
    EXPECT_EQ(helper->HelperObject()->Name(), "DownLoadHelper");
    // The helper's object is kept across scene changes.
    stage::World::GetInstance().ChangeScene("town");
    EXPECT_NE(helper->HelperObject(), nullptr);
}

// The request lives in the HTTP client, not in the world, so replacing the world mid-download must
// cost only the helper's scene object. The helper logs the loss, makes itself a new object and
// still delivers the outcome.
TEST_F(DownloadTest, AReplacedWorldDoesNotLoseTheRunningDownload) {
    http->Script(ServerUrl("mdl_a"), FakeReply::Ok(BundleOf("mdl_a")));
    stage::LogCapture capture;
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    // The old world leaves the loop before it is reset, and the new one joins the same loop, so
    // the frames stepped below drive the replacement.
    stage::World::GetInstance().Detach();
    stage::World::ResetInstance();
    stage::World::GetInstance().Attach(*loop);
    RunUntil(out);
    EXPECT_TRUE(out.succeeded);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "download helper lost its scene object"));
    EXPECT_NE(helper->HelperObject(), nullptr);
}

// The class's try count (3) and the one start-up sets (5); during the
// launcher and after it.
class Retries : public DownloadTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// No reply is scripted, and the fake client answers such an address with HTTP 404, so each attempt
// fails. nMaxTry counts the repeats after the first attempt: 3 gives 4 requests in all, 5 gives 6.
TEST_P(Retries, EveryRepeatFollowsTheFailedAttemptAndTheLastOneEndsFailed) {
    const auto [maxTry, launcher] = GetParam();
    DownLoadHelper::nMaxTry = maxTry;
    GlobleConfig::m_bLauncher = launcher;
    LogCapture capture;
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));

    // An attempt ends in the frame after it began and the repeat begins in
    // the before-update pass of the frame after that.
    std::vector<std::size_t> requests;
    // The four frames past the hand-over show that no request and no second continuation follows
    // the final failure.
    for (int f = 1; f <= 2 * (maxTry + 1) + 4; ++f) {
        Frame();
        requests.push_back(http->Requested().size());
    }
    std::vector<std::size_t> expected;
    for (int f = 1; f <= 2 * (maxTry + 1) + 4; ++f) {
        // With maxTry 3 the list runs 1, 2, 2, 3, 3, 4 and then stays at 4. Integer division gives
        // a new request on each even frame, the first having been sent by Offer, and the minimum
        // holds the count once the tries are used up.
        expected.push_back(static_cast<std::size_t>(std::min(f / 2 + 1, maxTry + 1)));
    }
    EXPECT_EQ(requests, expected);

    EXPECT_EQ(out.calls, 1);
    // Each attempt takes two frames from its start to the pass that deals with its end, so 4
    // attempts hand over in frame 8 and 6 attempts in frame 12.
    EXPECT_EQ(out.frame, 2 * (maxTry + 1));
    EXPECT_FALSE(out.succeeded);
    EXPECT_FALSE(res->m_bDownloadSucceed);
    // The global failure flag is raised only when the launcher is over; during the launcher the
    // failed resource alone carries the news.
    EXPECT_EQ(GlobleConfig::m_bDownLoadFailed, !launcher);

    std::vector<std::string> warnings;
    for (const stage::LogEntry& e : capture.Entries()) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.message);
    }
    std::vector<std::string> expectedWarnings;
    // One warning goes with each repeat and is numbered from 0, so maxTry 3 gives the numbers 0, 1
    // and 2. The last failure has no repeat after it and is logged as an error instead.
    for (int i = 0; i < maxTry; ++i) {
        expectedWarnings.push_back("please try " + std::to_string(i) + "times, www is down loss data " +
                                   ServerUrl("mdl_a"));
    }
    EXPECT_EQ(warnings, expectedWarnings);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "down fail : " + ServerUrl("mdl_a")));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "HTTP 404 " + ServerUrl("mdl_a")));
    EXPECT_FALSE(helper->IsBusy());
}

INSTANTIATE_TEST_SUITE_P(TryCounts, Retries,
                         ::testing::Combine(::testing::Values(3, 5), ::testing::Values(true, false)));

// The switch to the numeric address starts a full new round of tries: 4 requests to the host name,
// then 4 to the number. The path stays the same and only files.example gives way to 10.0.0.7.
TEST_F(DownloadTest, TheNumericAddressIsTriedAfterTheHostName) {
    GlobleConfig_IP::s_FileServer = "files.example";
    GlobleConfig_IP::s_FileServerIP = "10.0.0.7";
    const std::string ipUrl = "http://10.0.0.7/tervalo/Windows/V5/res/mdl_a.bundle";
    LogCapture capture;

    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunUntil(out);
    std::vector<std::string> expected(4, ServerUrl("mdl_a"));
    expected.insert(expected.end(), 4, ipUrl);
    EXPECT_EQ(http->Requested(), expected);
    EXPECT_TRUE(res->IsChangeBaseServer());
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "down fail : " + ipUrl));

    // A numeric address that answers: the resource arrives from it.
    http->Script(ipUrl, FakeReply::Ok(BundleOf("mdl_a")));
    // A new resource starts at the host name again, since the changed server is remembered on the
    // resource and not in the helper. The host name fails 4 more times before the number answers
    // at the first try, which makes 4 + 1 = 5 requests to ipUrl.
    auto again = ServerResource("mdl_a");
    Outcome second;
    ASSERT_TRUE(Offer(again, second));
    RunUntil(second);
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(http->RequestCount(ipUrl), 5u);

    // Without a numeric address there is nothing more to try.
    GlobleConfig_IP::s_FileServerIP.clear();
    // The request list is never emptied within the test, so only the growth since this point
    // counts for the third resource.
    const std::size_t before = http->Requested().size();
    auto third = ServerResource("mdl_b");
    Outcome out3;
    ASSERT_TRUE(Offer(third, out3));
    RunUntil(out3);
    EXPECT_EQ(http->Requested().size() - before, 4u);
}

// Replies scripted for one address are used in order: the first attempt hangs and the repeat gets
// the bundle. Steps of one second bring the fixture's 10 second stall limit within the 60 frames
// allowed, because the client's clock is the frame clock.
TEST_F(DownloadTest, AStalledTransferEndsAtTheTimeOutAndTheRepeatFollows) {
    http->Script(ServerUrl("mdl_a"), FakeReply::Stalled());
    http->Script(ServerUrl("mdl_a"), FakeReply::Ok(BundleOf("mdl_a")));
    LogCapture capture;
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunUntil(out, 60, 1.0);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(http->Requested().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no progress for 10 s " + ServerUrl("mdl_a")));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "please try 0times"));
    // The watch logs every 3 s without progress while the attempt hangs.
    std::size_t watchLines = 0;
    // Each comparison adds 0 or 1, so this counts the exact matches. Watch lines are due at about
    // 3, 6 and 9 seconds; asking for two leaves room for where the frames fall.
    for (const std::string& m : capture.Messages()) watchLines += m == "www Download Timeout " + ServerUrl("mdl_a");
    EXPECT_GE(watchLines, 2u);
}

// The reply needs several polls, and while it runs it reports 30 of 120 bytes. After one frame the
// resource must already show 30 / 120 = 0.25, well before the transfer ends.
TEST_F(DownloadTest, ProgressIsPassedToTheResourceWhileTheRequestRuns) {
    FakeReply slow = FakeReply::Ok(BundleOf("mdl_a"));
    slow.polls = 4;
    slow.receivedWhileRunning = 30;
    slow.expectedWhileRunning = 120;
    http->Script(ServerUrl("mdl_a"), slow);
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    Frame();
    EXPECT_FLOAT_EQ(res->GetDownLoadProcess(), 0.25f);
    RunUntil(out);
    EXPECT_TRUE(out.succeeded);
}

// Each case loads a name twice, first as version 7 and then as secondVersion, and counts the
// requests. One request means that the second load came from the cache. The last case shows that
// the dependence type is cached even with flag 0, where a model is not.
TEST_F(DownloadTest, TheDownloadCacheServesAnUnchangedVersionWithoutARequest) {
    struct Case {
        const char* what;
        std::uint32_t cacheFlags;
        ResType type;
        std::int32_t secondVersion;
        std::size_t requests;
    };
    const Case cases[] = {
        {"cache flag 2, same version", 2, eRT_Model, 7, 1},
        {"cache flag 2, new version", 2, eRT_Model, 8, 2},
        {"cache flag 0", 0, eRT_Model, 7, 2},
        {"dependence, cache flag 0", 0, eRT_Dependence, 7, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name for each case keeps both the cached copy and the request count of one case
        // out of the next.
        const std::string name = "mdl_c" + std::to_string(++n);
        // One scripted reply is enough for two requests, since the last reply of an address goes
        // on answering.
        http->Script(ServerUrl(name), FakeReply::Ok(BundleOf(name)));
        for (std::int32_t version : {7, c.secondVersion}) {
            Outcome out;
            ASSERT_TRUE(Offer(ServerResource(name, c.cacheFlags, version, c.type), out)) << c.what;
            RunUntil(out);
            EXPECT_TRUE(out.succeeded) << c.what;
            Frame();
        }
        EXPECT_EQ(http->RequestCount(ServerUrl(name)), c.requests) << c.what;
    }
}

// The first body arrives without an HTTP error but cannot be read as a bundle. The repeat has to
// go back to the server: were the bad bytes taken from the cache again, the request count would
// stay at 1 and each further try would fail in the same way.
TEST_F(DownloadTest, ACachedCopyThatIsNoBundleIsFetchedAgain) {
    http->Script(ServerUrl("mdl_a"), FakeReply::Ok("not a zip archive"));
    http->Script(ServerUrl("mdl_a"), FakeReply::Ok(BundleOf("mdl_a")));
    LogCapture capture;
    Outcome out;
    ASSERT_TRUE(Offer(ServerResource("mdl_a", 2, 3), out));
    RunUntil(out);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(http->Requested().size(), 2u);
    EXPECT_TRUE(http->IsCached("mdl_a.bundle", 3));
    // One idle frame separates the loads. The second one must then find version 3 in the cache, so
    // the count stays at 2.
    Frame();
    Outcome cached;
    ASSERT_TRUE(Offer(ServerResource("mdl_a", 2, 3), cached));
    RunUntil(cached);
    EXPECT_TRUE(cached.succeeded);
    EXPECT_EQ(http->Requested().size(), 2u);
}

TEST_F(DownloadTest, PackageFilesLoadFromThePackageFolderOnly) {
    GlobleConfig::SetPlatformLoadPath("file://" + packageFolder.Path().string() + "/");
    nettest::WriteFile(packageFolder / "config/mainversion.bundle", nettest::Text(BundleOf("mainversion.bundle")));
    // This file has the same entry name as the real one but the text "fake", so the loaded text
    // tells which of the two addresses was read.
    nettest::WriteFile(packageFolder / "fake/other.bundle", nettest::Text(BundleOf("mainversion.bundle", "fake")));
    // A readable bundle really exists one level above the package folder. The refusal tested at
    // the end thus comes from the address and not from a missing or broken file.
    nettest::WriteFile(packageFolder.Path().parent_path() / "outside.bundle", nettest::Text(BundleOf("outside")));

    // Unlike ServerResource, this leaves the descriptor's load-from-local setting alone, so the
    // full address is built on the platform load path. The pending mark is set as a manager would
    // set it when queueing.
    auto local = [&](const std::string& url, const std::string& name, const std::string& fake = {}) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = ++lastId;
        info->strName = name;
        info->iType = eRT_MainVersionInfo;
        info->strUrl = url;
        info->strFakeUrl = fake;
        auto res = std::make_shared<Resource>(info);
        res->m_bRequestPending = true;
        return res;
    };

    auto res = local("config/mainversion.bundle", "mainversion.bundle");
    EXPECT_EQ(res->GetFullUrl().rfind("file://", 0), 0u);
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunUntil(out);
    EXPECT_TRUE(out.succeeded);
    EXPECT_NE(res->GetLoadedAsset(), nullptr);

    // The fake address counts only while this global switch is on. It is read from the
    // descriptor's strFakeUrl, and the switch goes off again before the next part, which gives no
    // fake address.
    GlobleConfig_IP::m_bUseFakeURL = true;
    auto faked = local("config/mainversion.bundle", "mainversion.bundle", "fake/other.bundle");
    Outcome fakeOut;
    ASSERT_TRUE(Offer(faked, fakeOut));
    RunUntil(fakeOut);
    ASSERT_TRUE(fakeOut.succeeded);
    EXPECT_EQ(AssetText(faked), "fake");
    GlobleConfig_IP::m_bUseFakeURL = false;

    LogCapture capture;
    auto climbing = local("../outside.bundle", "outside");
    Outcome climbOut;
    ASSERT_TRUE(Offer(climbing, climbOut));
    RunUntil(climbOut);
    EXPECT_FALSE(climbOut.succeeded);
    EXPECT_EQ(climbing->GetLoadedAsset(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "file address refused"));
    // None of the three loads, the refused one included, shows up among the requests to the file
    // server.
    EXPECT_TRUE(http->Requested().empty());
}

// The entry's text is a node description, so the loader yields a NodeTemplate and not a TextAsset.
// The flag sits on the descriptor and is set before the offer, as the helper starts work inside
// that call.
TEST_F(DownloadTest, TheNamedAssetCanBeLoadedAsynchronously) {
    http->Script(ServerUrl("mdl_a"),
                 FakeReply::Ok(BundleOf("mdl_a", R"({"format":"stage.nodes/1","root":{"name":"Hero"}})")));
    auto res = ServerResource("mdl_a");
    res->GetResInfo()->m_bAsyncLoadAsset = true;
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    RunUntil(out);
    EXPECT_TRUE(out.succeeded);
    // The asset arrives in a frame after the bundle: the continuation waits for it.
    EXPECT_NE(std::dynamic_pointer_cast<stage::NodeTemplate>(res->GetLoadedAsset()), nullptr);
}

// Raw mode needs no request and no frame, yet the continuation still does not run inside Offer: a
// caller can finish its own bookkeeping first. RunPassNow runs the pass without the loop, and the
// continuation's phase check allows that because RunUntil is not active.
TEST_F(DownloadTest, RawFileModeReadsAtOnceAndHandsOverInTheSamePass) {
    GlobleConfig::SetLoadRawResource(true);
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    EXPECT_EQ(out.calls, 0);
    helper->RunPassNow(0.0f, 0.0f);
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(http->Requested().empty());
    EXPECT_FALSE(helper->IsBusy());
}

// While busy the helper refuses each offer but remembers one resource for the next turn: the
// highest priority wins, and among equals the first one offered. Here first4 displaces p2, and
// second4, with the same priority, does not displace first4.
TEST_F(DownloadTest, TheHighestPriorityOfferedWhileBusyHoldsTheNextTurn) {
    http->ScriptDefault(FakeReply::Ok(BundleOf("x")));
    auto current = ServerResource("mdl_cur");
    Outcome out;
    ASSERT_TRUE(Offer(current, out));

    auto p2 = ServerResource("mdl_p2");
    auto first4 = ServerResource("mdl_first4");
    auto second4 = ServerResource("mdl_second4");
    p2->m_ResLoadPriority = eRLP_Normal;
    first4->m_ResLoadPriority = eRLP_Highest;
    second4->m_ResLoadPriority = eRLP_Highest;
    Outcome ignored;
    EXPECT_FALSE(Offer(p2, ignored));
    EXPECT_FALSE(Offer(first4, ignored));
    EXPECT_FALSE(Offer(second4, ignored));
    EXPECT_FALSE(Offer(current, ignored));
    EXPECT_EQ(helper->NextResource(), first4);

    RunUntil(out);
    // The helper is free now, but the turn is reserved, so others are refused until first4 itself
    // is offered again. A refused caller has to keep offering; the helper does not start the
    // remembered resource on its own.
    EXPECT_FALSE(Offer(second4, ignored));
    EXPECT_FALSE(Offer(p2, ignored));
    Outcome next;
    EXPECT_TRUE(Offer(first4, next));
    RunUntil(next);
    EXPECT_TRUE(next.succeeded);

    // A recorded resource that its manager no longer queues does not keep
    // the slot closed.
    Outcome third;
    // Taking its turn used up the reservation of first4, and the refusals of second4 while the
    // helper stood idle left no claim behind, so p2 gets in.
    ASSERT_TRUE(Offer(p2, third));
    EXPECT_FALSE(Offer(second4, ignored));
    // A reservation holds only while its resource is still marked pending. Without this check a
    // request dropped by its manager would block the helper for all others.
    second4->m_bRequestPending = false;
    RunUntil(third);
    Outcome fourth;
    EXPECT_TRUE(Offer(ServerResource("mdl_other"), fourth));
}

// Destroy calls the continuation at once, without waiting for a pass, so the owner of an
// unfinished resource is not left waiting. The stalled request is gone from the client by the next
// frame, and later offers are refused.
TEST_F(DownloadTest, DestroyHandsTheCurrentResourceBackFailedAndEndsTheHelper) {
    http->Script(ServerUrl("mdl_a"), FakeReply::Stalled());
    auto res = ServerResource("mdl_a");
    Outcome out;
    ASSERT_TRUE(Offer(res, out));
    Frame();
    helper->Destroy();
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.succeeded);
    Frame();
    EXPECT_EQ(http->ActiveCount(), 0u);
    EXPECT_EQ(helper->HelperObject(), nullptr);
    Outcome later;
    EXPECT_FALSE(Offer(ServerResource("mdl_b"), later));
}

// Through a real manager: requests, callbacks and the failure flag.
TEST_F(DownloadTest, ResourceManagersFetchThroughTheHelper) {
    // The manager is registered for the type that ServerResource gives by default. The fixture has
    // already installed the frame hooks through which queued requests reach the helper.
    auto manager = std::make_shared<dltest::PlainManager>();
    ResourceManagerFactory::RegManager(eRT_Model, manager);
    http->Script(ServerUrl("mdl_ok"), FakeReply::Ok(BundleOf("mdl_ok")));

    std::vector<std::string> seen;
    auto callback = [&](const std::string& tag) {
        return ResourceLoadedCallBack([&seen, tag](const std::shared_ptr<Resource>& r) {
            seen.push_back(tag + ":" + ResourceStateName(r->GetResState()));
        });
    };
    // Only the descriptors are taken from these resources; the manager makes its own Resource
    // objects from them.
    auto ok = ServerResource("mdl_ok")->GetResInfo();
    auto bad = ServerResource("mdl_bad")->GetResInfo();
    ResourceManagerFactory::LoadResource(ok, callback("ok"));
    ResourceManagerFactory::LoadResource(bad, callback("bad"));
    // Both requests are made before any frame, so the second one waits for the helper. The loop
    // stops at two callbacks, and the limit of 40 frames turns a lost callback into a failed
    // comparison instead of a hang.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"ok:Loaded", "bad:Failed"}));
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
    EXPECT_EQ(http->RequestCount(ServerUrl("mdl_ok")), 1u);
    // The missing file uses the first attempt and three repeats, and the file that was found is
    // not requested again.
    EXPECT_EQ(http->RequestCount(ServerUrl("mdl_bad")), 4u);
}

}  // namespace

/*
 * Checks the on-disk download cache: how an address becomes an entry name, what storing and
 * clearing do to the files, and how a bad entry is treated. The key is the last step of the
 * address together with a version, and the entry's file name is built from a digest of that step,
 * so tests can find an entry on disk and alter it. Tests that touch the disk work in a temporary
 * folder of their own. Digests are compared with those of the openssl command, so the cache is not
 * checked against itself.
 */
#include "Stage/net/DownloadCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Stage/core/LogSink.h"
#include "tests/Stage/net/NetTestSupport.h"

using nettest::TempDir;
using stage::DownloadCache;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Collects what a shell command prints. If the pipe cannot be opened the result is empty, so
// callers should check its length before taking parts of it.
std::string RunCommand(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// Host, folders, query and fragment are all dropped, so the same file on two servers shares one
// name. An address ending in a slash has no last step and gives an empty name.
TEST(DownloadCache, NameIsTheLastStepOfTheAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://files.example/tervalo/Android/V5/mdl_a.bundle", "mdl_a.bundle"},
        {"http://10.0.0.7/tervalo/Android/V5/mdl_a.bundle", "mdl_a.bundle"},
        {"http://h/config/versions.bundle?p=1234567", "versions.bundle"},
        {"http://h/a/b.bundle#frag", "b.bundle"},
        {"http://h/dir/", ""},
        {"plain.bundle", "plain.bundle"},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(DownloadCache::NameFromUrl(url), name) << url;
}

TEST(DownloadCache, EntryNamesComeFromTheDigestOfTheName) {
    // Checked against the openssl command.
    const std::string digest = RunCommand("printf '%s' 'mdl_a.bundle' | openssl dgst -sha256 -r | cut -c1-64");
    ASSERT_EQ(digest.size(), 65u);  // 64 hex digits and a line end
    EXPECT_EQ(DownloadCache::EntryFileName("mdl_a.bundle", 5003), digest.substr(0, 64) + "_5003.cache");
    EXPECT_EQ(DownloadCache::EntryFileName("mdl_a.bundle", -1), digest.substr(0, 64) + "_-1.cache");
    // A hostile name stays a plain file name of hex digits.
    const std::string hostile = DownloadCache::EntryFileName("../../etc/passwd\n", 1);
    // Lists the characters an entry name may hold: hex digits, the underscore, the dot and the
    // letters of "cache". A slash, a line end or any other character of the input would be found
    // here.
    EXPECT_EQ(hostile.find_first_not_of("0123456789abcdef_.cahe1"), std::string::npos);
}

TEST(DownloadCache, KeepsOneVersionPerNameAndReadsItBack) {
    TempDir dir;
    DownloadCache cache(dir / "c");
    EXPECT_FALSE(cache.Has("mdl_a.bundle", 1));
    EXPECT_FALSE(cache.Read("mdl_a.bundle", 1));
    ASSERT_TRUE(cache.Store("mdl_a.bundle", 1, Bytes("one")));
    ASSERT_TRUE(cache.Store("tex_b.bundle", 1, Bytes("tex")));
    ASSERT_TRUE(cache.Store("mdl_a.bundle", 2, Bytes("two")));
    // Storing version 2 removed version 1 of the same name, while the entry of the other name
    // stays.
    EXPECT_FALSE(cache.Has("mdl_a.bundle", 1));
    EXPECT_EQ(cache.Read("mdl_a.bundle", 2), Bytes("two"));
    EXPECT_EQ(cache.Read("tex_b.bundle", 1), Bytes("tex"));
    ASSERT_TRUE(cache.Store("empty.bundle", 0, {}));
    // An empty body is a valid entry: the read gives a present but empty value, unlike the missing
    // result of an absent one.
    EXPECT_EQ(cache.Read("empty.bundle", 0), std::vector<std::uint8_t>{});

    // Clear removes the cache's entries and nothing else.
    nettest::WriteFile(dir / "c/keep.txt", "mine");
    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(cache.Has("mdl_a.bundle", 2));
    EXPECT_FALSE(cache.Has("tex_b.bundle", 1));
    EXPECT_TRUE(std::filesystem::exists(dir / "c/keep.txt"));
}

TEST(DownloadCache, ADamagedEntryIsDroppedAndReadsAsMissing) {
    TempDir dir;
    DownloadCache cache(dir.Path());
    const std::string body = "bundle bytes that will be damaged";
    const auto path = dir / DownloadCache::EntryFileName("mdl_a.bundle", 7);
    stage::LogCapture capture;

    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"flipped body byte", [](std::string& f) { f.back() ^= 1; }},
        {"truncated body", [](std::string& f) { f.pop_back(); }},
        {"truncated header", [](std::string& f) { f.resize(10); }},
        {"empty file", [](std::string& f) { f.clear(); }},
        {"bad magic", [](std::string& f) { f[0] = 'X'; }},
        {"huge name length", [](std::string& f) { f[8] = '\xff'; f[9] = '\xff'; f[10] = '\xff'; }},
    };
    for (const Damage& d : damages) {
        // Stored afresh each round, because reading a damaged entry deletes its file.
        ASSERT_TRUE(cache.Store("mdl_a.bundle", 7, Bytes(body)));
        std::string file = nettest::ReadFile(path);
        d.apply(file);
        nettest::WriteFile(path, file);
        EXPECT_FALSE(cache.Read("mdl_a.bundle", 7)) << d.what;
        EXPECT_FALSE(std::filesystem::exists(path)) << d.what;
    }
    // One error for each of the six kinds of damage, so none is dropped silently and none is
    // reported twice.
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), std::size(damages));

    // An entry renamed onto another key is refused too.
    ASSERT_TRUE(cache.Store("mdl_a.bundle", 7, Bytes(body)));
    // The file name now says version 8 while the content was written for version 7, so the read
    // has to compare the key kept inside the entry and not trust the name.
    std::filesystem::rename(path, dir / DownloadCache::EntryFileName("mdl_a.bundle", 8));
    EXPECT_FALSE(cache.Read("mdl_a.bundle", 8));
}

}  // namespace

/*
 * Checks SafePath at three depths: the text of a relative path alone, that text joined to a base,
 * and the joined path with links followed on disk. CheckRelative, JoinUnder and ResolveUnder
 * report alike, with a path and a PathRefusal whose None means accepted. The text rules hold at
 * the later depths too, so a parent step is refused as such even where links are followed. IsUnder
 * stands apart and answers yes or no for two given paths.
 */
#include "Stage/runtime/SafePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/Stage/TempDir.h"

using stage::PathRefusal;
using stage::SafePath;

namespace {

TEST(SafePath, RelativeTexts) {
    struct Case {
        // A std::string because one case holds a zero byte; its explicit length of 3 keeps the "b"
        // that a plain literal would lose.
        std::string text;
        PathRefusal refusal;
        const char* accepted;
    };
    // Accepted texts come back normalised: backslashes become slashes, and empty and "." steps
    // drop out, so "a//./b/" gives "a/b" while "./" has nothing left. Dots inside a name are
    // allowed; a whole ".." step is refused, even in "a/..", which would end at the base itself.
    // "c:x" counts as absolute without a slash after the colon.
    const Case cases[] = {
        {"res/hero/mdl_a.bundle", PathRefusal::None, "res/hero/mdl_a.bundle"},
        {"res\\hero\\mdl_a.bundle", PathRefusal::None, "res/hero/mdl_a.bundle"},
        {"a//./b/", PathRefusal::None, "a/b"},
        {"./a", PathRefusal::None, "a"},
        {"a..b/c...d", PathRefusal::None, "a..b/c...d"},
        {"\xe6\xa8\xa1\xe5\x9e\x8b/x", PathRefusal::None, "\xe6\xa8\xa1\xe5\x9e\x8b/x"},
        {"", PathRefusal::Empty, ""},
        {"./", PathRefusal::Empty, ""},
        {"/etc/passwd", PathRefusal::Absolute, ""},
        {"\\\\server\\share", PathRefusal::Absolute, ""},
        {"C:/windows", PathRefusal::Absolute, ""},
        {"c:x", PathRefusal::Absolute, ""},
        {"file:///etc/passwd", PathRefusal::Absolute, ""},
        {"..", PathRefusal::ParentStep, ""},
        {"a/../../b", PathRefusal::ParentStep, ""},
        {"a\\..\\b", PathRefusal::ParentStep, ""},
        {"a/..", PathRefusal::ParentStep, ""},
        {std::string("a\0b", 3), PathRefusal::ControlCharacter, ""},
        {"a\nb", PathRefusal::ControlCharacter, ""},
        {"a\x1f", PathRefusal::ControlCharacter, ""},
        {"a\x7f", PathRefusal::ControlCharacter, ""},
        {"a\xff/b", PathRefusal::InvalidUtf8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const stage::SafePathResult r = SafePath::CheckRelative(c.text);
        EXPECT_EQ(r.refusal, c.refusal) << stage::PathRefusalName(r.refusal);
        EXPECT_EQ(r.path, c.accepted);
        EXPECT_EQ(static_cast<bool>(r), c.refusal == PathRefusal::None);
    }
    // A colon past the first step is an ordinary file-name character here.
    EXPECT_TRUE(SafePath::CheckRelative("a/b:c"));
}

TEST(SafePath, JoinStaysUnderTheBase) {
    EXPECT_EQ(SafePath::JoinUnder("/data/cache", "res/a.bundle").path, "/data/cache/res/a.bundle");
    // Trailing slashes of the base shrink to one separator, and a bare root gains no second one:
    // "/" with "a" gives "/a".
    EXPECT_EQ(SafePath::JoinUnder("/data/cache///", "a").path, "/data/cache/a");
    EXPECT_EQ(SafePath::JoinUnder("Assets", "res\\a").path, "Assets/res/a");
    EXPECT_EQ(SafePath::JoinUnder("", "a/b").path, "a/b");
    EXPECT_EQ(SafePath::JoinUnder("/", "a").path, "/a");
    EXPECT_EQ(SafePath::JoinUnder("/data/cache", "../cache-old/x").refusal, PathRefusal::ParentStep);
    // Refused although it names a place beneath the base, because an absolute text is judged by
    // its form.
    EXPECT_EQ(SafePath::JoinUnder("/data/cache", "/data/cache/x").refusal, PathRefusal::Absolute);
}

// Links inside the folder may lead anywhere inside it, never out; the base
// itself may be a link.
TEST(SafePath, ResolveFollowsLinksOnTheFileSystem) {
    namespace fs = std::filesystem;
    stagetest::TempDir dir;
    dir.Write("pkg/sub/a.bundle", "a");
    dir.Write("outside/b.bundle", "b");
    const fs::path pkg = dir / "pkg";
    // A relative link target is read from the folder that holds the link, so "in" leads to pkg/sub
    // and "up" to the folder above pkg.
    fs::create_directory_symlink("sub", pkg / "in");
    fs::create_symlink("sub/a.bundle", pkg / "in.bundle");
    fs::create_directory_symlink(dir / "outside", pkg / "out");
    fs::create_symlink("../outside/b.bundle", pkg / "out.bundle");
    fs::create_directory_symlink("..", pkg / "up");
    // Points at itself, so following it reaches no real place; the case below expects this to be
    // refused like a link that leads out.
    fs::create_symlink("loop", pkg / "loop");
    // With this link as the base, the base must be resolved too: "in/a.bundle" ends in pkg/sub,
    // which does not lie under the spelling "pkg-link".
    fs::create_directory_symlink(pkg, dir / "pkg-link");
    struct Case {
        fs::path base;
        std::string relative;
        PathRefusal refusal;
    };
    // A path that does not exist yet is accepted as long as its existing part stays inside.
    // "up/outside/b.bundle" has no parent step in its text, so following the link is what reveals
    // that it leaves.
    const Case cases[] = {
        {pkg, "sub/a.bundle", PathRefusal::None},
        {pkg, "in/a.bundle", PathRefusal::None},
        {pkg, "in.bundle", PathRefusal::None},
        {pkg, "sub/not-there/x", PathRefusal::None},
        {dir / "pkg-link", "in/a.bundle", PathRefusal::None},
        {pkg, "out/b.bundle", PathRefusal::LinkOutsideBase},
        {pkg, "out.bundle", PathRefusal::LinkOutsideBase},
        {pkg, "up/outside/b.bundle", PathRefusal::LinkOutsideBase},
        {dir / "pkg-link", "out/b.bundle", PathRefusal::LinkOutsideBase},
        {pkg, "loop/x", PathRefusal::LinkOutsideBase},
        {pkg, "../outside/b.bundle", PathRefusal::ParentStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base.string() + " " + c.relative);
        const stage::SafePathResult r = SafePath::ResolveUnder(c.base.string(), c.relative);
        EXPECT_EQ(r.refusal, c.refusal) << stage::PathRefusalName(r.refusal);
        if (r) {
            // The result keeps the caller's spelling instead of the link target: "in/a.bundle"
            // comes back as pkg/in/a.bundle, not pkg/sub/a.bundle.
            EXPECT_EQ(r.path, SafePath::JoinUnder(c.base.string(), c.relative).path);
        }
    }
}

TEST(SafePath, UnderComparesWholeComponents) {
    EXPECT_TRUE(SafePath::IsUnder("/data/cache", "/data/cache"));
    // Parent steps are worked out before comparing: this one becomes /data/cache/b, while
    // /data/cache/../x below becomes /data/x and falls outside.
    EXPECT_TRUE(SafePath::IsUnder("/data/cache", "/data/cache/a/../b"));
    EXPECT_TRUE(SafePath::IsUnder("/data/cache/", "/data/cache/x"));
    // The characters of the base are a prefix here, but the component "cache-old" is not "cache".
    EXPECT_FALSE(SafePath::IsUnder("/data/cache", "/data/cache-old/x"));
    EXPECT_FALSE(SafePath::IsUnder("/data/cache", "/data/cache/../x"));
    EXPECT_FALSE(SafePath::IsUnder("/data/cache", "/data"));
    EXPECT_FALSE(SafePath::IsUnder("/data/cache", "data/cache/x"));
    EXPECT_TRUE(SafePath::IsUnder(".", "a/b"));
    EXPECT_FALSE(SafePath::IsUnder(".", "../a"));
}

}  // namespace

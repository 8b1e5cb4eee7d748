/*
 * Exercises saved preferences, the file writes beneath them and the choice of application folders,
 * on real files in temporary directories. The store tests write through one store and read through
 * a second one on the same path, so the values must have passed through the file. The file tests
 * force failures with folders in the way and with a rename that fails once, then check both the
 * target and the temporary file. The folder test changes process-wide environment variables and
 * the shared override, so its steps depend on their order.
 */
#include "../TempDir.h"

#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/prefs/KeyValueStore.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sys/stat.h>

using stagetest::TempDir;

namespace {

TEST(KeyValueStore, TypedValuesSurviveARestart) {
    TempDir dir;
    // Nothing here creates the folder p, so the store's flush has to make it.
    const auto file = dir / "p/prefs.json";
    {
        stage::KeyValueStore s(file);
        s.SetInt("server", 12);
        s.SetFloat("volume", 0.1f);
        // Multi-byte UTF-8 and embedded quotes check the JSON escaping in both directions.
        s.SetString("name", "\xE6\xAD\xA6\xE4\xBE\xA0 \"quoted\"");
        s.SetInt("gone", 1);
        // The key is set and deleted before any flush, so it must be absent when the file is read
        // back.
        s.DeleteKey("gone");
        EXPECT_TRUE(s.IsDirty());
    }  // the destructor flushes
    stage::KeyValueStore s(file);
    EXPECT_EQ(s.GetInt("server"), 12);
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);  // bit for bit
    EXPECT_EQ(s.GetString("name"), "\xE6\xAD\xA6\xE4\xBE\xA0 \"quoted\"");
    EXPECT_FALSE(s.HasKey("gone"));
    // Another type than stored reads as the default.
    EXPECT_EQ(s.GetInt("volume", -1), -1);
    EXPECT_EQ(s.GetString("server", "d"), "d");
    EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
    // Reads that fall back to a default must not count as changes, or a store that was only read
    // would be written again.
    EXPECT_FALSE(s.IsDirty());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits. What remains lets the owner read and write and gives
    // nobody else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // An independent JSON reader sees the same values.
    const std::string cmd = std::string(TERVALO_PYTHON) + " -c \"import json,sys; d=json.load(open(sys.argv[1]));" +
                            " v=d['values']; assert d['format']=='stage.prefs/1' and v['server']=={'int':12} and" +
                            " abs(v['volume']['float']-0.1)<1e-7, v\" " + file.string();
    // A failed assert makes Python exit with a non-zero status, so 0 means every check held. The
    // float gets a tolerance because Python reads a double, and 0.1f widened to double is not
    // exactly 0.1.
    EXPECT_EQ(stagetest::Run(cmd), 0);
}

TEST(KeyValueStore, DamagedFileIsSetAsideAndNonFiniteFloatsRefused) {
    TempDir dir;
    // This is well-formed JSON whose value contradicts its type tag, so the loader has to check
    // types as well as syntax.
    const auto file = dir.Write("prefs.json", "{\"format\": \"stage.prefs/1\", \"values\": {\"a\": {\"int\": \"x\"}}}");
    stage::KeyValueStore s(file);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.damaged"));
    // JSON has no notation for infinity, so the store drops the value when it is set instead of
    // failing at the save.
    s.SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(s.HasKey("f"));
    s.SetInt("b", 2);
    EXPECT_TRUE(s.Flush());
    // A second store reads the original path, which shows that setting the damaged file aside
    // leaves the first store able to save there.
    EXPECT_EQ(stage::KeyValueStore(file).GetInt("b"), 2);
    dir.Write("junk.json", "\x01\x02not json");
    EXPECT_FALSE(stage::KeyValueStore(dir / "junk.json").HasKey("b"));
}

// Found by fuzzing: a float beyond single precision was kept as infinity, the
// next save wrote it as null, and the load after that set every preference
// aside as damaged.
TEST(KeyValueStore, FloatsBeyondSinglePrecisionAreRefusedOnLoad) {
    TempDir dir;
    const auto file = dir.Write("prefs.json", R"({"format":"stage.prefs/1","values":{"a":{"float":1e39},"b":{"int":2}}})");
    {
        stage::KeyValueStore s(file);
        EXPECT_FALSE(s.HasKey("a"));
        // The entry b is valid by itself, but one bad value makes the load refuse the whole file.
        EXPECT_FALSE(s.HasKey("b"));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.damaged"));

    // The largest float itself is kept and survives a save.
    const auto edge = dir.Write("edge.json", R"({"format":"stage.prefs/1","values":{"m":{"float":-3.4028234663852886e38}}})");
    {
        stage::KeyValueStore s(edge);
        EXPECT_EQ(s.GetFloat("m"), -std::numeric_limits<float>::max());
        // The new key gives the flush something to write, so the edge value passes through the
        // writer as well as the reader.
        s.SetString("k", "v");
        EXPECT_TRUE(s.Flush());
    }
    stage::KeyValueStore again(edge);
    EXPECT_EQ(again.GetFloat("m"), -std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("k"), "v");
    EXPECT_FALSE(std::filesystem::exists(dir / "edge.json.damaged"));
}

TEST(AtomicFile, ReplacesWholeOrNotAtAll) {
    TempDir dir;
    const auto f = dir / "a/b/file.bin";
    ASSERT_TRUE(stage::AtomicFile::Write(f, std::string_view("first")));
    // The first write had to create a/b; this one has to replace an existing file.
    ASSERT_TRUE(stage::AtomicFile::Write(f, std::string_view("second")));
    EXPECT_EQ(stagetest::ReadFile(f), "second");
    // A target folder that cannot be written leaves the file as it was.
    std::filesystem::create_directories(dir / "ro");
    EXPECT_FALSE(stage::AtomicFile::Write(dir / "ro", std::string_view("x")));  // a folder is in the way
    for (const auto& e : std::filesystem::directory_iterator(dir / "a/b")) {
        EXPECT_EQ(e.path().filename(), "file.bin");  // no temporary left behind
    }
    EXPECT_FALSE(stage::AtomicFile::Read(dir / "missing").has_value());
    // The file holds the 6 bytes of "second", so a limit of 3 gives no result rather than the
    // first 3 bytes.
    EXPECT_FALSE(stage::AtomicFile::Read(f, 3).has_value());
}

// The next rename fails as across file systems.
class CrossDeviceOps : public stage::FileOps {
public:
    bool crossDevice = true;
    // The failure is used up by the first call: the flag is cleared and later renames reach the
    // real one. A caller that falls back to copying can therefore still finish with a rename of
    // its own.
    bool Rename(const std::filesystem::path& a, const std::filesystem::path& b, int* error) override {
        if (!crossDevice) return FileOps::Rename(a, b, error);
        crossDevice = false;
        if (error != nullptr) *error = EXDEV;
        return false;
    }
};

TEST(AtomicFile, AFixedTemporaryFileIsReusedAndTheFailedStepNamed) {
    TempDir dir;
    const auto f = dir / "save/file.bin";
    stage::AtomicWriteOptions options;
    options.tempPath = dir / "save/temp.bin";
    std::filesystem::create_directories(dir / "save");
    { std::ofstream(options.tempPath) << "a much longer leftover of a killed writer"; }
    const std::string bytes = "new";
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(stage::AtomicFile::WriteStep(f, view, options), stage::AtomicStep::None);
    EXPECT_EQ(stagetest::ReadFile(f), "new");  // truncated, not overlaid
    EXPECT_FALSE(std::filesystem::exists(options.tempPath));

    CrossDeviceOps ops;
    options.ops = &ops;
    // Unlike Move, a write does not fall back to copying when the rename fails. It names the step,
    // keeps the old content and removes its temporary file.
    EXPECT_EQ(stage::AtomicFile::WriteStep(f, std::span<const std::uint8_t>(), options), stage::AtomicStep::Rename);
    EXPECT_EQ(stagetest::ReadFile(f), "new");
    EXPECT_FALSE(std::filesystem::exists(options.tempPath));
    options.tempPath = dir / "missing-folder-is-a-file/x";
    { std::ofstream(dir / "missing-folder-is-a-file") << "x"; }
    // The temporary's parent is an ordinary file, so the temporary cannot be created. The rename
    // failure in ops is already spent and cannot be the cause here.
    EXPECT_EQ(stage::AtomicFile::WriteStep(f, view, options), stage::AtomicStep::Create);
}

TEST(AtomicFile, MoveCopiesAcrossFileSystems) {
    TempDir dir;
    { std::ofstream(dir / "from") << "payload"; }
    CrossDeviceOps ops;
    // The first rename fails with EXDEV, so the payload must be copied and the source removed
    // afterwards.
    ASSERT_TRUE(stage::AtomicFile::Move(dir / "from", dir / "to/there", ops));
    EXPECT_EQ(stagetest::ReadFile(dir / "to/there"), "payload");
    EXPECT_FALSE(std::filesystem::exists(dir / "from"));
    EXPECT_FALSE(stage::AtomicFile::Move(dir / "from", dir / "again", ops));  // nothing to move
}

TEST(AppFolders, XdgDefaultsAndOverrides) {
    stage::AppFolders::ResetToDefaults();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because a later setenv may invalidate the memory that getenv returned.
    const std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(stage::AppFolders::PersistentDataPath(), std::filesystem::path("/srv/xdg/Tervalo"));
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // ignored: not absolute
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(stage::AppFolders::PersistentDataPath(), std::filesystem::path("/home/player/.local/share/Tervalo"));
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(stage::AppFolders::TemporaryCachePath(), std::filesystem::path("/home/player/.cache/Tervalo"));
    stage::AppFolders::SetPersistentDataPath("/tmp/override");
    // An override is used as it stands, without the application's name appended.
    EXPECT_EQ(stage::AppFolders::PersistentDataPath(), std::filesystem::path("/tmp/override"));
    stage::AppFolders::ResetToDefaults();
    // A variable that was unset is unset again, since an empty value would be a different state.
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace

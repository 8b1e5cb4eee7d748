/*
 * Runs RWCharData through whole write and read cycles on real files in a temporary folder and
 * checks the result codes, the bytes on disk and the files left over. FaultOps stands between it
 * and the file system and can break or interrupt one chosen operation; queued draws fix the
 * scramble value, so the bytes of a save are predictable. A Python script builds and checks files
 * as well, so the format is not judged only by the code that writes it. To arm a fault, kind, at
 * and seen are set before the write. The server-data flag outlives a read, so tests that can raise
 * it clear it themselves.
 */
#include "Tervalo/PlayerData/RWCharData.h"

#include "Stage/core/LogSink.h"
#include "Stage/device/CredentialVault.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Stage/input/AppInfo.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Defines/CommonDefine.h"

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Fails or stops (throws) the n-th file operation of the given kind, or the
// n-th operation of any kind when kind is empty.
class FaultOps : public stage::FileOps {
public:
    std::string kind;
    // Counted from 0, so 0 is the first matching operation. The counter never reaches -1, which
    // therefore means no fault.
    int at = -1;
    // Chooses between the two ways to break: a failure the caller can handle, or an exception that
    // leaves the write at that point.
    bool stop = false;
    // Counts matching operations only and is not reset by itself. Set it back to 0 whenever a new
    // fault is armed.
    int seen = 0;
    std::function<void()> onWrite;  // runs at the next write, once
    // Descriptors that have been opened but not closed. An exception can skip the Close, and
    // CloseLeft picks them up here.
    std::set<int> open;

    int Open(const fs::path& p, int flags, unsigned mode) override {
        if (Hit("open")) return -1;
        const int fd = FileOps::Open(p, flags, mode);
        open.insert(fd);
        return fd;
    }
    bool Write(int fd, const std::uint8_t* d, std::size_t n) override {
        // The callback starts a second save, which could come back to this function. It is moved
        // out and the member emptied first, so it cannot run again and is not destroyed while
        // running.
        if (onWrite) {  // once
            const auto once = std::move(onWrite);
            onWrite = nullptr;
            once();
        }
        return !Hit("write") && FileOps::Write(fd, d, n);
    }
    bool Sync(int fd) override { return !Hit("sync") && FileOps::Sync(fd); }
    // On a failed close the descriptor stays in the set and is really still open, so CloseLeft can
    // close it.
    bool Close(int fd) override {
        if (Hit("close")) return false;
        open.erase(fd);
        return FileOps::Close(fd);
    }
    std::optional<std::vector<std::uint8_t>> Read(const fs::path& p, std::uint64_t max) override {
        // A fault here does not lose the file: it is read properly and then one bit in the middle
        // is flipped. The caller gets bytes of the right length that are not what was written.
        auto bytes = FileOps::Read(p, max);
        if (Hit("read") && bytes && !bytes->empty()) (*bytes)[bytes->size() / 2] ^= 1;
        return bytes;
    }
    bool Rename(const fs::path& a, const fs::path& b, int* error) override {
        // Returns without setting the error value, so the caller sees a failure with no reason
        // given.
        if (Hit("rename")) return false;
        return FileOps::Rename(a, b, error);
    }
    void SyncFolder(const fs::path& f) override {
        // There is no result to report, so a fault other than a stop just leaves the folder
        // unsynced.
        if (!Hit("folder")) FileOps::SyncFolder(f);
    }
    // Calls the system's close directly, so cleaning up is neither counted nor hit by a fault.
    void CloseLeft() {
        for (int fd : open) ::close(fd);
        open.clear();
    }

private:
    // Filters by kind first, then counts. With kind "write" and at = 1, opens are passed over, the
    // first write goes through, the second is hit and the third goes through again. With an empty
    // kind all operations share one count.
    bool Hit(const char* what) {
        if (!kind.empty() && kind != what) return false;
        if (seen++ != at) return false;
        if (stop) throw std::runtime_error(what);
        return true;
    }
};

// Sets up a writer on a temporary folder with breakable file operations and a chance source whose
// draws can be queued.
class RWCharDataTest : public CharInfoTest {
protected:
    void SetUp() override {
        CharInfoTest::SetUp();
        // The game folder lies one level down, so the old folder beside it also ends up inside the
        // temporary directory.
        persist = (dir / "a.b/game").string();
        fs::create_directories(persist);
        rw = std::make_unique<RWCharData>(persist, ops, chance);
    }
    void TearDown() override {
        // Has to come before the base class cleans up, since a stopped write may have left files
        // open.
        ops.CloseLeft();
        stage::AppInfo::ResetInstance();
        CharInfoTest::TearDown();
    }
    std::string Save() const { return rw->SavePath(); }
    std::string SaveDir() const { return persist + "/save"; }
    // Writes with a known scramble value by queueing it as the next draw. The false marks an
    // ordinary save, as opposed to one with the server's data.
    std::int32_t WriteWith(CharInfo& info, int key) {
        chance.QueueDraws({key});
        return rw->WriteCharData(info, false);
    }
    static CharInfo& Named(CharInfo& info, const std::string& account) {
        info.m_baseinfo->m_strAccountName = account;
        info.m_baseinfo->m_nID = 77;
        return info;
    }
    std::vector<std::string> Files() const { return stage::FileOps::Real().List(SaveDir()); }
    // Runs save_file.py and splits its output at white space, so each printed field is one
    // element. Callers use at() or check the size, because a script that fails yields fewer
    // fields.
    static std::vector<std::string> Python(const std::string& args) {
        std::istringstream in(
            externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("save_file.py") + " " + args)
                .out);
        std::vector<std::string> out;
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    }

    stagetest::TempDir dir;
    std::string persist;
    FaultOps ops;
    stage::ChanceSource chance{7};
    // Declared after the file operations and the chance source it was built with, so it is
    // destroyed before them.
    std::unique_ptr<RWCharData> rw;
};

TEST_F(RWCharDataTest, AFreshSaveHasTheLayoutPythonReads) {
    CharInfo info;
    ASSERT_EQ(WriteWith(info, 200), 0);
    const auto bytes = externaltool::ReadBytes(Save());
    ASSERT_EQ(bytes.size(), 386u);
    // The scramble value is found at byte 40, and the four bytes after it hold the same number in
    // this save.
    for (std::size_t i = 40; i <= 44; ++i) EXPECT_EQ(bytes[i], 200) << i;
    const auto fields = Python("check " + Save());
    ASSERT_EQ(fields.size(), 4u);
    // The script prints the version, the scramble value, whether the digest fits and the body in
    // plain form. The last one must equal what the record writes by itself.
    EXPECT_EQ(fields[0], "2");
    EXPECT_EQ(fields[1], "200");
    EXPECT_EQ(fields[2], "1");
    EXPECT_EQ(externaltool::FromHex(fields[3]), Written(info));
    EXPECT_EQ(Files(), std::vector<std::string>{"charinfo.bytes"});  // no temporary file left
}

TEST_F(RWCharDataTest, EveryScrambleValueReadsBackToAnEqualRecord) {
    CharInfo info;
    Named(info, "hero");
    const auto expected = Written(info);
    // Goes through all 125 values from 130 to 254. The records are compared through their written
    // form, so each stored field takes part.
    for (int key = 130; key <= 254; ++key) {
        ASSERT_EQ(WriteWith(info, key), 0);
        ASSERT_EQ(externaltool::ReadBytes(Save())[40], key);
        CharInfo back;
        ASSERT_TRUE(rw->ReadCharData(back));
        ASSERT_EQ(Written(back), expected) << key;
    }
    // A version 2 digest that did not fit would have set this flag, so it also vouches for all the
    // reads above.
    EXPECT_FALSE(LoginNet::m_bUseServerData);
}

TEST_F(RWCharDataTest, ReadsPythonBuiltFilesOfEveryVersion) {
    CharInfo source;
    Named(source, "old");
    const auto body = Written(source);
    const std::string hex = externaltool::Hex(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    // The file's version and whether its digest is wrong, then what must follow: the read's
    // result, whether the account name arrives, whether the server-data flag is set, and whether
    // the file is moved to the error name.
    struct Case {
        int version;
        bool bad;
        bool result;
        bool loads;
        bool serverData;
        bool setAside;
    };
    // The same wrong digest is treated differently by version. Version 1 is refused and set aside;
    // version 2 is still loaded, but logs the md5 error and turns to the server's data.
    for (const Case c : {Case{0, false, true, true, false, false}, Case{1, false, true, true, false, false},
                         Case{1, true, false, false, false, true}, Case{2, false, true, true, false, false},
                         Case{2, true, true, true, true, false}}) {
        // The flag makes blocks decline their bodies, so one left over from an earlier case would
        // keep this case from loading.
        LoginNet::m_bUseServerData = false;
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
        const auto file = Python("build " + std::to_string(c.version) + " " + hex + " 171" + (c.bad ? " bad" : ""));
        externaltool::WriteFile(Save(), externaltool::FromHex(file.at(0)));
        stage::LogCapture log;
        CharInfo back;
        EXPECT_EQ(rw->ReadCharData(back), c.result) << c.version << c.bad;
        EXPECT_EQ(back.m_baseinfo->m_strAccountName == "old", c.loads) << c.version << c.bad;
        EXPECT_EQ(LoginNet::m_bUseServerData, c.serverData) << c.version << c.bad;
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "RWCharData md5 err"), c.serverData);
        EXPECT_EQ(fs::exists(SaveDir() + "/charinfo_error.bytes"), c.setAside) << c.version << c.bad;
        EXPECT_EQ(rw->MainVersion(), c.version);
    }
}

TEST_F(RWCharDataTest, ShortOrUnknownFilesReadAsFailureAndAreKeptAside) {
    CharInfo good;
    Named(good, "x");
    ASSERT_EQ(WriteWith(good, 150), 0);
    const auto v2 = externaltool::ReadBytes(Save());
    // Version 1, a digest count of 32, then filler. The header takes 4 + 4 + 32 = 40 bytes, and
    // resizing to 39 leaves it one byte short.
    auto v1 = std::vector<std::uint8_t>{1, 0, 0, 0, 32, 0, 0, 0};
    v1.resize(39, '0');
    const std::vector<std::vector<std::uint8_t>> cases = {
        {1, 2, 3},                                   // shorter than the version
        std::vector<std::uint8_t>(v2.begin(), v2.begin() + 40),  // v2 without its body start
        v1,                                          // v1 one byte short of its header
        {3, 0, 0, 0, 0, 0, 0, 0},
        {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0},
        {1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f},        // a digest count past the end
    };
    // The folder is not emptied between the cases, so the names run on: charinfo_error.bytes for
    // the first, then charinfo_error1.bytes up to charinfo_error5.bytes.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        externaltool::WriteFile(Save(), cases[i]);
        stage::LogCapture log;
        CharInfo back;
        EXPECT_FALSE(rw->ReadCharData(back)) << i;
        EXPECT_TRUE(back.m_baseinfo->m_strAccountName.empty());
        // Each is kept, byte for byte, under the next free name.
        const std::string aside = SaveDir() + "/charinfo_error" + (i == 0 ? "" : std::to_string(i)) + ".bytes";
        EXPECT_EQ(externaltool::ReadBytes(aside), cases[i]) << i;
        EXPECT_FALSE(fs::exists(Save())) << i;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "kept aside as " + aside)) << i;
    }
}

TEST_F(RWCharDataTest, ASaveThatDoesNotReadWholeIsKeptAsideBeforeTheNextSave) {
    CharInfo source;
    Named(source, "old");
    auto body = Written(source);
    body.resize(body.size() - 6);  // the closing block cut off, the digest made over what is left
    const std::string hex = externaltool::Hex(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    // A fixed seed gives the same noise on each run.
    std::mt19937 random(3);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> zeroNoise = noise;
    std::fill_n(zeroNoise.begin(), 4, 0);  // read as version 0, whose data file does not read
    // The digest is made over the shortened body and so it fits. Only reading the blocks can
    // reveal that the end is missing.
    const auto built = [&](int version) {
        return externaltool::FromHex(Python("build " + std::to_string(version) + " " + hex + " 171").at(0));
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> stored;
        bool serverData;
    };
    for (const Case& c : {Case{"version 1", built(1), false}, Case{"version 2", built(2), true},
                          Case{"noise", noise, false}, Case{"noise at version 0", zeroNoise, false}}) {
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
        externaltool::WriteFile(Save(), c.stored);
        LoginNet::m_bUseServerData = false;
        CharInfo back;
        // The result is not looked at. What matters is that after the next save the unreadable
        // bytes still exist under the error name, as the save would otherwise have overwritten the
        // only copy.
        rw->ReadCharData(back);
        EXPECT_EQ(LoginNet::m_bUseServerData, c.serverData) << c.what;
        CharInfo next;
        ASSERT_EQ(WriteWith(Named(next, "new"), 150), 0);
        EXPECT_EQ(externaltool::ReadBytes(SaveDir() + "/charinfo_error.bytes"), c.stored) << c.what;
    }
    LoginNet::m_bUseServerData = false;
}

// Success here means that there was nothing to refuse: no file at all, and then files of length 0
// in both folders. An empty old file must not count as old data either.
TEST_F(RWCharDataTest, NoSaveOrAnEmptyOneInBothFoldersReadsAsNothing) {
    CharInfo back;
    EXPECT_TRUE(rw->ReadCharData(back));
    externaltool::WriteFile(Save(), std::string_view());
    const std::string old = RWCharData::OldFolder(persist) + "/save/charinfo.bytes";
    fs::create_directories(fs::path(old).parent_path());
    externaltool::WriteFile(old, std::string_view());
    EXPECT_TRUE(rw->ReadCharData(back));
    EXPECT_FALSE(rw->ReadOldData());
}

TEST_F(RWCharDataTest, EachFailedStepGivesItsCodeAndKeepsTheOldSave) {
    CharInfo info;
    Named(info, "first");
    ASSERT_EQ(WriteWith(info, 140), 0);
    const auto before = externaltool::ReadBytes(Save());
    // Changes the record, so that any byte of the failed save reaching the real file would differ
    // from the copy taken before.
    Named(info, "second");
    struct Case {
        const char* kind;
        std::int32_t code;
        const char* line;
    };
    // The codes follow the order of the work: open the temporary file, write and sync it, read it
    // back, rename it over the save. The flipped bit in the read is noticed as code 3, so the
    // rename is not reached. The old save must be untouched after each failure and the temporary
    // file gone.
    for (const Case c : {Case{"open", 1, "tempfile.bytes save error!"}, Case{"write", 2, "Write file fail"},
                         Case{"sync", 2, "Write file fail"}, Case{"read", 3, ""},
                         Case{"rename", 4, "save err, copy fail"}}) {
        ops.kind = c.kind;
        ops.at = 0;
        ops.seen = 0;
        stage::LogCapture log;
        EXPECT_EQ(WriteWith(info, 141), c.code) << c.kind;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.line)) << c.kind;
        EXPECT_EQ(externaltool::ReadBytes(Save()), before) << c.kind;
        EXPECT_EQ(Files(), std::vector<std::string>{"charinfo.bytes"}) << c.kind;
    }
}

TEST_F(RWCharDataTest, BusyOrStoppedSavingGivesFiveAndTouchesNothing) {
    CharInfo info;
    ASSERT_EQ(WriteWith(info, 140), 0);
    const auto before = externaltool::ReadBytes(Save());
    std::int32_t inner = -1;
    // Starts a save from inside a running one. Even the server's data is turned away with 5 then,
    // while the outer save finishes normally.
    ops.onWrite = [&] { inner = rw->WriteCharData(info, true); };
    EXPECT_EQ(WriteWith(info, 150), 0);
    EXPECT_EQ(inner, 5);

    // The same record with the same scramble value gives the same bytes as before, which the
    // comparison with the parked file relies on.
    ASSERT_EQ(WriteWith(info, 140), 0);
    stage::LogCapture log;
    rw->DeleteReal();  // moves the save aside and stops saving
    // The player's own deletion is no error.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info,
                             "RWCharData: the deleted role's save is kept aside as " + SaveDir() + "/charinfo_del.bytes"));
    const auto files = Files();
    EXPECT_EQ(rw->WriteCharData(info, false), 5);
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(externaltool::ReadBytes(SaveDir() + "/charinfo_del.bytes"), before);
    EXPECT_EQ(rw->WriteCharData(info, true), 0);  // the server's data still goes through
}

// Interrupts a save at its first operation, then its second and so on, and each time expects a
// save that reads whole, with the old or the new name.
TEST_F(RWCharDataTest, AStopAtAnyStepLeavesTheOldOrTheNewSaveWhole) {
    CharInfo oldInfo;
    Named(oldInfo, "old");
    CharInfo newInfo;
    Named(newInfo, "new");
    for (int step = 0;; ++step) {
        // With no kind set, operations of all kinds are counted together. The fault is switched
        // off for the old save and armed just before the new one.
        ops.kind.clear();
        ops.at = -1;
        // Comes right after an interrupted save from the second round on. It must give 0 and not
        // 5, so an exception may not leave the writer marked as busy.
        ASSERT_EQ(WriteWith(oldInfo, 160), 0);
        ops.at = step;
        ops.seen = 0;
        ops.stop = true;
        bool stopped = false;
        try {
            WriteWith(newInfo, 170);
        } catch (const std::runtime_error&) {
            stopped = true;
        }
        ops.stop = false;
        ops.at = -1;
        // The exception went past the code that closes the file, so the descriptor is closed here;
        // otherwise they would pile up over the rounds.
        ops.CloseLeft();
        const auto fields = Python("check " + Save());
        ASSERT_EQ(fields.at(2), "1") << step;
        CharInfo back;
        ASSERT_TRUE(rw->ReadCharData(back)) << step;
        const auto& name = back.m_baseinfo->m_strAccountName;
        EXPECT_TRUE(name == "old" || name == "new") << step;
        EXPECT_LE(Files().size(), 2u);
        // A write that ran through means step lies behind its last operation. The loop finds the
        // number of steps by itself and keeps up when the writer gains one.
        if (!stopped) break;
    }
}

// Ends a real process at an arbitrary moment, which the thrown stops cannot imitate: no destructor
// and no cleanup runs in the child.
TEST_F(RWCharDataTest, AWriterKilledAtRandomMomentsLeavesAWholeSave) {
    CharInfo info;
    Named(info, "start");
    ASSERT_EQ(WriteWith(info, 160), 0);
    std::mt19937 moments(46);
    // Waits up to 4 milliseconds, so a kill can come before the first save of the child or
    // somewhere in a later one.
    std::uniform_int_distribution<int> micros(0, 4000);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child has its own writer, real file operations and a seed that differs in each
            // round, so no fault or queued draw from the fixture reaches it.
            stage::ChanceSource own(static_cast<std::uint32_t>(kill));
            RWCharData writer(persist, stage::FileOps::Real(), own);
            // Has no end of its own, so the child never returns into the test framework. Only the
            // signal stops it.
            for (int n = 0;; ++n) writer.WriteCharData(Named(info, "w" + std::to_string(n)), false);
        }
        ::usleep(static_cast<useconds_t>(micros(moments)));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone before the file is read, which also clears its
        // process entry.
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto bytes = externaltool::ReadBytes(Save());
        const auto image = RWCharData::Decode(bytes);
        ASSERT_TRUE(image && image->version == 2 && image->digestOk) << kill;
        // The save and at most one temporary file: leftovers of 200 kills must not add up.
        EXPECT_LE(Files().size(), 2u) << kill;
    }
    CharInfo back;
    EXPECT_TRUE(rw->ReadCharData(back));
    EXPECT_FALSE(LoginNet::m_bUseServerData);
}

TEST_F(RWCharDataTest, BadSavesGoToTheFirstFreeName) {
    CharInfo info;
    fs::create_directories(SaveDir());
    // Takes the first two names, so the next free one is charinfo_error2.bytes. The files already
    // there must not be overwritten.
    externaltool::WriteFile(SaveDir() + "/charinfo_error.bytes", std::string_view("e"));
    externaltool::WriteFile(SaveDir() + "/charinfo_error1.bytes", std::string_view("e1"));
    ASSERT_EQ(WriteWith(info, 140), 0);
    const auto save = externaltool::ReadBytes(Save());
    rw->DeleteCharData();
    EXPECT_EQ(externaltool::ReadBytes(SaveDir() + "/charinfo_error2.bytes"), save);
    EXPECT_FALSE(fs::exists(Save()));
    // An ordinary save goes through again after DeleteCharData, unlike after DeleteReal, which
    // stops saving.
    ASSERT_EQ(WriteWith(info, 140), 0);
    rw->DeleteAccount();
    ASSERT_EQ(rw->WriteCharData(info, true), 0);
    rw->DeleteAccount();
    EXPECT_TRUE(fs::exists(SaveDir() + "/charinfo_del.bytes"));
    EXPECT_TRUE(fs::exists(SaveDir() + "/charinfo_del1.bytes"));

    ASSERT_EQ(rw->WriteCharData(info, true), 0);
    // If the save cannot be moved aside it stays where it is, and an error is logged.
    ops.kind = "rename";
    ops.at = 0;
    ops.seen = 0;
    stage::LogCapture log;
    rw->DeleteCharData();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "ErrorData, copy fail"));
    EXPECT_TRUE(fs::exists(Save()));
}

TEST_F(RWCharDataTest, TheOldFolderIsReadAndTakenOverByTheNextWrite) {
    // The last part of the path is swapped for the old folder's name. Where there is no parent
    // folder to work with, as in "game" or "/game", the path comes back unchanged.
    EXPECT_EQ(RWCharData::OldFolder("/data/x/game"), "/data/x/Verdanholt");
    EXPECT_EQ(RWCharData::OldFolder("game"), "game");
    EXPECT_EQ(RWCharData::OldFolder("/game"), "/game");
    const std::string old = RWCharData::OldFolder(persist);
    CharInfo source;
    Named(source, "from-old");
    // A second writer based in the old folder makes a genuine save there, while the current folder
    // has none. The read below must then fall back to the old one.
    RWCharData other(old, ops, chance);
    chance.QueueDraws({180});
    ASSERT_EQ(other.WriteCharData(source, false), 0);
    const auto oldBytes = externaltool::ReadBytes(old + "/save/charinfo.bytes");

    CharInfo back;
    ASSERT_TRUE(rw->ReadCharData(back));
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "from-old");
    // Tells that the record came from the old folder. It holds until the next successful write,
    // which renames the old file with its bytes intact; from then on the current folder counts.
    EXPECT_TRUE(rw->ReadOldData());
    ASSERT_EQ(WriteWith(back, 190), 0);
    EXPECT_FALSE(fs::exists(old + "/save/charinfo.bytes"));
    EXPECT_EQ(externaltool::ReadBytes(old + "/save/charinfo_old.bytes"), oldBytes);
    EXPECT_FALSE(rw->ReadOldData());
}

TEST_F(RWCharDataTest, ABadVersionOneSaveInTheOldFolderIsSetAsideThere) {
    const std::string old = RWCharData::OldFolder(persist);
    fs::create_directories(old + "/save");
    // A complete version 1 header with 32 digest characters and 20 bytes of body, all filled with
    // the character 0, so the digest does not fit the body.
    std::vector<std::uint8_t> v1 = {1, 0, 0, 0, 32, 0, 0, 0};
    v1.resize(60, '0');
    externaltool::WriteFile(old + "/save/charinfo.bytes", v1);
    CharInfo back;
    EXPECT_FALSE(rw->ReadCharData(back));
    // The file is set aside in the folder it was found in, not in the current one.
    EXPECT_TRUE(fs::exists(old + "/save/charinfo_error.bytes"));
    EXPECT_FALSE(fs::exists(old + "/save/charinfo.bytes"));
    EXPECT_TRUE(rw->ReadCharData(back));  // the next start finds nothing to refuse
}

TEST_F(RWCharDataTest, ChangeAccountWritesAFreshSaveWithoutThePassword) {
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    app.SetEditor(true);
    stage::DeviceFacts device;
    device.uniqueId = "device-7";
    app.SetDevice(device);
    CommonDefine::m_strIDFA = "idfa-1";
    GlobleConfig_IP::m_strProjectName = "proj";
    chance.QueueDraws({200});
    EXPECT_EQ(rw->ChangeAccount(4711, "acc", "secret-pass"), 0);
    // After the switch this writer refuses ordinary saves, so the data still in memory cannot
    // overwrite the new account's file.
    EXPECT_FALSE(rw->CanSave());
    // Looks in the descrambled body first. In the raw file a stored password would be scrambled,
    // so the second check alone could miss it.
    EXPECT_FALSE(Contains(externaltool::FromHex(Python("check " + Save()).at(3)), "secret-pass"));
    EXPECT_FALSE(Contains(externaltool::ReadBytes(Save()), "secret-pass"));
    // The password goes to the credential store under the account name and has to be fetched from
    // there.
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kPasswordKind, "acc").value_or(""), "secret-pass");
    CharInfo back;
    ASSERT_TRUE(rw->ReadCharData(back));
    const BaseDataInfo& base = *back.m_baseinfo;
    EXPECT_FALSE(base.m_bFirstGame);
    EXPECT_EQ(base.GetOnlyID(), 4711);
    EXPECT_EQ(base.m_strAccountName, "acc");
    EXPECT_EQ(base.m_strIDFA, "idfa-1");
    EXPECT_EQ(base.m_strProjectName, "proj");
    // The base block's format has no place for the device id: set on the
    // record, not stored.
    EXPECT_TRUE(base.m_strDeviceID.empty());
    EXPECT_EQ(back.m_otherinfo->m_dicGuide.Count(), 0);
    // These are static values shared with the other tests, so they are emptied again.
    CommonDefine::m_strIDFA.clear();
    GlobleConfig_IP::m_strProjectName.clear();
}

TEST_F(RWCharDataTest, TheSaveAndItsParkedCopyAreOwnerOnlyAndAnOpenSaveIsTightened) {
    const auto mode = [](const std::string& file) {
        return static_cast<unsigned>(fs::status(file).permissions() & fs::perms::mask);
    };
    CharInfo info;
    ASSERT_EQ(WriteWith(info, 150), 0);
    EXPECT_EQ(mode(Save()), 0600u);
    // A save an older build left readable by others, and its reused
    // temporary file too, are tightened by the next save.
    fs::permissions(Save(), fs::perms(0644));
    // A file that already exists keeps its permissions when it is opened, as the mode given to
    // open counts only on creation. A leftover temporary file would pass its 0644 on to the save
    // through the rename.
    externaltool::WriteFile(rw->TempPath(), std::string_view("left"));
    fs::permissions(rw->TempPath(), fs::perms(0644));
    ASSERT_EQ(WriteWith(info, 151), 0);
    EXPECT_EQ(mode(Save()), 0600u);
    ASSERT_TRUE(rw->ChangOldDataName("a", 5, 1));
    for (const std::string& name : Files()) EXPECT_EQ(mode(SaveDir() + "/" + name), 0600u) << name;
}

TEST_F(RWCharDataTest, PerAccountCopiesRestoreOnlyTheirOwnAccount) {
    CharInfo info;
    // The times for "a" are parked as 100, 300, 200, so the last one parked is not the latest. The
    // copy with 200 remains: a new copy replaces the previous one whatever its time.
    for (const auto& [account, time] : std::vector<std::pair<std::string, std::int64_t>>{
             {"a_1", 900}, {"a", 100}, {"a", 300}, {"a", 200}}) {
        ASSERT_EQ(WriteWith(Named(info, account), 150), 0);
        const auto slot = externaltool::ReadBytes(Save());
        ASSERT_TRUE(rw->ChangOldDataName(account, time, 1));
        EXPECT_EQ(externaltool::ReadBytes(Save()), slot) << "parking copies: the slot keeps its save";
    }
    // One copy per account and server, the last parked; "a_1"'s copy only
    // looks like one of "a".
    const auto files = Files();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()),
              (std::set<std::string>{"charinfo.bytes", "charinfo_old_a_1_200.bytes", "charinfo_old_a_1_1_900.bytes"}));
    fs::remove(Save());
    EXPECT_TRUE(rw->ChangOldDataName("none", 1, 1));  // no save: nothing to copy
    // Matches the beginning of the names that belong to "a" on server 1, but "x5" is no time, so
    // it must not be chosen.
    externaltool::WriteFile(SaveDir() + "/charinfo_old_a_1_x5.bytes", std::string_view("junk"));
    ASSERT_TRUE(rw->FindNewDataName("a", 1));
    CharInfo back;
    ASSERT_TRUE(rw->ReadCharData(back));
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "a");
    // Restoring moves the copy into the slot and does not leave it behind.
    EXPECT_FALSE(fs::exists(SaveDir() + "/charinfo_old_a_1_200.bytes"));
    EXPECT_FALSE(rw->FindNewDataName("a", 2));
    EXPECT_FALSE(rw->FindNewDataName("b", 1));
    // The copy of "a_1" begins like one of "a" on server 1, with "1_900" where the time would be.
    // It must still be there after the search for "a".
    ASSERT_TRUE(rw->FindNewDataName("a_1", 1));
    ASSERT_TRUE(rw->ReadCharData(back));
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "a_1");
}

TEST_F(RWCharDataTest, CheckFileCountDeletesTheOldestCopiesDownToTheMaximum) {
    fs::create_directories(SaveDir());
    // 37 and 101 have no common factor, so the times 1000 to 1100 each occur once but in mixed
    // order: 1000, 1037, 1074, 1010 and so on. Deleting by order of creation would pick the wrong
    // files.
    for (int i = 0; i < 101; ++i)
        externaltool::WriteFile(SaveDir() + "/charinfo_old_u_1_" + std::to_string(1000 + (i * 37) % 101) + ".bytes",
                                std::string_view("c"));
    externaltool::WriteFile(SaveDir() + "/charinfo_old_u_1_undated.bytes", std::string_view("c"));
    // There are 101 dated files and one undated, exactly the maximum, so nothing is deleted.
    rw->CheckFileCount(102);
    EXPECT_EQ(Files().size(), 102u);
    rw->CheckFileCount(90);
    EXPECT_EQ(Files().size(), 90u);
    // Going from 102 to 90 takes 12 files, the times 1000 to 1011. So 1011 is the last to go and
    // 1012 the first to stay.
    EXPECT_FALSE(fs::exists(SaveDir() + "/charinfo_old_u_1_1011.bytes"));
    EXPECT_TRUE(fs::exists(SaveDir() + "/charinfo_old_u_1_1012.bytes"));
    EXPECT_TRUE(fs::exists(SaveDir() + "/charinfo_old_u_1_undated.bytes")) << "a name without a time is never chosen";
}

TEST_F(RWCharDataTest, AccountNamesStayInsideTheirOwnCopy) {
    // Separators, control characters and the percent sign itself become % and two hex digits.
    // Escaping the percent sign keeps names apart: "a/b" gives a%2Fb, while an account really
    // called "a%2Fb" gives a%252Fb.
    EXPECT_EQ(RWCharData::FileNameAccount("a/b\\c%d\x01"), "a%2Fb%5Cc%25d%01");
    // Bytes of UTF-8 letters, blanks, dots and the asterisk are kept as they are.
    EXPECT_EQ(RWCharData::FileNameAccount("\xE6\xAD\xA6 x.y*"), "\xE6\xAD\xA6 x.y*");
    CharInfo info;
    for (const std::string account : {"../x", "a/b", "*", "a%2Fb"}) {
        ASSERT_EQ(WriteWith(Named(info, account), 150), 0);
        ASSERT_TRUE(rw->ChangOldDataName(account, 5, 1));
    }
    EXPECT_EQ(Files().size(), 5u);  // the four copies and the slot
    // The folder above still has the game folder as its only entry, so "../x" did not create
    // anything outside.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(persist).parent_path()), fs::directory_iterator()), 1);
    // Restored in another order than they were parked, so each name must find its own copy. The
    // slot is emptied each time, and as a restore uses up its copy, nothing is left at the end.
    for (const std::string account : {"a%2Fb", "a/b", "*", "../x"}) {
        ASSERT_TRUE(rw->FindNewDataName(account, 1)) << account;
        CharInfo back;
        ASSERT_TRUE(rw->ReadCharData(back));
        EXPECT_EQ(back.m_baseinfo->m_strAccountName, account);
        fs::remove(Save());
    }
    EXPECT_TRUE(Files().empty());
}

}  // namespace

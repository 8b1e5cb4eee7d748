// The version bundle, the main version file, the patch file list and the
// downloaded-file list.

#include <gtest/gtest.h>

#include "LauncherTestSupport.h"
#include "Utilites/Config/GlobleConfig.h"

using launchertest::Bytes;
using launchertest::LauncherFilesTest;

namespace {

// ---- version bundle --------------------------------------------------------

TEST_F(LauncherFilesTest, VersionBundleCases) {
    // One row is the bytes of a bundle and the state expected after parsing them. For a refused
    // row the expected numbers are the values set before the call, which shows that a failed parse
    // stores nothing.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool ok;
        std::int32_t csv, res, main, patch;
        const char* android;  // nullptr: no string
        const char* ios;
    };
    // The layout is four integers (csv, res, main, patch) and then two counted texts. The 15-byte
    // row holds three integers and three bytes, one byte short of the 16 the numbers need. A count
    // of 0 or -5 gives a null text and takes no further bytes, so in the third row "x" is still
    // found. In the last row all four numbers can be read, but the count of 50 runs past the end
    // and the numbers are dropped too.
    const Case cases[] = {
        {"24 bytes, both texts empty", Bytes().I32(12).I32(40).I32(5).I32(7).I32(0).I32(0).Get(), true, 12, 40, 5, 7,
         nullptr, nullptr},
        {"texts and trailing bytes", Bytes().I32(1).I32(2).I32(3).I32(4).Str("安卓").Str("ios").Raw("tail").Get(), true,
         1, 2, 3, 4, "安卓", "ios"},
        {"a negative count is no string", Bytes().I32(1).I32(2).I32(3).I32(4).I32(-5).Str("x").Get(), true, 1, 2, 3, 4,
         nullptr, "x"},
        {"the texts may be missing", Bytes().I32(9).I32(8).I32(7).I32(6).Get(), true, 9, 8, 7, 6, nullptr, nullptr},
        {"15 bytes", Bytes().I32(9).I32(8).I32(7).Raw("abc").Get(), false, -1, -1, 0, 77, nullptr, nullptr},
        {"a count past the end", Bytes().I32(9).I32(8).I32(7).I32(6).I32(50).Raw("short").Get(), false, -1, -1, 0, 77,
         nullptr, nullptr},
    };
    // The fields are static and outlive a row, so they are set again each time round; otherwise
    // the 12, 40, 5, 7 of the first row would still be there for a later one.
    for (const Case& c : cases) {
        // As after constructing the resource: -1, -1, 0 and the patch kept.
        VersionResource::m_iCsvVersion = -1;
        VersionResource::m_iResVersion = -1;
        VersionResource::m_iMainVersion = 0;
        VersionResource::m_iPatchVersion = 77;
        // Both texts go back to null, so that "安卓" and "ios" from the second row cannot pass for
        // results of the rows after it.
        VersionResource::m_strComCoreAndroid = stage::NullableString();
        VersionResource::m_strComCoreIOS = stage::NullableString();
        stage::LogCapture capture;
        EXPECT_EQ(VersionResource::ParseVersionBytes(c.bytes), c.ok) << c.what;
        EXPECT_EQ(VersionResource::m_iCsvVersion, c.csv) << c.what;
        EXPECT_EQ(VersionResource::m_iResVersion, c.res) << c.what;
        EXPECT_EQ(VersionResource::m_iMainVersion, c.main) << c.what;
        EXPECT_EQ(VersionResource::m_iPatchVersion, c.patch) << c.what;
        // Null is checked apart from the text because a missing text must stay null and not become
        // an empty string.
        EXPECT_EQ(VersionResource::m_strComCoreAndroid.IsNull(), c.android == nullptr) << c.what;
        EXPECT_EQ(VersionResource::m_strComCoreIOS.IsNull(), c.ios == nullptr) << c.what;
        if (c.android) {
            EXPECT_EQ(VersionResource::m_strComCoreAndroid.Value(), c.android) << c.what;
        }
        if (c.ios) {
            EXPECT_EQ(VersionResource::m_strComCoreIOS.Value(), c.ios) << c.what;
        }
        // An error must be logged exactly when the parse is refused. Missing texts, a negative
        // count and trailing bytes are accepted and must log none.
        EXPECT_EQ(capture.Count(stage::LogLevel::Error) > 0, !c.ok) << c.what;
    }
}

// The constructor writes static fields, so making an object changes what other users of the class
// see. Starting from 3 everywhere makes the reset values -1, -1 and 0 distinguishable from the
// starting ones, and the patch version must still be 3 afterwards.
TEST_F(LauncherFilesTest, ConstructingAVersionResourceResetsAllButThePatchVersion) {
    VersionResource::m_iCsvVersion = 3;
    VersionResource::m_iResVersion = 3;
    VersionResource::m_iMainVersion = 3;
    VersionResource::m_iPatchVersion = 3;
    VersionResource res(std::make_shared<ResInfo>());
    EXPECT_EQ(VersionResource::m_iCsvVersion, -1);
    EXPECT_EQ(VersionResource::m_iResVersion, -1);
    EXPECT_EQ(VersionResource::m_iMainVersion, 0);
    EXPECT_EQ(VersionResource::m_iPatchVersion, 3);
}

// ---- main version file -----------------------------------------------------

TEST_F(LauncherFilesTest, MainVersionFileKeepsTheFirstPathOfANameAndSkipsMalformedPairs) {
    // The file is the main version, the patch version and then eight counted strings of the form
    // name:path. The zero count stands for one of the eight, an absent string.
    Bytes b;
    b.I32(5).I32(3);
    b.Str("csv.bundle:fake/csv_a.bundle").Str("csv.bundle:fake/csv_b.bundle").Str("xml.bundle:fake/xml.bundle");
    b.Str("a:b:c").Str("no colon").I32(0).Str("evil:../outside.bundle").Str("abs:/etc/passwd");
    stage::LogCapture capture;
    ASSERT_TRUE(MainVersionResource::ParseMainVersionBytes(b.Get()));
    EXPECT_EQ(MainVersionResource::GetPackMainVersion(), 5);
    EXPECT_EQ(MainVersionResource::GetPackPatchVersion(), 3);
    // Only csv.bundle and xml.bundle remain as names. The second path given for csv.bundle does
    // not replace the first.
    EXPECT_EQ(MainVersionResource::g_CfgFakePair.Count(), 2);
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("csv.bundle"), "fake/csv_a.bundle");
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("xml.bundle"), "fake/xml.bundle");
    // The five errors are the string with two colons, the one without a colon, the absent one, the
    // path with a parent step and the absolute path. The repeated csv.bundle is dropped without an
    // error.
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 5u);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "ParseCfgFakeURL error a:b:c"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "ParseCfgFakeURL error evil:../outside.bundle (ParentStep)"));
    capture.Clear();
    // The pair for "evil" was refused while parsing, so the lookup treats it like an unknown name:
    // it returns an empty string and logs an error.
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("evil"), "");
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "evil not find fake path"));
}

// The two versions are required, the strings are not. A short file is accepted as long as both
// integers can be read, and each absent string shows up as a logged error.
TEST_F(LauncherFilesTest, MainVersionFileCutShort) {
    stage::LogCapture capture;
    // Two versions and nothing else: all eight strings are absent.
    ASSERT_TRUE(MainVersionResource::ParseMainVersionBytes(Bytes().I32(6).I32(1).Get()));
    EXPECT_EQ(MainVersionResource::GetPackMainVersion(), 6);
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 8u);
    // A string past the end leaves the rest absent as well.
    capture.Clear();
    // The count of 99 has a single byte behind it. The pair read before it, a:b, is kept, and the
    // parse still succeeds.
    ASSERT_TRUE(MainVersionResource::ParseMainVersionBytes(Bytes().I32(6).I32(2).Str("a:b").I32(99).Raw("x").Get()));
    EXPECT_EQ(MainVersionResource::GetCfgFakeURL("a"), "b");
    // The second parse replaces the patch version 1 left by the first.
    EXPECT_EQ(MainVersionResource::GetPackPatchVersion(), 2);
    // Too short for the versions: refused.
    EXPECT_FALSE(MainVersionResource::ParseMainVersionBytes(Bytes().I32(6).Get()));
}

// ---- patch file list -------------------------------------------------------

struct Listed {
    // A plain copy of one dictionary entry: the version key and its files as path and size. The
    // vector keeps the order of the list, so a comparison checks the order as well as the
    // contents.
    std::int32_t main, patch;
    std::vector<std::pair<std::string, std::int32_t>> files;
};

// Copies the static dictionary into values that can be compared. The entries come in the order in
// which the dictionary is iterated, and the tests below rely on that when they index the result.
std::vector<Listed> ListNow() {
    std::vector<Listed> out;
    for (const auto& [key, list] : PathchFileList::GetFileDictionary()) {
        Listed l{key.m_nMainVersion, key.m_nPatchVersion, {}};
        for (const FileDetail& f : list->GetFileList()) l.files.emplace_back(f.strPath, f.m_iFileSize);
        out.push_back(l);
    }
    return out;
}

TEST_F(LauncherFilesTest, PatchListJoinsRepeatedKeysInDocumentOrder) {
    stage::LogCapture capture;
    // The name of the root does not matter, and elements other than Patch and File are passed
    // over, so Note and Other add nothing.
    EXPECT_TRUE(PathchFileList::ParseFileList(R"(<?xml version="1.0" encoding="utf-8"?>
<anything>
  <Patch MainVersion="5" PatchVersion="4">
    <File Path="res/mdl_a.bundle" Size="100"/>
    <Other Path="res/ignored.bundle"/>
    <File Path="res/tex_b.bundle"/>
  </Patch>
  <Note/>
  <Patch MainVersion="5" PatchVersion="5"><File Path="res/mdl_c.bundle" Size="x7"/></Patch>
  <Patch MainVersion=" 5 " PatchVersion="4">
    <File Path="res/mdl_d.bundle" Size="  40 "/>
    <File Path="res/mdl_a.bundle" Size="1"/>
  </Patch>
</anything>)"));
    const std::vector<Listed> got = ListNow();
    // Three Patch elements give two entries, because " 5 " is read as 5 and the third element
    // joins the key 5/4 opened by the first.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].main, 5);
    EXPECT_EQ(got[0].patch, 4);
    // The first record of mdl_a, with size 100, wins over the later one with size 1. A missing
    // Size becomes 0, and blanks around 40 are ignored.
    const std::vector<std::pair<std::string, std::int32_t>> first{
        {"res/mdl_a.bundle", 100}, {"res/tex_b.bundle", 0}, {"res/mdl_d.bundle", 40}};
    EXPECT_EQ(got[0].files, first);
    EXPECT_EQ(got[1].patch, 5);
    // A Size that is no number costs only the size: "x7" gives 0 and the file stays listed. A bad
    // version number, by contrast, drops its whole Patch, as the next test shows.
    EXPECT_EQ(got[1].files, (std::vector<std::pair<std::string, std::int32_t>>{{"res/mdl_c.bundle", 0}}));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "res/mdl_a.bundle有重复记录"));
}

TEST_F(LauncherFilesTest, PatchListSkipsABadNumberOrUnsafePathAndReadsOn) {
    stage::LogCapture capture;
    // The call returns true although most entries are dropped, so the result does not tell a
    // caller that the list was taken completely; the log does.
    EXPECT_TRUE(PathchFileList::ParseFileList(R"(<list>
  <Patch MainVersion="5x" PatchVersion="4"><File Path="res/lost.bundle"/></Patch>
  <Patch MainVersion="5"><File Path="res/lost2.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="99999999999"><File Path="res/lost3.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="6">
    <File Path="../../etc/passwd"/>
    <File Path="/abs/mdl_x.bundle"/>
    <File Path="res/"/>
    <File Path="res/mdl_&#10;x.bundle"/>
    <File Path="res/mdl_ok.bundle" Size="3"/>
  </Patch>
</list>)"));
    const std::vector<Listed> got = ListNow();
    // Only the last Patch has two usable numbers. The others have "5x", no PatchVersion at all,
    // and 99999999999, which is beyond the 2147483647 a 32-bit integer can hold.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].patch, 6);
    EXPECT_EQ(got[0].files, (std::vector<std::pair<std::string, std::int32_t>>{{"res/mdl_ok.bundle", 3}}));
    // Three refused Patch elements and four refused paths make seven: a parent step, an absolute
    // path, a path ending in a slash without a file name, and one with a line feed written as a
    // character reference.
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 7u);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "MainVersion \"5x\""));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "(ParentStep)"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "(ControlCharacter)"));
}

TEST_F(LauncherFilesTest, PatchListWithoutEntries) {
    stage::LogCapture capture;
    // An empty text counts as a list without entries and logs nothing, unlike the text that is not
    // XML further down.
    for (const char* text : {"", "<root/>", "<root><Patch MainVersion='1' PatchVersion='2'/></root>"}) {
        EXPECT_TRUE(PathchFileList::ParseFileList(text));
    }
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 0u);
    // A Patch without files still opens its key's list.
    ASSERT_EQ(ListNow().size(), 1u);
    EXPECT_TRUE(ListNow()[0].files.empty());
    // Text that cannot be read as XML also returns true; the one logged error is the only sign of
    // it.
    EXPECT_TRUE(PathchFileList::ParseFileList("not xml"));
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
}

// ---- downloaded-file list --------------------------------------------------

TEST_F(LauncherFilesTest, AddedNamesAreAppendedOneALine) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    EXPECT_TRUE(list.AddFile("res.bundle"));
    EXPECT_TRUE(list.AddFile("mdl_a"));
    // A name already in the list is refused and adds no second line. Names are compared with case,
    // so MDL_A below is a new one.
    EXPECT_FALSE(list.AddFile("res.bundle"));
    EXPECT_TRUE(list.AddFile("MDL_A"));
    // AddFile appends to the file itself, so the text is complete here without a call to
    // WriteFileList.
    EXPECT_EQ(DownloadListText(), "res.bundle\nmdl_a\nMDL_A\n");
    EXPECT_TRUE(list.HasFile("mdl_a"));
    EXPECT_FALSE(list.HasFile("Mdl_a"));
}

TEST_F(LauncherFilesTest, NamesThatCannotStandAsOneLineNeverReachTheFile) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    stage::LogCapture capture;
    // The name with a zero byte is given its length of 3, because a string made from the bare
    // literal would end at "a". The last name is not valid UTF-8.
    for (const std::string& bad : {std::string(), std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3),
                                   std::string("\xFF\xFE")}) {
        EXPECT_FALSE(list.AddFile(bad));
        // WriteFileList with a name is a second way into the file, so each bad name is tried there
        // too.
        list.WriteFileList(bad);
    }
    EXPECT_TRUE(list.AddFile("tab\tname"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(DownloadListText(), "tab\tname\n");
    // Without an argument the whole list is rewritten, and the text must come out the same as the
    // appended one.
    list.WriteFileList();
    EXPECT_EQ(DownloadListText(), "tab\tname\n");
    // Five names through two calls make ten refusals but nine errors, so not every refusal is
    // logged.
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 9u);
}

TEST_F(LauncherFilesTest, ReadingTakesEveryNonEmptyLineWholeOnce) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    EXPECT_FALSE(list.ReadFileList());  // no file, no log
    // An empty file is a successful read with no names, while a missing file above returned false.
    data.Write("downloadfilelist.txt", "");
    EXPECT_TRUE(list.ReadFileList());
    EXPECT_EQ(list.Count(), 0);

    using namespace std::string_literals;
    // The suffix s keeps the zero byte and what follows it; a plain literal would be cut off
    // there. The byte-order mark and the carriage returns are removed, but the blanks around mdl_a
    // belong to the name.
    data.Write("downloadfilelist.txt", "\xEF\xBB\xBF mdl_a \r\nres.bundle\n\nmdl_b\nres.bundle\r\nnul\0x\nlast"s);
    stage::LogCapture capture;
    EXPECT_TRUE(list.ReadFileList());
    std::vector<std::string> names;
    for (const auto& e : list.Names()) names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{" mdl_a ", "res.bundle", "mdl_b", "last"}));
    // The error belongs to the line with the zero byte. The empty line and the repeated res.bundle
    // are passed over silently, and "last" is taken although no line feed ends it.
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
    // Rewritten whole: one name a line, no mark, line feeds only.
    list.WriteFileList();
    EXPECT_EQ(DownloadListText(), " mdl_a \nres.bundle\nmdl_b\nlast\n");
}

// Found by fuzzing: a name beginning with U+FEFF on a later line was taken,
// and once the list was rewritten with it first, the next read took its
// U+FEFF for the byte-order mark and gave another name.
TEST_F(LauncherFilesTest, ANameBeginningWithAByteOrderMarkIsNeverRecorded) {
    using namespace std::string_literals;
    // The first line holds a zero byte and the second begins with the mark, so both are refused.
    // The third is a lone invalid byte, which reading turns into U+FFFD and keeps as a name.
    const std::string damaged = "\x00\x01-\xBFme\x0E\xF1_a\n\xEF\xBB\xBFme\x0E\xF1_a\n\xFF"s;
    data.Write("downloadfilelist.txt", damaged);
    DownLoadFileList& list = DownLoadFileList::Instance();
    stage::LogCapture capture;
    EXPECT_TRUE(list.ReadFileList());
    std::vector<std::string> names;
    for (const auto& e : list.Names()) names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{"\xEF\xBF\xBD"}));
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 2u);

    list.WriteFileList();
    // With a new instance the names must come from the file just written and not from memory. The
    // test therefore asks Instance() again instead of using the earlier reference.
    DownLoadFileList::ResetInstance();
    EXPECT_TRUE(DownLoadFileList::Instance().ReadFileList());
    names.clear();
    for (const auto& e : DownLoadFileList::Instance().Names()) names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{"\xEF\xBF\xBD"}));

    // Only the position matters: the mark is refused at the start of a name and accepted at its
    // end.
    EXPECT_FALSE(DownLoadFileList::Instance().AddFile("\xEF\xBB\xBFmdl_a"));
    EXPECT_TRUE(DownLoadFileList::Instance().AddFile("mdl_a\xEF\xBB\xBF"));
}

TEST_F(LauncherFilesTest, HasFileOnlyWhileResourcesComeFromTheFileServer) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    list.AddFile("mdl_a");
    EXPECT_TRUE(list.HasFile("mdl_a"));
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_FALSE(list.HasFile("mdl_a"));
    // The first switch is turned back before the second is set, so that each is shown to be enough
    // on its own to make HasFile answer false.
    GlobleConfig::SetLoadRawResource(false);
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    EXPECT_FALSE(list.HasFile("mdl_a"));
}

TEST_F(LauncherFilesTest, ClearingDeletesTheListAndThePatchState) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    list.AddFile("mdl_a");
    data.Write("MainVersion.txt", "MainVersion=5\n");
    list.ClearFileList();
    list.ClearPatchVersionFile();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("downloadfilelist.txt")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("MainVersion.txt")));
    list.ClearFileList();  // nothing to delete: no error
    // Clearing also forgets the names, so mdl_a counts as new again and the file is created afresh
    // with it alone.
    EXPECT_TRUE(list.AddFile("mdl_a"));
    EXPECT_EQ(DownloadListText(), "mdl_a\n");
}

TEST_F(LauncherFilesTest, AWriteBegunDuringAnotherIsSkipped) {
    DownLoadFileList& list = DownLoadFileList::Instance();
    // The cleared flag stands for a write in progress. AddFile still returns true, since the name
    // is taken into the list, but neither it nor WriteFileList touches the file.
    list.m_bCanWrite = false;
    EXPECT_TRUE(list.AddFile("mdl_a"));
    list.WriteFileList();
    EXPECT_FALSE(std::filesystem::exists(DataFile("downloadfilelist.txt")));
    list.m_bCanWrite = true;
    EXPECT_TRUE(list.AddFile("mdl_b"));
    // An append writes just its own name, so mdl_a, whose write was skipped, is not made up for
    // here.
    EXPECT_EQ(DownloadListText(), "mdl_b\n");
    // A finished write must leave the flag set, or each later write would be skipped.
    EXPECT_TRUE(list.m_bCanWrite);
}

// ---- local patch state -----------------------------------------------------

TEST_F(LauncherFilesTest, ReadingMainVersionTxt) {
    // One row is the text of the file, the three values expected from it and the number of errors
    // logged. A key that was not read leaves its default: 0, 0 and finished 1.
    struct Case {
        const char* what;
        std::string text;
        std::int32_t main, patch, finished;
        std::size_t errors;
    };
    // A malformed line is skipped and reading goes on, but a bad number stops it. With
    // PatchVersion=x the earlier MainVersion=4 stays, and PatchFinished=0 is not reached, so
    // finished keeps its 1. In the overflow row the bad number comes first, and MainVersion stays
    // 0.
    const Case cases[] = {
        {"only PatchVersion", "PatchVersion=4\n", 0, 4, 1, 0},
        {"all three", "MainVersion=5\nPatchVersion=7\nPatchFinished=0\n", 5, 7, 0, 0},
        {"keys ignoring case, blanks, mark, CR LF, empty lines",
         "\xEF\xBB\xBF\r\n  mainversion = 6 \r\n\r\nPATCHVERSION=\t2\r\npatchfinished=0", 6, 2, 0, 0},
        {"a line with two '=' is skipped", "MainVersion=5=1\nPatchVersion=3\n", 0, 3, 1, 1},
        {"a line without '=' is skipped", "garbage\nMainVersion=8\n", 8, 0, 1, 1},
        {"unknown keys are ignored", "Other=1\nMainVersion=2\n", 2, 0, 1, 0},
        {"a bad number ends the reading", "MainVersion=4\nPatchVersion=x\nPatchFinished=0\n", 4, 0, 1, 1},
        {"an overflow ends it too", "PatchVersion=99999999999\nMainVersion=4\n", 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // A new launcher brings back the defaults, so values from the row before cannot hide a key
        // that was not read.
        Launcher::ResetInstance();
        data.Write("MainVersion.txt", c.text);
        stage::LogCapture capture;
        Launcher::Instance().ReadLocalVersion();
        EXPECT_EQ(Launcher::Instance().LocalMainVersion(), c.main) << c.what;
        EXPECT_EQ(Launcher::Instance().LocalPatchVersion(), c.patch) << c.what;
        EXPECT_EQ(Launcher::Instance().m_bPatchFinished, c.finished) << c.what;
        EXPECT_EQ(capture.Count(stage::LogLevel::Error), c.errors) << c.what;
    }
}

TEST_F(LauncherFilesTest, ReadingAMissingMainVersionTxtCreatesItEmpty) {
    // The missing file is created empty, without the default values in it, and the launcher keeps
    // its defaults.
    Launcher::Instance().ReadLocalVersion();
    EXPECT_TRUE(std::filesystem::exists(DataFile("MainVersion.txt")));
    EXPECT_EQ(MainVersionText(), "");
    EXPECT_EQ(Launcher::Instance().m_bPatchFinished, 1);
}

TEST_F(LauncherFilesTest, WritingMainVersionTxtReplacesItWithThreeLines) {
    data.Write("MainVersion.txt", "MainVersion=1\nPatchVersion=1\nPatchFinished=1\nExtra=9\n");
    Launcher& launcher = Launcher::Instance();
    launcher.LocalMainVersion(5);
    launcher.LocalPatchVersion(3);
    launcher.m_bPatchFinished = 0;
    // The launcher holds patch 3 and VersionResource holds 7, so the written text shows which of
    // the two was used. The main version is 5 in both.
    VersionResource::m_iMainVersion = 5;
    VersionResource::m_iPatchVersion = 7;
    // With false the launcher's own versions are written. The old file is replaced and not merged,
    // so its Extra line disappears.
    launcher.WriteLocalVersion(false);
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=3\nPatchFinished=0\n");
    launcher.m_bPatchFinished = 1;
    // With true the patch version comes from VersionResource, and the launcher takes the 7 over as
    // its own as well.
    launcher.WriteLocalVersion(true);
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n");
    EXPECT_EQ(launcher.LocalPatchVersion(), 7);
    // What was written reads back the same.
    Launcher::ResetInstance();
    Launcher::Instance().ReadLocalVersion();
    EXPECT_EQ(Launcher::Instance().LocalPatchVersion(), 7);
}

}  // namespace

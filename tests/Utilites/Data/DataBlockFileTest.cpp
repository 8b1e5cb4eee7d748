/*
 * Tests the block file format from both sides: files written here must equal bytes made by a
 * Python script, and the script's old, unknown, damaged or cut files must be read or refused in a
 * stated way. The fixture registers factories for small test blocks, and SaveFile gets its blocks
 * through that registry. A read fills blocks the file already holds, stops at the end marker or at
 * a block it cannot handle, and keeps what it read before. Its result carries a reason, an offset
 * and a field name. The last tests look at the registry and at a single block header.
 */
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/DataBlockFile.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Data/eDBFileType.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

#include "tests/Utilites/ExternalTool.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Version 2 holds an int32 and a note; version 1 only the int32; a later
// version declines its body.
struct BaseBlock : DataBlock {
    // 2 is the version this block writes. During a read m_uVersion holds the stored version
    // instead, which is what ReadBlockData goes by.
    explicit BaseBlock(DataBlockFactoryManager* r) : DataBlock("base", eDB_Base, r) { m_uVersion = 2; }
    bool ReadBlockData(StreamWrapper& s) override {
        seenVersion = m_uVersion;
        if (m_uVersion == 8) {  // stands for a body the block finds damaged
            // DeclineBody with false means damage, and the file is refused. With true, as for the
            // later versions below, the body is merely not understood, and the read ends there as
            // a success.
            DeclineBody();
            return false;
        }
        if (m_uVersion > 2) {
            DeclineBody();
            return true;
        }
        value = s.ReadInt();
        // A version 1 body ends after the integer. Reading a note from it would eat into the next
        // block's header.
        if (m_uVersion >= 2) {
            s.ReadString(note);
        }
        return true;
    }
    bool WriteBlockData(StreamWrapper& s) override {
        s.WriteInt(value);
        s.WriteString(note);
        return true;
    }
    std::int32_t value = 0;
    stage::NullableString note;
    // The version in force while the body was read. m_uVersion is swapped back afterwards, so the
    // tests need this copy.
    std::uint32_t seenVersion = 0;
};

struct ItemBlock : DataBlock {
    explicit ItemBlock(DataBlockFactoryManager* r) : DataBlock("item", eDB_Item, r) {}
    bool ReadBlockData(StreamWrapper& s) override {
        ++reads;
        s.ReadString(text);
        return true;
    }
    bool WriteBlockData(StreamWrapper& s) override {
        s.WriteString(text);
        // The text is written before the failure is reported, so a failing item still leaves a
        // complete body in the stream.
        return !fail;
    }
    stage::NullableString text;
    // Counts calls, so a test can tell an item that was not reached from one that was read as
    // empty.
    int reads = 0;
    bool fail = false;
};

struct MasterBlock : DataBlock {
    explicit MasterBlock(DataBlockFactoryManager* r) : DataBlock("master", eDB_Master, r) { m_uVersion = 3; }
    bool ReadBlockData(StreamWrapper& s) override {
        value = s.ReadLong();
        return true;
    }
    bool WriteBlockData(StreamWrapper& s) override {
        s.WriteLong(value);
        return true;
    }
    std::int64_t value = 0;
};

// A save-like file class: accepts file type 0 and creates its blocks up front.
struct SaveFile : DataBlockFile {
    // A read fills held blocks and makes none, so a file that is to take in blocks needs
    // withBlocks or its own CreateDataBlock calls first. The factories must be registered before
    // this runs, or the file stays without blocks.
    explicit SaveFile(DataBlockFactoryManager* r, bool withBlocks = true)
        : DataBlockFile("save", eDBT_None, eDB_MaxData, r) {
        if (withBlocks) {
            CreateDataBlock(eDB_Base, 0, 0);
            CreateDataBlock(eDB_Item, 0, 0);
            CreateDataBlock(eDB_Master, 0, 0);
        }
    }
    // The base class accepts no type, so without this override the file could be written but not
    // read back.
    bool CheckType(int iType) override { return iType == eDBT_None; }
    // The cast is unchecked. It holds because the fixture registers BaseBlock under eDB_Base, and
    // likewise for the two below. A block that is not held gives null.
    BaseBlock* Base() const { return static_cast<BaseBlock*>(GetDataBlock(eDB_Base)); }
    ItemBlock* Item() const { return static_cast<ItemBlock*>(GetDataBlock(eDB_Item)); }
    MasterBlock* Master() const { return static_cast<MasterBlock*>(GetDataBlock(eDB_Master)); }
};

class DataBlockFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factories capture the fixture and hand its registry's address to the new blocks, so
        // they must not be called after the fixture is gone. The two numbers passed to them are
        // not used here.
        registry.RegEntityFactory("base", eDB_Base, [this](int, int) { return std::make_unique<BaseBlock>(&registry); });
        registry.RegEntityFactory("item", eDB_Item, [this](int, int) { return std::make_unique<ItemBlock>(&registry); });
        registry.RegEntityFactory("master", eDB_Master,
                                  [this](int, int) { return std::make_unique<MasterBlock>(&registry); });
        // SaveFile does not create this kind, so a stored hero block has a known name but no block
        // to read it into.
        registry.RegEntityFactory("hero", eDB_Hero, [this](int, int) { return std::make_unique<DataBlock>("hero", eDB_Hero, &registry); });
        // The static is initialised once, so the script runs one time per process and later tests
        // share its files. A test must not change them.
        static const std::string dir = [] {
            const auto d = externaltool::TempPath("datablocks");
            const auto r = externaltool::RunCommand(externaltool::Python() + " " +
                                                    externaltool::Fixture("datablock_files.py") + " " + d.string());
            EXPECT_EQ(r.status, 0);
            return d.string();
        }();
        fixtures = dir;
    }

    std::vector<std::uint8_t> Fixture(const std::string& name) const {
        return externaltool::ReadBytes(fixtures + "/" + name);
    }

    // Returns the bytes even when writing failed, so a test can look at what a failed write left
    // behind. The outcome goes to ok when one is given.
    static std::vector<std::uint8_t> Written(DataBlockFile& file, bool* ok = nullptr) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        const bool result = file.WriteFile(w);
        if (ok != nullptr) {
            *ok = result;
        }
        return memory->ToArray();
    }

    static ReadResult Read(DataBlockFile& file, const std::vector<std::uint8_t>& bytes) {
        StreamWrapper r(bytes);
        return file.Initialize(r);
    }

    // A member of the fixture, so it outlives the files and blocks in a test body, which hold
    // pointers to it.
    DataBlockFactoryManager registry;
    std::string fixtures;
};

TEST_F(DataBlockFileTest, WritesTheLayoutInAscendingTypeOrder) {
    // Held in the order 9, 18, 10.
    SaveFile file(&registry, false);
    file.CreateDataBlock(eDB_Base, 0, 0);
    file.CreateDataBlock(eDB_Master, 0, 0);
    file.CreateDataBlock(eDB_Item, 0, 0);
    file.SetVersion(7);
    file.SetRecoverFromOptimizeScence(true);
    file.Base()->value = 42;
    file.Base()->note = "note";
    file.Item()->text = "sword";
    file.Master()->value = -5;
    bool ok = false;
    // The expected bytes come from the script and not from this writer. They run 9, 10, 18 by type
    // number, whatever the order of creation.
    EXPECT_EQ(Written(file, &ok), Fixture("three.bin"));
    EXPECT_TRUE(ok);

    // A second object, so the values checked below must have come from the file and not from the
    // writing side.
    SaveFile back(&registry);
    ASSERT_TRUE(Read(back, Fixture("three.bin")));
    EXPECT_TRUE(back.IsGood());
    EXPECT_EQ(back.GetVersion(), 7);
    EXPECT_TRUE(back.IsRecoverFromOptiomizeScene());
    EXPECT_EQ(back.GetName(), "save");
    EXPECT_EQ(back.Base()->value, 42);
    EXPECT_EQ(back.Base()->note, "note");
    EXPECT_EQ(back.Item()->text, "sword");
    EXPECT_EQ(back.Master()->value, -5);
}

TEST_F(DataBlockFileTest, EmptyFileIsHeaderAndEndMarker) {
    SaveFile file(&registry, false);
    const auto bytes = Written(file);
    EXPECT_EQ(bytes, Fixture("empty.bin"));
    // The end marker has the form of a block header: the length 3, the name "end" and a version of
    // 0, which makes 4 + 3 + 4 = 11 bytes.
    const std::vector<std::uint8_t> tail = {3, 0, 0, 0, 'e', 'n', 'd', 0, 0, 0, 0};
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
    SaveFile back(&registry, false);
    EXPECT_TRUE(Read(back, bytes));
    EXPECT_TRUE(back.IsGood());
}

TEST_F(DataBlockFileTest, OlderBlockVersionIsSeenWhileReadingThenSwappedBack) {
    SaveFile file(&registry);
    ASSERT_TRUE(Read(file, Fixture("oldbase.bin")));
    EXPECT_EQ(file.Base()->seenVersion, 1u);
    EXPECT_EQ(file.Base()->m_uVersion, 2u);
    EXPECT_EQ(file.Base()->value, 42);
    // Null and not empty: for version 1 the note is not read at all.
    EXPECT_TRUE(file.Base()->note.IsNull());
    EXPECT_EQ(file.Item()->text, "sword");  // the old format was read to its end
    // What the file holds, as stored: two of the three blocks held, base at 1.
    ASSERT_EQ(file.StoredBlocks().size(), 2u);
    EXPECT_EQ(file.StoredBlocks()[0].type, eDB_Base);
    EXPECT_EQ(file.StoredBlocks()[0].name, "base");
    EXPECT_EQ(file.StoredBlocks()[0].version, 1u);
    EXPECT_EQ(file.StoredBlocks()[1].name, "item");
    // A second read lists only its own file's blocks.
    ASSERT_TRUE(Read(file, Fixture("empty.bin")));
    EXPECT_TRUE(file.StoredBlocks().empty());
}

TEST_F(DataBlockFileTest, ReadingEndsWithSuccessAtEndEmptyOrShortHeaders) {
    for (const char* name : {"stop_end.bin", "stop_empty.bin", "stop_short.bin"}) {
        SaveFile file(&registry);
        EXPECT_TRUE(Read(file, Fixture(name))) << name;
        EXPECT_TRUE(file.IsGood()) << name;
        EXPECT_EQ(file.Base()->value, 42) << name;  // the blocks before stay read
        EXPECT_EQ(file.Item()->reads, 0) << name;
    }
}

TEST_F(DataBlockFileTest, ABlockNameOfNoKnownKindEndsTheReadRefusedWithTheBlocksBeforeKept) {
    LogCapture capture;
    SaveFile file(&registry);
    const ReadResult result = Read(file, Fixture("stop_unregistered.bin"));
    EXPECT_EQ(result.Reason(), ReadRefusal::UnknownPart);
    EXPECT_EQ(result.Field(), "nosuch");
    EXPECT_EQ(result.Offset(), 41);  // the header (17 bytes) and the base block (24)
    EXPECT_FALSE(file.IsGood());
    EXPECT_EQ(file.Base()->value, 42);
    EXPECT_EQ(file.Item()->reads, 0);
    // One entry and no more, so a refusal is reported once on its way out.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message,
              "DataBlockFile: block \"nosuch\" is of no known kind; the file cannot be read on");
}

// A block header holds a name and a version but no body length. A body left unread cannot be
// stepped over, so whatever follows it is out of reach and the read has to end.
TEST_F(DataBlockFileTest, DeclinedBodyEndsTheReadWithSuccessWhateverTheBodyHolds) {
    for (const char* name : {"decline.bin", "decline_inner.bin"}) {
        LogCapture capture;
        SaveFile file(&registry);
        // Set beforehand, so the check below would notice an item that was cleared as well as one
        // that was read.
        file.Item()->text = stage::NullableString("kept");
        EXPECT_TRUE(Read(file, Fixture(name))) << name;
        EXPECT_TRUE(file.IsGood()) << name;
        // 9 is above 2, so BaseBlock declines. Afterwards the version is 2 again and m_bBodyUnread
        // is cleared, so the block carries nothing of this file into its next read or write.
        EXPECT_EQ(file.Base()->seenVersion, 9u) << name;
        EXPECT_EQ(file.Base()->m_uVersion, 2u) << name;
        EXPECT_FALSE(file.Base()->m_bBodyUnread) << name;
        EXPECT_EQ(file.Item()->reads, 0) << name;
        EXPECT_EQ(file.Item()->text.Value(), "kept") << name;
        ASSERT_EQ(capture.Entries().size(), 1u) << name;
        EXPECT_EQ(capture.Entries()[0].message,
                  "DataBlockFile: block \"base\" of stored version 9 left its body unread; the read ends there");
    }
}

TEST_F(DataBlockFileTest, ADamagedBodyEndsTheReadRefusedWithOneErrorNamingTheBlock) {
    LogCapture capture;
    SaveFile file(&registry);
    const ReadResult result = Read(file, Fixture("damaged.bin"));
    EXPECT_EQ(result.Reason(), ReadRefusal::BadValue);
    EXPECT_EQ(result.Field(), "base");
    // The offset is where the block's name starts, not its body. The body begins 12 bytes later,
    // at 29: 8 bytes for the name with its length and 4 for the version.
    EXPECT_EQ(result.Offset(), 17);  // the block's header, after the file header
    EXPECT_FALSE(file.IsGood());
    EXPECT_FALSE(file.Base()->m_bBodyUnread);
    EXPECT_EQ(file.Item()->reads, 0);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "DataBlockFile: block \"base\" is damaged; the read ends there");
}

TEST_F(DataBlockFileTest, RegisteredBlockNotHeldEndsTheReadAsDamaged) {
    SaveFile file(&registry);
    // The registry knows the name, but the file holds no such block and the read does not make
    // one. The reason is the same as for an unregistered name; Field and Offset say which block it
    // was.
    const ReadResult result = Read(file, Fixture("not_held.bin"));
    EXPECT_EQ(result.Reason(), ReadRefusal::UnknownPart);
    EXPECT_EQ(result.Field(), "hero");
    EXPECT_EQ(result.Offset(), 41);  // the header (17 bytes) and the base block (24)
    EXPECT_EQ(result.Describe(), "UnknownPart at byte 41 (hero)");
    EXPECT_FALSE(file.IsGood());
    ASSERT_EQ(file.StoredBlocks().size(), 2u) << "the block that ended the read is listed";
    // A header is listed before its block is looked up, so an entry in StoredBlocks does not prove
    // that the body was read.
    EXPECT_EQ(file.StoredBlocks()[1].type, eDB_Hero);
    EXPECT_EQ(file.Base()->value, 42);
    EXPECT_EQ(file.Item()->reads, 0);
}

TEST_F(DataBlockFileTest, RefusedFileTypesAndCutHeadersChangeNothing) {
    // The header of empty.bin: type at 0, name at 4 ("save"), version at 12,
    // flag at 16.
    const std::vector<std::uint8_t> empty = Fixture("empty.bin");
    const auto cut = [&empty](std::size_t size) { return std::vector<std::uint8_t>(empty.begin(), empty.begin() + size); };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        ReadRefusal reason;
        std::int64_t offset;
        const char* field;
    };
    // The offset is where the failed field starts, not where the bytes run out. A cut at 10 leaves
    // the name's length and two of its four letters, and the report says 4; a cut at 14 leaves
    // half the version, and it says 12.
    const Case cases[] = {
        {"scene.bin", Fixture("scene.bin"), ReadRefusal::WrongKind, 0, "file type"},
        {"nothing", {}, ReadRefusal::CutShort, 0, "file type"},
        {"cut_header.bin", Fixture("cut_header.bin"), ReadRefusal::CutShort, 4, "file name"},
        {"name cut", cut(10), ReadRefusal::CutShort, 4, "file name"},
        {"version cut", cut(14), ReadRefusal::CutShort, 12, "file version"},
        {"flag missing", cut(16), ReadRefusal::CutShort, 16, "flag"},
    };
    for (const Case& c : cases) {
        SaveFile file(&registry);
        // Differs from the default 0, so the check would notice a block that was reset as well as
        // one that was overwritten.
        file.Base()->value = 9;
        const ReadResult result = Read(file, c.bytes);
        EXPECT_EQ(result.Reason(), c.reason) << c.what << ": " << result.Describe();
        EXPECT_EQ(result.Offset(), c.offset) << c.what;
        EXPECT_EQ(result.Field(), c.field) << c.what;
        EXPECT_FALSE(file.IsGood()) << c.what;
        EXPECT_EQ(file.GetName(), "save") << c.what;
        EXPECT_EQ(file.GetVersion(), 1) << c.what;
        EXPECT_EQ(file.Base()->value, 9) << c.what;
    }

    // The base class accepts no type: it writes, but never reads.
    DataBlockFile bare("save", eDBT_None, eDB_MaxData, &registry);
    const auto bytes = Written(bare);
    EXPECT_EQ(bytes, Fixture("empty.bin"));
    EXPECT_EQ(Read(bare, bytes).Reason(), ReadRefusal::WrongKind);
}

TEST_F(DataBlockFileTest, AFailingBlockStopsLaterBlocksButTheEndMarkerIsWritten) {
    SaveFile file(&registry);
    // The item is second in writing order, so base goes out before the failure and master would
    // have come after it.
    file.Item()->fail = true;
    bool ok = true;
    const auto bytes = Written(file, &ok);
    EXPECT_FALSE(ok);
    SaveFile back(&registry);
    // This still reads as a success: the item's body was complete when it reported failure, and
    // the end marker follows directly. A reader cannot see that blocks are missing, so the
    // writer's result has to be heeded.
    EXPECT_TRUE(Read(back, bytes));
    EXPECT_EQ(back.Master()->value, 0);  // never written
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("master"), std::string::npos);
    // The length is passed because the text contains zero bytes; without it the string would end
    // after the \x03.
    EXPECT_EQ(text.substr(text.size() - 11), std::string("\x03\0\0\0end\0\0\0\0", 11));

    // A header that fails is a failure, and no block follows it.
    struct NoHeader : SaveFile {
        using SaveFile::SaveFile;
        bool WriteFileHeader(StreamWrapper&) override { return false; }
    };
    NoHeader headless(&registry);
    ok = true;
    // Not even the end marker is written here, unlike after a failing block.
    EXPECT_TRUE(Written(headless, &ok).empty());
    EXPECT_FALSE(ok);

    // A stream that cannot take the bytes is a failure too, not a success.
    std::vector<std::uint8_t> small(20);
    // The 17 header bytes fit into 20, but a block header needs 12 more, so it is a block that
    // runs out of room.
    StreamWrapper fixed(small);
    SaveFile healthy(&registry);
    EXPECT_FALSE(healthy.WriteFile(fixed));
}

TEST_F(DataBlockFileTest, MissingFactoryIsLoggedBehindTheNumber) {
    SaveFile file(&registry, false);
    LogCapture log;
    // No factory is registered under this number, so no block is made and the file holds null for
    // it. The message puts the number, 7, straight in front of its text.
    file.CreateDataBlock(eDB_PhysicsData, 0, 0);
    EXPECT_EQ(file.GetDataBlock(eDB_PhysicsData), nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"7miss datablock"});

    // A held block stays; a block put in directly replaces by its number.
    file.CreateDataBlock(eDB_Item, 0, 0);
    DataBlock* first = file.GetDataBlock(eDB_Item);
    file.CreateDataBlock(eDB_Item, 0, 0);
    EXPECT_EQ(file.GetDataBlock(eDB_Item), first);
    // This overload hands over a finished block, and the file takes ownership of it. Unlike the
    // call by number, it does not keep the block already held.
    file.CreateDataBlock(std::make_unique<ItemBlock>(&registry));
    EXPECT_NE(file.GetDataBlock(eDB_Item), first);
    // A null block is ignored, and the held item stays.
    file.CreateDataBlock(std::unique_ptr<DataBlock>());
    EXPECT_NE(file.GetDataBlock(eDB_Item), nullptr);
}

TEST_F(DataBlockFileTest, WritingAPathReplacesTheWholeFile) {
    const auto path = externaltool::TempPath("save").string();
    SaveFile big(&registry);
    // Long enough that the much shorter file written next would leave old bytes behind if it
    // merely overwrote the start.
    big.Item()->text = std::string(500, 'x');
    ASSERT_TRUE(big.WriteFile(path));
    EXPECT_EQ(externaltool::ReadBytes(path), Written(big));

    SaveFile small(&registry, false);
    ASSERT_TRUE(small.WriteFile(path));
    EXPECT_EQ(externaltool::ReadBytes(path), Fixture("empty.bin"));  // no stale tail of the longer file
    // No temporary file may stay beside the target after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A failing block leaves the old file as it was.
    SaveFile failing(&registry);
    // The item fails when part of the content has already been produced, so the target must not be
    // touched before the whole write has succeeded.
    failing.Item()->fail = true;
    LogCapture log;
    EXPECT_FALSE(failing.WriteFile(path));
    EXPECT_EQ(externaltool::ReadBytes(path), Fixture("empty.bin"));
    // A folder that cannot exist (its parent is a file) is a failure.
    EXPECT_FALSE(small.WriteFile(path + "/x/save"));
    EXPECT_FALSE(small.WriteFile(""));
}

TEST(DataBlockFactoryManager, RegistrationKeepsTheFirstAndNamesKeepTheirNumbers) {
    DataBlockFactoryManager registry;
    // Tells which factory ran: 1 for the first registration, 2 for the second.
    int made = 0;
    registry.RegEntityFactory("base", eDB_Base, [&](int, int) {
        made = 1;
        return std::make_unique<DataBlock>("base", eDB_Base, &registry);
    });
    // The same name with another number. Names and numbers are kept apart, so the taken name stays
    // with its first factory and number, while the free number accepts this one.
    registry.RegEntityFactory("base", eDB_Item, [&](int, int) {
        made = 2;
        return std::make_unique<DataBlock>("base", eDB_Item, &registry);
    });
    registry.GetFactory("base")(0, 0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry.GetTrueEnum("base"), eDB_Base);
    // The second call's number was free: it got the second factory.
    registry.GetFactoryByType(eDB_Item)(0, 0);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(registry.GetTrueEnum("Base"), eDB_Error);  // names are case-sensitive

    // Removes the factory by name and by number but keeps the name's number, so GetTrueEnum still
    // resolves it. What is left is the second factory under eDB_Item, hence counts of 0 and 1.
    registry.UnRegEntityFactory("base", eDB_Base);
    EXPECT_FALSE(registry.GetFactory("base"));
    EXPECT_FALSE(registry.GetFactoryByType(eDB_Base));
    EXPECT_EQ(registry.GetTrueEnum("base"), eDB_Base);
    EXPECT_EQ(registry.GetAllFactory().Count(), 0);
    EXPECT_EQ(registry.GetAllIFactory().Count(), 1);
    // Unlike the single removal, this forgets the numbers of the names as well.
    registry.UnRegAllEntityFactory();
    EXPECT_EQ(registry.GetTrueEnum("base"), eDB_Error);
    EXPECT_EQ(registry.GetAllIFactory().Count(), 0);
}

TEST(DataBlockFactoryManager, InstanceFillsTheNameList) {
    // The instance is shared by the whole process, so the test starts from a new one and drops it
    // again at the end.
    DataBlockFactoryManager::ResetInstance();
    DataBlockFactoryManager& inst = DataBlockFactoryManager::GetInstance();
    EXPECT_EQ(&inst, &DataBlockFactoryManager::GetInstance());
    EXPECT_FALSE(inst.IsAutoUpdate());
    // The list runs from 0 to eDB_MaxData - 1. eDB_MaxData itself is therefore past its end and
    // gives an empty name, not a read out of range.
    ASSERT_EQ(strDBType::ms_AllType.size(), static_cast<std::size_t>(eDB_MaxData));
    EXPECT_EQ(strDBType::Name(eDB_Lights), "lights");
    EXPECT_EQ(strDBType::Name(eDB_EntityList), "entityList");
    EXPECT_EQ(strDBType::Name(eDB_PhysicsData), "heightmesh");
    EXPECT_EQ(strDBType::Name(eDB_FogOfWar), "waroffog");
    EXPECT_EQ(strDBType::Name(eDB_Master), "master");
    EXPECT_EQ(strDBType::Name(eDB_MaxData), "");
    DataBlockFactoryManager::ResetInstance();
}

TEST(DataBlock, HeaderCloneAndBaseBehaviour) {
    DataBlockFactoryManager registry;
    DataBlock source("hero", eDB_Hero, &registry);
    source.m_uVersion = 4;
    DataBlock copy("", -1, nullptr);
    // The copy goes from the argument into the object it is called on: copy takes over source's
    // name, number, version and registry pointer.
    copy.CloneTo(&source);
    EXPECT_EQ(copy.m_strBlockType, "hero");
    EXPECT_EQ(copy.GetBlockType(), eDB_Hero);
    EXPECT_EQ(copy.m_uVersion, 4u);
    EXPECT_EQ(copy.m_pCreate, &registry);
    copy.CloneTo(nullptr);
    EXPECT_EQ(copy.m_strBlockType, "hero");

    // A header whose registry does not know the name still reads the version.
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    EXPECT_TRUE(source.WriteBlockHeader(w));
    const auto bytes = memory->ToArray();
    // The length 4, the name, then the version in four bytes, lowest first: 12 bytes. The type
    // number is not stored, so a reader has to find it from the name through its registry.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{4, 0, 0, 0, 'h', 'e', 'r', 'o', 4, 0, 0, 0}));
    StreamWrapper r(bytes);
    DataBlock header("", -1, &registry);
    EXPECT_FALSE(DataBlock::ReadBlockHeader(r, header));
    EXPECT_EQ(header.m_eBlockType, eDB_Error);
    EXPECT_EQ(header.m_uVersion, 4u);
}

}  // namespace

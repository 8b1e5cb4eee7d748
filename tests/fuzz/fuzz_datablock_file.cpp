// A data-block file, read by a save-like file class whose blocks use every
// kind of value the stream reads. A file that reads is written and read
// again: the second read must succeed and give the same bytes when written,
// so whatever was accepted once survives a save.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/DataBlockFile.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Data/eDBFileType.h"
#include "Utilites/Data/eDBType.h"

namespace {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// Version 2 holds an int32 and a note; version 1 only the int32.
struct BaseBlock : DataBlock {
    explicit BaseBlock(DataBlockFactoryManager* r) : DataBlock("base", eDB_Base, r) { m_uVersion = 2; }
    bool ReadBlockData(StreamWrapper& s) override {
        value = s.ReadInt();
        // A version 1 body ends after the int32, so a fresh block keeps its default note; reading
        // a string regardless would take bytes that belong to whatever follows. The test relies on
        // m_uVersion holding the stored version by now, not the 2 set in the constructor.
        if (m_uVersion >= 2) s.ReadString(note);
        return true;
    }
    bool WriteBlockData(StreamWrapper& s) override {
        s.WriteInt(value);
        s.WriteString(note);
        return true;
    }
    std::int32_t value = 0;
    stage::NullableString note;
};

// A counted list of named records: the shape of the save's lists.
struct ItemBlock : DataBlock {
    explicit ItemBlock(DataBlockFactoryManager* r) : DataBlock("item", eDB_Item, r) {}
    struct Item {
        stage::NullableString name;
        std::uint32_t id = 0;
        std::uint16_t count = 0;
        bool bound = false;
    };
    bool ReadBlockData(StreamWrapper& s) override {
        // Makes a repeated read replace the list instead of adding to it.
        items.clear();
        const std::int32_t n = s.ReadInt();
        // The count comes straight from the input. With -1 the loop never runs; with 1000000 and
        // bytes for only two records it stops after the third round, whose reads fail. The list
        // thus grows with the bytes present, not with the count claimed.
        for (std::int32_t i = 0; i < n && !s.Failed(); ++i) {
            Item item;
            s.ReadString(item.name);
            s.ReadUInt(item.id);
            s.ReadUShort(item.count);
            s.ReadBool(item.bound);
            items.push_back(std::move(item));
        }
        // When a read failed, the last item pushed may be half filled, so the block reports
        // failure.
        return !s.Failed();
    }
    bool WriteBlockData(StreamWrapper& s) override {
        // The count is taken from the list, so a block read with a count of -1 goes out with 0.
        s.WriteInt(static_cast<std::int32_t>(items.size()));
        for (const Item& item : items) {
            s.WriteString(item.name);
            s.WriteUInt(item.id);
            s.WriteUShort(item.count);
            s.WriteBool(item.bound);
        }
        return true;
    }
    std::vector<Item> items;
};

struct MasterBlock : DataBlock {
    explicit MasterBlock(DataBlockFactoryManager* r) : DataBlock("master", eDB_Master, r) { m_uVersion = 3; }
    bool ReadBlockData(StreamWrapper& s) override {
        value = s.ReadLong();
        std::uint8_t b = 0;
        // Takes the byte only when ReadByte reports one byte read; otherwise the flag becomes 0
        // and keeps nothing from an earlier read.
        flag = s.ReadByte(b) == 1 ? b : 0;
        s.ReadVector3(position);
        scale = s.ReadFloat();
        return true;
    }
    bool WriteBlockData(StreamWrapper& s) override {
        s.WriteLong(value);
        s.WriteByte(flag);
        s.WriteVector3(position);
        s.WriteFloat(scale);
        return true;
    }
    std::int64_t value = 0;
    std::uint8_t flag = 0;
    Vec3 position;
    float scale = 0;
};

// Any stored version but 1 declines its body, which ends the read.
struct HeroBlock : DataBlock {
    explicit HeroBlock(DataBlockFactoryManager* r) : DataBlock("hero", eDB_Hero, r) {}
    bool ReadBlockData(StreamWrapper&) override {
        // The refusal goes through DeclineBody, not through the return value, which is true either
        // way.
        if (m_uVersion != 1) DeclineBody();
        return true;
    }
};

struct SaveFile : DataBlockFile {
    // The blocks are created in the constructor, so their factories must be registered in `r`
    // before a SaveFile is built.
    explicit SaveFile(DataBlockFactoryManager* r) : DataBlockFile("save", eDBT_None, eDB_MaxData, r) {
        CreateDataBlock(eDB_Base, 0, 0);
        CreateDataBlock(eDB_Item, 0, 0);
        CreateDataBlock(eDB_Master, 0, 0);
        CreateDataBlock(eDB_Hero, 0, 0);
    }
    bool CheckType(int iType) override { return iType == eDBT_None; }
};

// Built on the first call and kept for every later input, so each factory is registered once per
// process. `r` is static too, which lets the lambdas name it without a capture and keeps the
// address they hand to the blocks valid.
DataBlockFactoryManager& Registry() {
    static DataBlockFactoryManager* registry = [] {
        static DataBlockFactoryManager r;
        r.RegEntityFactory("base", eDB_Base, [](int, int) { return std::make_unique<BaseBlock>(&r); });
        r.RegEntityFactory("item", eDB_Item, [](int, int) { return std::make_unique<ItemBlock>(&r); });
        r.RegEntityFactory("master", eDB_Master, [](int, int) { return std::make_unique<MasterBlock>(&r); });
        r.RegEntityFactory("hero", eDB_Hero, [](int, int) { return std::make_unique<HeroBlock>(&r); });
        // Registered but never held by the file: meeting it ends the read.
        r.RegEntityFactory("other", eDB_Other, [](int, int) { return std::make_unique<DataBlock>("other", eDB_Other, &r); });
        return &r;
    }();
    return *registry;
}

// The bytes come back even when WriteFile fails, so the caller must look at `ok` before using
// them.
std::vector<std::uint8_t> Written(DataBlockFile& file, bool& ok) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    ok = file.WriteFile(w);
    return memory->ToArray();
}

}  // namespace

// An input that the first Initialize refuses is simply dropped; after that, any failure aborts.
// The second output is compared with the first, not with `data`, because accepted input need not
// be in the form the writer gives it, as with a negative item count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    DataBlockFactoryManager& registry = Registry();
    SaveFile file(&registry);
    StreamWrapper in(std::span<const std::uint8_t>(data, size));
    if (!file.Initialize(in)) return 0;

    bool ok = false;
    const std::vector<std::uint8_t> once = Written(file, ok);
    if (!ok) std::abort();
    // A new object, so a value lost in writing can't be hidden by what the first read left behind.
    SaveFile again(&registry);
    StreamWrapper back(once);
    if (!again.Initialize(back)) std::abort();
    const std::vector<std::uint8_t> twice = Written(again, ok);
    // Comparing bytes instead of fields also suits floats: a NaN in `scale` is unequal to itself,
    // yet its written bytes can match.
    if (!ok || twice != once) std::abort();
    return 0;
}

/*
 * Writes and reads a file made of a header, a run of blocks and an end marker. The blocks live in
 * a map by type number, and a read fills blocks that are already there, so they must be created
 * before Initialize. Initialize runs ReadFileHeader and then ReadDataBlocks, which matches each
 * stored name to a number through the registry and hands the stream to the block of that number.
 * Writing goes the other way, and the version by name builds the whole content in memory before it
 * touches the disk.
 */
#include "Utilites/Data/DataBlockFile.h"

#include "Stage/prefs/AtomicFile.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"

#include <algorithm>
#include <vector>

DataBlockFile::DataBlockFile(std::string strName, int iType, int iMaxDataIndex,
                             DataBlockFactoryManager* pCreate)
    : m_iType(iType), m_strName(std::move(strName)), m_nMaxIndex(iMaxDataIndex), m_pCreate(pCreate) {}

DataBlock* DataBlockFile::GetDataBlock(int etype) const {
    std::shared_ptr<DataBlock> block;
    m_mapBlockData.TryGetValue(etype, block);
    // The map keeps ownership; the pointer is null when no block has this number, and must not be
    // kept past the block's removal or replacement.
    return block.get();
}

void DataBlockFile::CreateDataBlock(int etype, int uExr1, int uExr2) {
    if (m_mapBlockData.ContainsKey(etype)) {
        return;
    }
    DataBlockFactoryManager::CreateBlock factory;
    if (m_pCreate != nullptr) {
        factory = m_pCreate->GetFactoryByType(etype);
    }
    std::unique_ptr<DataBlock> block = factory ? factory(uExr1, uExr2) : nullptr;
    if (!block) {
        DebugCustom::LogError(std::to_string(etype) + "miss datablock");
        return;
    }
    m_mapBlockData.Set(etype, std::shared_ptr<DataBlock>(std::move(block)));
}

void DataBlockFile::DeleteDataBlock(int eType) { m_mapBlockData.Remove(eType); }

void DataBlockFile::CreateDataBlock(std::unique_ptr<DataBlock> pBlock) {
    if (!pBlock) {
        return;
    }
    // Read before the pointer is moved away, since pBlock is null afterwards.
    const int number = pBlock->m_eBlockType;
    m_mapBlockData.Set(number, std::shared_ptr<DataBlock>(std::move(pBlock)));
}

bool DataBlockFile::CheckType(int /*iType*/) { return false; }

bool DataBlockFile::WriteFileHeader(StreamWrapper& lf) {
    lf.WriteInt(m_iType);
    lf.WriteString(stage::NullableString(m_strName));
    lf.WriteInt(m_iFileVersion);
    lf.WriteBool(m_bRecoverFromOptimizedScene);
    return !lf.Failed();
}

bool DataBlockFile::WriteDataBlocks(StreamWrapper& kStream) {
    // Ascending type number below the bound; walking the held numbers rather
    // than every number up to the bound keeps a huge bound cheap.
    std::vector<int> numbers;
    for (const auto& entry : m_mapBlockData) {
        // Blocks numbered below zero or from the bound upwards are held but not written. With a
        // bound of 19, blocks 18, 0 and 19 give the order 0, 18.
        if (entry.first >= 0 && entry.first < m_nMaxIndex && entry.second) {
            numbers.push_back(entry.first);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    bool ok = true;
    for (int number : numbers) {
        DataBlock* block = GetDataBlock(number);
        if (!block->WriteBlockHeader(kStream) || !block->WriteBlockData(kStream)) {
            ok = false;
            break;
        }
    }
    kStream.WriteString(stage::NullableString("end"));
    // This zero stands where a block's version would be; ReadBlockHeader stops at the name and
    // does not read it.
    kStream.WriteInt(0);
    return ok;
}

bool DataBlockFile::WriteFile(StreamWrapper& lf) {
    if (!WriteFileHeader(lf)) {
        return false;
    }
    const bool blocks = WriteDataBlocks(lf);
    return blocks && !lf.Failed();
}

bool DataBlockFile::WriteFile(const std::string& strName) {
    // Serialising to memory first means that a block that fails leaves the file on disk as it was;
    // AtomicFile gets complete content only.
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper lf(memory);
    if (!WriteFile(lf)) {
        DebugCustom::LogError("DataBlockFile: " + strName + " not written: a block could not be written");
        return false;
    }
    const auto data = memory->Data();
    return stage::AtomicFile::Write(strName, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

namespace {

ReadResult HeaderCutShort(std::int64_t offset, const char* field) {
    DebugCustom::LogError("DataBlockFile: the file header is cut short");
    return ReadResult::Refused(ReadRefusal::CutShort, offset, field);
}

}  // namespace

ReadResult DataBlockFile::ReadFileHeader(StreamWrapper& lf) {
    // The offset is taken again before each field, so a refusal points at the start of the field
    // that could not be read, not at where the stream stopped.
    std::int64_t at = lf.GetOffset();
    std::int32_t type = 0;
    if (lf.ReadInt(type) < 4) {
        return HeaderCutShort(at, "file type");
    }
    // Tested before the remaining fields are read, so a file of another kind is reported as such
    // even when what follows does not fit this layout.
    if (!CheckType(type)) {
        return ReadResult::Refused(ReadRefusal::WrongKind, at, "file type");
    }
    stage::NullableString name;
    std::int32_t version = 0;
    bool flag = false;
    at = lf.GetOffset();
    if (!lf.ReadString(name)) {
        return HeaderCutShort(at, "file name");
    }
    at = lf.GetOffset();
    if (lf.ReadInt(version) < 4) {
        return HeaderCutShort(at, "file version");
    }
    at = lf.GetOffset();
    if (lf.ReadBool(flag) < 1) {
        return HeaderCutShort(at, "flag");
    }
    // The members are set only once every field has been read, which is why a header cut short
    // leaves them as they were.
    m_strName = name.Value();
    m_iFileVersion = version;
    m_bRecoverFromOptimizedScene = flag;
    return {};
}

ReadResult DataBlockFile::ReadDataBlocks(StreamWrapper& kStream) {
    // A scratch block that receives each header in turn. It needs the registry pointer, because
    // without one ReadBlockHeader gives every name the number -1 and the loop ends at the first
    // block.
    DataBlock header("", -1, m_pCreate);
    m_lstStoredBlocks.clear();
    std::int64_t at = kStream.GetOffset();
    while (DataBlock::ReadBlockHeader(kStream, header)) {
        if (kStream.Length() - kStream.GetOffset() <= 4) {
            break;
        }
        // Recorded before the block is looked up, so a block that ends the read is in the list as
        // well.
        m_lstStoredBlocks.push_back({header.m_eBlockType, header.m_strBlockType, header.m_uVersion});
        DataBlock* block = GetDataBlock(header.m_eBlockType);
        if (block == nullptr) {
            DebugCustom::LogError("DataBlockFile: block \"" + header.m_strBlockType +
                                  "\" is not held by the file object; the file cannot be read on");
            return ReadResult::Refused(ReadRefusal::UnknownPart, at, header.m_strBlockType);
        }
        const std::uint32_t own = block->m_uVersion;
        // The body must see the stored version to pick its layout. If the file holds version 2 and
        // the block's own is 3, ReadBlockData sees 2, and 3 is back before any of the returns
        // below.
        block->m_uVersion = header.m_uVersion;
        // Cleared first so that a flag left from an earlier read is not taken for this one.
        block->m_bBodyUnread = false;
        const bool read = block->ReadBlockData(kStream);
        block->m_uVersion = own;
        if (block->m_bBodyUnread && !read) {
            block->m_bBodyUnread = false;
            DebugCustom::LogError("DataBlockFile: block \"" + header.m_strBlockType +
                                  "\" is damaged; the read ends there");
            return ReadResult::Refused(ReadRefusal::BadValue, at, header.m_strBlockType);
        }
        if (block->m_bBodyUnread) {
            block->m_bBodyUnread = false;
            DebugCustom::LogWarning("DataBlockFile: block \"" + header.m_strBlockType + "\" of stored version " +
                                  std::to_string(header.m_uVersion) + " left its body unread; the read ends there");
            return {};
        }
        // Moves on to the next header, so that a refusal names the offset where the offending
        // block begins.
        at = kStream.GetOffset();
    }
    // The header loop also ends at a block name no factory knows: the blocks
    // after it are not read, which is no whole read.
    if (header.m_eBlockType == -1 && !header.m_strBlockType.empty() && header.m_strBlockType != "end") {
        DebugCustom::LogError("DataBlockFile: block \"" + header.m_strBlockType +
                              "\" is of no known kind; the file cannot be read on");
        return ReadResult::Refused(ReadRefusal::UnknownPart, at, header.m_strBlockType);
    }
    return {};
}

ReadResult DataBlockFile::Initialize(StreamWrapper& lf) {
    if (ReadResult header = ReadFileHeader(lf); !header) {
        return header;
    }
    ReadResult blocks = ReadDataBlocks(lf);
    // Reached only after an accepted header; a refused one returns above and leaves m_bGood at its
    // earlier value.
    m_bGood = blocks.Ok();
    return blocks;
}

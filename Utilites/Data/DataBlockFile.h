#pragma once
// A file of named, versioned blocks behind a header:
//
//   int32 file type, string file name, int32 file version, 1-byte flag,
//   then per block: string name, uint32 version, the block's data (no length),
//   then the name "end" and an int32 0.
//
// All little-endian, strings as StreamWrapper writes them. Blocks are written
// in ascending type number, each type at most once. A file class derives from
// this, says which file type it accepts (CheckType) and creates, in its
// constructor, every block its files contain: blocks carry no length, so a
// block the file object does not hold cannot be skipped, and meeting one ends
// the read as a damaged file.

#include "Utilites/Data/DataBlock.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Streams/ReadResult.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataBlockFactoryManager;

class DataBlockFile {
public:
    DataBlockFile(std::string strName, int iType, int iMaxDataIndex, DataBlockFactoryManager* pCreate);
    virtual ~DataBlockFile() = default;

    DataBlockFile(const DataBlockFile&) = delete;
    DataBlockFile& operator=(const DataBlockFile&) = delete;

    // Replaces the file at strName as a whole (through a temporary file);
    // false, with the old file untouched, when a block fails or the file
    // cannot be written.
    virtual bool WriteFile(const std::string& strName);
    // The header, the blocks and the end marker; false when the header or a
    // block failed (no later block is written; after a block the end marker
    // still is) or the stream refused bytes.
    virtual bool WriteFile(StreamWrapper& lf);
    // Reads the header and the blocks. A file type that CheckType refuses
    // (WrongKind) or a header cut short (CutShort, naming the header field)
    // changes nothing; a block the file object does not hold (UnknownPart,
    // naming the block, at its header's offset) leaves the file not good.
    virtual ReadResult Initialize(StreamWrapper& lf);
    virtual bool IsGood() const { return m_bGood; }
    virtual DataBlock* GetDataBlock(int etype) const;
    // Makes the block of this number with its registered factory unless the
    // file holds one; without a factory logs "<number>miss datablock".
    virtual void CreateDataBlock(int etype, int uExr1, int uExr2);
    virtual void DeleteDataBlock(int eType);
    // Holds pBlock under its own number, replacing a block of that number.
    virtual void CreateDataBlock(std::unique_ptr<DataBlock> pBlock);
    virtual bool WriteFileHeader(StreamWrapper& lf);
    virtual ReadResult ReadFileHeader(StreamWrapper& lf);
    // A block that declines its body (DataBlock::DeclineBody) ends the read
    // with success: the blocks after it keep their contents. One that
    // declines it and returns false found it damaged: the read ends refused
    // (BadValue, naming the block) and the file is not good.
    virtual ReadResult ReadDataBlocks(StreamWrapper& kStream);
    // A block header the last read met, in file order: its number, its
    // name and the version it was stored with.
    struct StoredBlock {
        int type = -1;
        std::string name;
        std::uint32_t version = 0;
    };
    // The blocks the last Initialize found in the file (up to a block that
    // ended the read), not the blocks the file object holds.
    const std::vector<StoredBlock>& StoredBlocks() const { return m_lstStoredBlocks; }
    // The base accepts no file type: a bare DataBlockFile writes but never reads.
    virtual bool CheckType(int iType);
    virtual bool WriteDataBlocks(StreamWrapper& kStream);

    const std::string& GetName() const { return m_strName; }
    int GetDBType() const { return m_iType; }
    int GetVersion() const { return m_iFileVersion; }
    void SetVersion(int iVersion) { m_iFileVersion = iVersion; }
    bool IsRecoverFromOptiomizeScene() const { return m_bRecoverFromOptimizedScene; }
    void SetRecoverFromOptimizeScence(bool bFlag) { m_bRecoverFromOptimizedScene = bFlag; }

protected:
    DictionaryView<int, std::shared_ptr<DataBlock>> m_mapBlockData;
    int m_iType = 0;
    std::string m_strName;
    bool m_bGood = false;
    int m_iFileVersion = 1;
    int m_nMaxIndex = 0;
    DataBlockFactoryManager* m_pCreate = nullptr;
    bool m_bRecoverFromOptimizedScene = false;
    std::vector<StoredBlock> m_lstStoredBlocks;
};

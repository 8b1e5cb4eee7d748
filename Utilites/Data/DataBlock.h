#pragma once
// One named, versioned record of a data-block file. A block class writes and
// reads its own data; blocks carry no length, so a reader must know every
// block it meets. Each block carries its own format version: while reading,
// m_uVersion tells the block which version the file holds, and afterwards the
// block's own (newest) version is put back so it is written again.

#include "Stage/runtime/NullableString.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>
#include <string>

class DataBlockFactoryManager;

class DataBlock {
public:
    DataBlock(std::string strType, int iType, DataBlockFactoryManager* creater);
    virtual ~DataBlock() = default;

    DataBlock(const DataBlock&) = default;
    DataBlock& operator=(const DataBlock&) = default;

    // The base reads nothing and returns true. A block that finds its body
    // damaged calls DeclineBody and returns false.
    virtual bool ReadBlockData(StreamWrapper& kStream);
    // The name and the uint32 version; false when the stream refused them.
    virtual bool WriteBlockHeader(StreamWrapper& kStream);
    // The base writes nothing and returns true.
    virtual bool WriteBlockData(StreamWrapper& kStream);
    // Copies the header fields of k (name, number, version, registry); no
    // block data. A null k changes nothing.
    virtual void CloneTo(const DataBlock* k);

    int GetBlockType() const { return m_eBlockType; }

    // Reads a block header into kBlockHeader: the name, then (unless the name
    // is absent or "end") the number the block's registry gives it and the
    // version. True when the name is registered.
    static bool ReadBlockHeader(StreamWrapper& kStream, DataBlock& kBlockHeader);

    // Set by a ReadBlockData that left its body unread (a stored version it
    // does not know, or data the server gives instead). Blocks carry no
    // length, so the file cannot find the next header and ends its read there.
    void DeclineBody() { m_bBodyUnread = true; }
    bool m_bBodyUnread = false;

    std::string m_strBlockType;
    int m_eBlockType = -1;
    std::uint32_t m_uVersion = 1;
    DataBlockFactoryManager* m_pCreate = nullptr;
};

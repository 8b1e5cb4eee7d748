/*
 * Supplies the header handling that block classes share, while the body methods are empty defaults
 * to override. WriteBlockHeader writes the name and version but not the type number, so
 * ReadBlockHeader has to look the number up again in the registry of the block it fills.
 */
#include "Utilites/Data/DataBlock.h"

#include "Utilites/Data/DataBlockFactoryManager.h"

DataBlock::DataBlock(std::string strType, int iType, DataBlockFactoryManager* creater)
    : m_strBlockType(std::move(strType)), m_eBlockType(iType), m_pCreate(creater) {}

bool DataBlock::ReadBlockData(StreamWrapper& /*kStream*/) { return true; }

bool DataBlock::WriteBlockHeader(StreamWrapper& kStream) {
    if (!kStream.WriteString(stage::NullableString(m_strBlockType))) {
        return false;
    }
    kStream.WriteUInt(m_uVersion);
    return !kStream.Failed();
}

bool DataBlock::WriteBlockData(StreamWrapper& /*kStream*/) { return true; }

void DataBlock::CloneTo(const DataBlock* k) {
    if (k == nullptr) {
        return;
    }
    m_strBlockType = k->m_strBlockType;
    m_eBlockType = k->m_eBlockType;
    m_uVersion = k->m_uVersion;
    m_pCreate = k->m_pCreate;
}

bool DataBlock::ReadBlockHeader(StreamWrapper& kStream, DataBlock& kBlockHeader) {
    stage::NullableString name;
    kStream.ReadString(name);
    // The name is stored before the end test so that the caller can still see which name stopped
    // its loop. On that early return the type number and version keep their previous values.
    kBlockHeader.m_strBlockType = name.Value();
    if (name.IsNull() || name == "end") {
        return false;
    }
    kBlockHeader.m_eBlockType =
        kBlockHeader.m_pCreate != nullptr ? kBlockHeader.m_pCreate->GetTrueEnum(name.Value()) : -1;
    std::uint32_t version = 0;
    kStream.ReadUInt(version);
    kBlockHeader.m_uVersion = version;
    return kBlockHeader.m_eBlockType != -1;
}

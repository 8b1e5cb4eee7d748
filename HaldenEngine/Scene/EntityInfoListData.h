#pragma once
// Block "entityList" (3): an int32 count and that many entity records. The
// reader files bone records (resource type eRT_Bone) in the bone list and all
// others in the main list; the writer writes the main list, then the bone
// list, so a read and write keeps every record.

#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Utilites/Data/DataBlock.h"

#include <vector>

class DataBlockFactoryManager;

class EntityInfoListData : public DataBlock {
public:
    // A record without light-map entries and name.
    static constexpr std::int64_t kRecordMinBytes = 88;

    explicit EntityInfoListData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    std::vector<EntityBaseInfo>& GetListEntity() { return m_ListAllEntityBaseInfo; }
    std::vector<EntityBaseInfo>& GetListBoneEntity() { return m_ListAllBoneEntityBaseInfo; }

    std::vector<EntityBaseInfo> m_ListAllEntityBaseInfo;
    std::vector<EntityBaseInfo> m_ListAllBoneEntityBaseInfo;
};

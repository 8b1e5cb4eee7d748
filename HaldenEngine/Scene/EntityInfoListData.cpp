/*
 * Loads entity records into two temporary lists and hands them to the members only after all were
 * read; saving writes both lists under one count.
 */
#include "HaldenEngine/Scene/EntityInfoListData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

EntityInfoListData::EntityInfoListData(DataBlockFactoryManager* creater)
    : DataBlock("entityList", eDB_EntityList, creater) {}

bool EntityInfoListData::ReadBlockData(StreamWrapper& s) {
    std::int32_t count = 0;
    // The count is checked against the minimum of 88 bytes a record before the loop, so 1000
    // records need at least 88000 bytes.
    if (s.ReadInt(count) < 4 || !StreamCounts::Within(s, count, kRecordMinBytes)) return SceneBlockRead::Damaged(*this);
    std::vector<EntityBaseInfo> main;
    std::vector<EntityBaseInfo> bones;
    for (std::int32_t i = 0; i < count; ++i) {
        EntityBaseInfo info;
        if (!info.Load(s)) return SceneBlockRead::Damaged(*this);
        (info.m_eResType == eRT_Bone ? bones : main).push_back(std::move(info));
    }
    // Records are appended: a second read adds to the lists instead of replacing them.
    for (EntityBaseInfo& info : main) m_ListAllEntityBaseInfo.push_back(std::move(info));
    for (EntityBaseInfo& info : bones) m_ListAllBoneEntityBaseInfo.push_back(std::move(info));
    return true;
}

bool EntityInfoListData::WriteBlockData(StreamWrapper& s) {
    // Both lists, so that a file read and written again keeps its bone
    // records; the reader sorts them apart again.
    s.WriteInt(static_cast<std::int32_t>(m_ListAllEntityBaseInfo.size() + m_ListAllBoneEntityBaseInfo.size()));
    for (const EntityBaseInfo& info : m_ListAllEntityBaseInfo) info.Save(s);
    for (const EntityBaseInfo& info : m_ListAllBoneEntityBaseInfo) info.Save(s);
    return !s.Failed();
}

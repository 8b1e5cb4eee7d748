#pragma once
// An id with a list of ids: a building with the map-point NPCs shown inside
// it, or an item child type with the item ids of the recipes learned of it.

#include <cstdint>
#include <vector>

class S_EnterBuildInfo;

class CEnterBuildInfo {
public:
    void Init() {
        nEnterID = 0;
        lstEnterData.clear();
    }
    void Clear() { Init(); }

    int32_t GetEnterID() const { return static_cast<int32_t>(nEnterID); }
    void SetEnterID(int32_t nValue) { nEnterID = nValue; }
    bool Contains(int32_t nID) const;
    // Appends the id unless the list holds it.
    void AddUnique(int32_t nID);

    void InitData(const CEnterBuildInfo* info);
    void SetServerData(const S_EnterBuildInfo* info);

    int64_t nEnterID = 0;
    std::vector<int32_t> lstEnterData;
};

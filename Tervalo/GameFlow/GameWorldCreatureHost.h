#pragma once
// The game's answers to the world creatures: the map-point spawn and the
// remembered content of a map point are the table rules' world part
// (TableCommonWorld: the main role's save, the creature managers). The NPCs
// are the NPC manager's, the crops the growing-plot manager's and the pets
// the pet manager's.

#include "Tervalo/GameFlow/WorldCreatureHost.h"

class GameWorldCreatureHost : public WorldCreatureHost {
public:
    // GameNpcMgr.
    std::shared_ptr<CNpc> CreateNpc(tEntity_Class eClass, std::uint64_t uId, bool bArea) override;
    std::shared_ptr<CBiology> FindNpc(std::uint64_t uId) override;
    std::shared_ptr<CBiology> FindNpc(const std::string& strName) override;
    bool AddMapPointNpc(const std::shared_ptr<CNpc>& npc, std::int32_t nPointIndex) override;
    void RemoveNpc(std::uint64_t uId) override;
    void CheckActiveStation(std::int32_t nStationID) override;
    void UpdateNpcs(float fTime, float fDTime) override;
    void CleanUpNpcs(bool bNative) override;

    // GameGrowMgr: the plot's crop in the state, its name plate off.
    std::shared_ptr<CBiology> CreateGrow(tEntity_Class eClass, std::uint64_t uId, std::int32_t nGrowID,
                                         std::int32_t nState) override;
    void UpdateGrows(float fTime, float fDTime) override;
    void CleanUpGrows(bool bNative) override;

    // TableCommon.CreateBiology: 1 when an NPC was chosen at random.
    std::int32_t CreateMapPointBiology(std::int32_t nRowID, std::int32_t nMapID, std::int32_t nIndex,
                                       std::optional<SceneItemPoint>& point, bool bTime, bool bCreate) override;
    // TableCommon.HasMat.
    bool HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) override;

    // GamePetMgr.
    std::shared_ptr<CBiology> CreatePet(std::uint64_t uId) override;
    std::shared_ptr<CBiology> FindPet(std::uint64_t uId) override;
    std::shared_ptr<CBiology> FindPet(const std::string& strName) override;
    void SetPetsHide(bool bHide, bool bNative) override;
    void UpdatePets(float fTime, float fDTime) override;
    void UpdatePetsAfter(float fTime, float fDTime) override;
    void CleanUpPets(bool bNative) override;
};

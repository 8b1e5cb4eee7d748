#pragma once
// The game's answers to the world creatures: the map-point spawn and the
// remembered content of a map point are the table rules' world part
// (TableCommonWorld: the main role's save, the creature managers). The NPC
// and growing-plot managers belong to parts not built yet and keep the
// base's answers: no manager makes or holds anything, so NPC points make no
// NPC yet. The pets are the pet manager's.

#include "Tervalo/GameFlow/WorldCreatureHost.h"

class GameWorldCreatureHost : public WorldCreatureHost {
public:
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

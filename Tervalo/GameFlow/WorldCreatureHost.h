#pragma once
// What the world creatures of GameMain and the logic hub's world models ask of
// the creature managers: the NPCs (GameNpcMgr), the growing
// plots (GameGrowMgr) and the pets (GamePetMgr), and the map-point spawn rule
// and remembered contents of the table rules (TableCommon.CreateBiology,
// HasMat). The game installs its own answers
// (HostSlot<WorldCreatureHost>::Set); tests install a recording double. This
// base stands in until then: no manager makes or holds anything, and no map
// point spawns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/World/SceneItemPoint.h"

class CBiology;
class CNpc;

class WorldCreatureHost {
public:
    WorldCreatureHost() = default;
    virtual ~WorldCreatureHost();
    WorldCreatureHost(const WorldCreatureHost&) = delete;
    WorldCreatureHost& operator=(const WorldCreatureHost&) = delete;

    // ---- the NPC manager
    // GameNpcMgr.Create: the registered NPC of the number, made when missing.
    virtual std::shared_ptr<CNpc> CreateNpc(tEntity_Class /*eClass*/, std::uint64_t /*uId*/, bool /*bArea*/) {
        return nullptr;
    }
    virtual std::shared_ptr<CBiology> FindNpc(std::uint64_t /*uId*/);
    virtual std::shared_ptr<CBiology> FindNpc(const std::string& /*strName*/);
    virtual bool AddMapPointNpc(const std::shared_ptr<CNpc>& /*npc*/, std::int32_t /*nPointIndex*/) { return false; }
    // GameNpcMgr.RemoveNpc: the NPC of the number taken out of the manager.
    virtual void RemoveNpc(std::uint64_t /*uId*/) {}
    // GameNpcMgr.CheckActiveStation: the station's NPC quest.
    virtual void CheckActiveStation(std::int32_t /*nStationID*/) {}
    virtual void UpdateNpcs(float /*fTime*/, float /*fDTime*/) {}
    virtual void CleanUpNpcs(bool /*bNative*/) {}

    // ---- the growing plots
    // GameGrowMgr.Create, then the plot's CurGrowState and GrowID set and its
    // name plate off (NeedShowGrowName false).
    virtual std::shared_ptr<CBiology> CreateGrow(tEntity_Class /*eClass*/, std::uint64_t /*uId*/,
                                                 std::int32_t /*nGrowID*/, std::int32_t /*nState*/);
    virtual void UpdateGrows(float /*fTime*/, float /*fDTime*/) {}
    virtual void CleanUpGrows(bool /*bNative*/) {}

    // ---- the pets
    virtual std::shared_ptr<CBiology> CreatePet(std::uint64_t /*uId*/);
    virtual std::shared_ptr<CBiology> FindPet(std::uint64_t /*uId*/);
    virtual std::shared_ptr<CBiology> FindPet(const std::string& /*strName*/);
    virtual void SetPetsHide(bool /*bHide*/, bool /*bNative*/) {}
    virtual void UpdatePets(float /*fTime*/, float /*fDTime*/) {}
    virtual void UpdatePetsAfter(float /*fTime*/, float /*fDTime*/) {}
    virtual void CleanUpPets(bool /*bNative*/) {}

    // ---- the table rules
    // TableCommon.CreateBiology: spawns what the map point stands for and
    // answers what to add to the running index; a point to save comes back
    // in `point`.
    virtual std::int32_t CreateMapPointBiology(std::int32_t /*nRowID*/, std::int32_t /*nMapID*/,
                                               std::int32_t /*nIndex*/, std::optional<SceneItemPoint>& /*point*/,
                                               bool /*bTime*/, bool /*bCreate*/) {
        return 0;
    }
    // TableCommon.HasMat: whether the save remembers content for the point,
    // and which monster and count.
    virtual bool HasMat(std::int64_t /*lPointID*/, std::int32_t& /*nID*/, std::int32_t& /*nCount*/) { return false; }
};

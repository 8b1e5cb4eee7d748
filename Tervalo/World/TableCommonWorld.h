#pragma once
// The map-point rules of TableCommon that make creatures and touch the
// world: placing the content of a map point, the remembered contents, the
// reveal of the points around the role, forgetting a map's points and the
// navigation-point volumes. The rules that read only tables and the
// player's state (the point list, the collider gate) are TableCommon's own.

#include <cstdint>
#include <optional>
#include <string>

#include "Stage/math/Vectors.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

class CMapInfo;

namespace stage {
class SceneNode;
}

namespace TableCommonWorld {

// Places what map point nID stands for on map nMapID. nIndex below 0
// applies the fog-of-war checks; 0 or more skips them and picks that entry
// of a random NPC list. A point chosen now comes back in pInfo. bTime marks a
// created monster to check for messages; bCreate waives the station and
// building checks. True only when an NPC was chosen at random.
bool CreateBiology(std::int32_t nID, std::int32_t nMapID, std::int32_t nIndex, std::optional<SceneItemPoint>& pInfo,
                   bool bTime, bool bCreate);

// The base block remembers content for the point and the current saved
// generated map still has it; false without a main role, its base or
// auto-scene block, or for an id outside the record's range. The id and
// count are written only when true.
bool HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount);

// Forgets the remembered content of every point of the map's scene.
void ClearSaveData(std::int32_t nMapID);

// Masks the points of the record's map within half the role's view of the
// position and shows the names of the monsters and NPCs on them.
void CheckMapPointIsMask(CMapInfo* record, const stage::Vector3& pos);

// A navigation-point volume entered or left by the role.
void ProcessCollider(stage::SceneNode* obj, const std::string& strName);
void ProcessColliderExit(stage::SceneNode* obj, const std::string& strName);

}  // namespace TableCommonWorld

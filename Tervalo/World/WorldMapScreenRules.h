#pragma once
// The reads the world map's three screens share: the player's map records,
// the world-map and exploration rows, the main hero's level, the counters,
// the tips and the screen switch. Each answers "none" (null, empty, false)
// when the main role, the table or the row is missing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "TervaloUtil/Screens/eAllUIs.h"

class CItemPair;
class CMapInfo;
class CMainRole;
class CWorldMapCfgPair;
class CWorldMapExporeCfgPair;
class Logic;

namespace worldmapscreens {

std::shared_ptr<CMainRole> Master();
// The player's record of a map; null without the role or the record.
const CMapInfo* MapRecord(std::int32_t nMapID);
// A record exists and the map was once fully explored.
bool IsPassed(std::int32_t nMapID);
std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t nMapID);
// The world-map name of a map; empty without its row.
std::string WorldMapName(std::int32_t nMapID);
std::shared_ptr<const CWorldMapExporeCfgPair> ExporeRow(std::int32_t nMapID);
std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID);
std::int32_t HeldCount(std::int32_t nItemID);
// The level of the roster's main hero; none without one.
std::optional<std::int32_t> MainHeroLevel();
// GameTaskCountMgr.GetTaskCount through the main role's rows.
std::int32_t TaskCount(std::int32_t nCounter);

// The string table's text; the text formatted with the arguments.
std::string Text(int nID);
std::string Text(int nID, const std::string& a0);
std::string Text(int nID, const std::string& a0, const std::string& a1);
void ShowTip(const std::string& strText);

// A tip of a map's world-map name, left out when the map has no row.
void TipWithMapName(int nTextID, std::int32_t nMapID);

// A feature switch of the main role: off (or no role) tips 675 and answers
// false, which ends the handler.
bool FeatureOpen(bool (CMainRole::*isOpen)() const);
// The season maps' gate: the switch, then from the configured level on the
// main hero's level (no hero: false without a tip; too low: tip 1132).
bool SeasonMapGate();
// A click on an entry whose map has a record: a locked map tips 1026 with
// its name, a pre-map not yet passed tips 1029 with the pre-map's name; the
// exploration row when the map may be entered, else null (also without a
// row).
std::shared_ptr<const CWorldMapExporeCfgPair> EnterableRow(std::int32_t nMapID, const CMapInfo& info);

// The controller of a screen, shown unless it already is.
void ShowScreen(Logic* logic);
// AllUIDefines.ChangeTo on the logic hub's registry, when it exists.
void ChangeTo(eAllUIs from, eAllUIs to);

// The pooled copies of a list: those from position `from` on are hidden.
void HideFrom(std::vector<stage::NodeRef>& pool, std::size_t from);
// The copy at position i: the kept one shown, or a new active copy of the
// template under the parent, passed to the set-up and kept (a failed copy
// keeps an empty place).
template <class SetUp>
stage::SceneNode* PooledCopy(std::vector<stage::NodeRef>& pool, std::size_t i, stage::SceneNode& parent,
                             stage::SceneNode& pattern, SetUp setUp) {
    if (i < pool.size()) {
        if (stage::SceneNode* kept = pool[i].Get()) kept->SetActive(true);
        return pool[i].Get();
    }
    stage::SceneNode* node = stage::World::GetInstance().AddChild(&parent, pattern);
    if (node != nullptr) {
        node->SetActive(true);
        setUp(*node);
    }
    pool.push_back(node != nullptr ? node->Ref() : stage::NodeRef());
    return node;
}

}  // namespace worldmapscreens

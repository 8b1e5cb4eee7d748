/*
 * Fills the table of block names once and looks names up by position.
 */
#include "Utilites/Data/strDBType.h"

void strDBType::Fill() {
    if (!ms_AllType.empty()) {
        return;
    }
    // The order is the file format: position 7 must stay "heightmesh" for eDB_PhysicsData, however
    // different the two names look.
    ms_AllType = {
        "lights",     "shadow",   "cameradata", "entityList", "rendersetting", "heights", "block",
        "heightmesh", "mapPoint", "base",       "item",       "hero",          "other",   "waroffog",
        "fightlv1",   "fightlv2", "charitem",   "autoscene",  "master",
    };
}

const std::string& strDBType::Name(int eType) {
    static const std::string empty;
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (eType < 0 || static_cast<std::size_t>(eType) >= ms_AllType.size()) {
        return empty;
    }
    return ms_AllType[static_cast<std::size_t>(eType)];
}

#pragma once
// The 2D dungeon map. Here only its recover data: what a fresh generation
// drew (the rooms in placement order, one hallway rate per candidate edge),
// so that a recovering one rebuilds the same map. The player's save keeps it.

#include "MapGenerator/Generator2D.h"

#include <vector>

class DungeonMap {
public:
    class RecoverData {
    public:
        void Clear() {
            SavedRooms.clear();
            RandomHallRate.clear();
        }
        // Appends both lists to the other record's; nothing for a null one.
        void CopyTo(RecoverData* other) const {
            if (other == nullptr) return;
            other->SavedRooms.insert(other->SavedRooms.end(), SavedRooms.begin(), SavedRooms.end());
            other->RandomHallRate.insert(other->RandomHallRate.end(), RandomHallRate.begin(), RandomHallRate.end());
        }

        bool operator==(const RecoverData&) const = default;

        std::vector<Generator2D::Room> SavedRooms;
        std::vector<float> RandomHallRate;
    };
};

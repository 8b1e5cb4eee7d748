/*
 * Matches each border group's resource ids with the bounds MapGenerator has recorded.
 */
#include "MapGenerator/AutoSceneCfgInfo.h"

#include "MapGenerator/MapGenerator.h"

void AutoSceneCfgInfo::SortBorderRes() {
    for (BorderRes& group : BorderGroupResIDs) {
        group.ResBoundInfos.clear();
        for (std::int32_t id : group.ResIDs) {
            const auto it = MapGenerator::AllResBounds().find(id);
            // Unmeasured ids are skipped, so positions in ResBoundInfos can differ from those in
            // ResIDs.
            if (it == MapGenerator::AllResBounds().end()) continue;
            group.ResBoundInfos.push_back(it->second);
            // On equal sizes the earlier model stays the largest.
            if (it->second.Size > group.MaxSize) {
                group.MaxSize = it->second.Size;
                group.MaxBorderResIndx = static_cast<std::int32_t>(group.ResBoundInfos.size()) - 1;
            }
        }
    }
}

#pragma once
// How walkable triangles become a navigation mesh: the voxel size and the
// agent the mesh is cut for. A scene document may give others.

namespace stage {

class SettingsReader;

struct NavBakeSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.2f;
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float maxSlopeDegrees = 45.0f;
    // Cells per side of one tile; large grounds are baked tile by tile.
    int tileCells = 256;

    void Read(const SettingsReader& s);
};

}  // namespace stage

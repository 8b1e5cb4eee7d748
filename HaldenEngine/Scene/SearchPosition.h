#pragma once
// A world point on the ground plane, held by the last node of a result path.

struct SearchPosition {
    float x = 0.0f;
    float z = 0.0f;
};

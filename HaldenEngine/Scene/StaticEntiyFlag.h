#pragma once
// Where one scenery record stands in the quadtree's show-and-release cycle.

enum StaticEntiyFlag {
    eDSEF_NONE = 0,
    eDSEF_UNLOAD = 1,
    eDSEF_OUTTER = 2,
    eDSEF_INNER = 3,
    eDSEF_CREATE = 4,
};

#pragma once
// What the town HUD's building-button pass reads, kept to skip the pass
// while it stands.

#include <cstdint>

// What the HUD's button pass read when it last found this volume's button
// with nothing to do (GameMainLogic::AddBuildName): while all of it is the
// same and neither the volume nor the button moved since `at`, the pass
// would do nothing again and is not run.
struct BuildButtonMemo {
    const void* hud = nullptr;
    const void* role = nullptr;
    const void* table = nullptr;
    const void* uiCamera = nullptr;
    const void* mainCamera = nullptr;
    std::uint64_t uiView = 0;
    std::uint64_t mainView = 0;
    std::uint64_t tree = 0;
    std::uint64_t registry = 0;
    std::int32_t state = 0;
    std::int32_t map = 0;
    std::int32_t wineMap = 0;
    std::int32_t buildID = 0;
    bool shown = false;
    bool clearWine = false;

    bool operator==(const BuildButtonMemo&) const = default;
};

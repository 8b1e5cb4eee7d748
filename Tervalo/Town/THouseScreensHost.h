#pragma once
// What the treasure-house replies and client state ask of the screens that
// show them: the dig screen's new boxes and bulletin ticker, the box
// opening screen's result and the big minimap's treasure-house sound
// switch. The base does nothing and keeps
// the sound on; the screens fill it in as they come.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class THouseScreensHost {
public:
    virtual ~THouseScreensHost() = default;

    // The dig screen: the new boxes as (box id, count) pairs in box order.
    virtual void UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& lstBoxes) { (void)lstBoxes; }
    // A dig reply that failed or brought no new box.
    virtual void DigAnsweredWithoutBoxes() {}
    virtual void CheckFullBullTips() {}
    virtual void CheckShowBull() {}
    // The box opening screen.
    virtual bool IsBoxScreenShown() { return false; }
    virtual void OpenResult(const std::array<std::int32_t, 8>& vBoxItem, const std::array<std::int32_t, 8>& vBoxIndex,
                            bool bAutoOver) {
        (void)vBoxItem;
        (void)vBoxIndex;
        (void)bAutoOver;
    }
    virtual void CloseResult() {}
    // The big minimap's switch: true turns the treasure-house sounds off.
    virtual bool IsCloseTHouseSound() { return false; }
};

#pragma once
// The part of the engine layer's list that needs no element type: code that
// holds lists of different element types can count, empty and trim them alike.

#include <cstdint>

class ListViewBase {
public:
    virtual ~ListViewBase() = default;

    // Number of elements (32-bit signed).
    virtual std::int32_t Count() const noexcept = 0;
    // Removes every element.
    virtual void Clear() noexcept = 0;
    // Removes the element at `index`, later ones move down; an index outside
    // 0..Count-1 is an IndexOutOfRangeError.
    virtual void RemoveAt(std::int32_t index) = 0;

    // Advanced by every change; a walk compares it at each step.
    std::uint32_t Stamp() const noexcept { return stamp_; }

protected:
    ListViewBase() = default;
    ListViewBase(const ListViewBase&) = default;
    ListViewBase& operator=(const ListViewBase&) = default;

    void Touch() noexcept { ++stamp_; }

private:
    std::uint32_t stamp_ = 0;
};

#pragma once
// The dungeon layout generator. Here only its room, which the dungeon map's
// recover data keeps and the player's save stores; the layout itself comes
// with the dungeon maps.

#include <cstdint>

class Generator2D {
public:
    // One room by its integer rectangle; a hallway cell is a room of its own.
    class Room {
    public:
        struct RectInt {
            std::int32_t x = 0;
            std::int32_t y = 0;
            std::int32_t width = 0;
            std::int32_t height = 0;
            bool operator==(const RectInt&) const = default;
        };

        Room() = default;
        Room(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
            : bounds{x, y, width, height} {}

        // Touching edges do not overlap.
        static bool Intersect(const Room& a, const Room& b) {
            return a.bounds.x < b.bounds.x + b.bounds.width && b.bounds.x < a.bounds.x + a.bounds.width &&
                   a.bounds.y < b.bounds.y + b.bounds.height && b.bounds.y < a.bounds.y + a.bounds.height;
        }

        bool operator==(const Room&) const = default;

        RectInt bounds;
    };
};

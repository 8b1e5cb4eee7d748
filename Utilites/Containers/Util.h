#pragma once
// List-to-array and the distance sort of ray hits.

#include <cstddef>
#include <iterator>
#include <limits>
#include <list>
#include <ranges>
#include <utility>
#include <vector>

class Util {
public:
    // Base of the ray-hit record, which adds the hit's normal, point and layer.
    class DistanceWrapper {
    public:
        DistanceWrapper() = default;
        explicit DistanceWrapper(float d) : distance(d) {}
        DistanceWrapper(const DistanceWrapper&) = default;
        DistanceWrapper& operator=(const DistanceWrapper&) = default;
        virtual ~DistanceWrapper() = default;

        float distance = 0.0f;
    };

    // The list's elements in list order.
    template <class T>
    static std::vector<T> LnkLst2Arr(const std::list<T>& lst) {
        return std::vector<T>(lst.begin(), lst.end());
    }

    // Sorts by distance, largest first, in place. Despite the name this is a
    // selection sort with an early stop, kept as it is because the order of
    // equal distances follows from it: for each position p, one bubbling walk
    // from p to the second-to-last position swaps every neighbour pair whose
    // first has the smaller distance and remembers where the strictly largest
    // value seen after each swap stands; a walk without a swap ends the sort,
    // otherwise that largest element is swapped into p.
    //
    // Elements are records derived from DistanceWrapper or pointers to them;
    // a null pointer counts as the smallest distance, so it ends up last
    // instead of crashing the sort.
    template <std::ranges::random_access_range R>
    static void QuickSort(R&& arr) {
        auto first = std::ranges::begin(arr);
        const auto count = static_cast<std::ptrdiff_t>(std::ranges::size(arr));
        for (std::ptrdiff_t p = 0; p < count; ++p) {
            std::ptrdiff_t largest = p;
            bool swapped = false;
            for (std::ptrdiff_t i = p; i + 1 < count; ++i) {
                if (DistanceOf(first[i]) < DistanceOf(first[i + 1])) {
                    std::ranges::iter_swap(first + i, first + i + 1);
                    swapped = true;
                }
                if (DistanceOf(first[i]) > DistanceOf(first[largest])) {
                    largest = i;
                }
            }
            if (!swapped) {
                return;
            }
            std::ranges::iter_swap(first + p, first + largest);
        }
    }

private:
    template <class T>
    static float DistanceOf(const T& e) {
        if constexpr (requires { e.distance; }) {
            return e.distance;
        } else {
            return e ? e->distance : -std::numeric_limits<float>::infinity();
        }
    }
};

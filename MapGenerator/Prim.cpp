/*
 * Grows a minimum spanning tree over vertices identified by position, so separate objects at one
 * place count as one. Positions are first turned into slot numbers, and the main loop then works
 * only on flags indexed by slot.
 */
#include "MapGenerator/Prim.h"

#include <unordered_map>

namespace {

// The tree's sets compare vertices by position; each distinct position gets
// one slot, so membership is a flag instead of a search.
class PositionSlots {
public:
    // Tries the pointer first and scans the positions only for an object not seen before, then
    // remembers the answer. Vertices must not move while the slots are in use.
    int SlotOf(const VertexPtr& v) {
        const auto known = slots_.find(v.get());
        if (known != slots_.end()) return known->second;
        int slot = -1;
        for (std::size_t i = 0; i < positions_.size() && slot < 0; ++i) {
            if (Vertex::SamePosition(positions_[i], v->Position)) slot = static_cast<int>(i);
        }
        if (slot < 0) {
            slot = static_cast<int>(positions_.size());
            positions_.push_back(v->Position);
        }
        slots_.emplace(v.get(), slot);
        return slot;
    }
    std::size_t Count() const { return positions_.size(); }

private:
    std::unordered_map<const Vertex*, int> slots_;
    std::vector<stage::Vector3> positions_;
};

}  // namespace

Prim::Edge::Edge(VertexPtr u, VertexPtr v) : ::Edge(std::move(u), std::move(v)) {
    // Reads the base's members because the parameters have already been moved from.
    Distance = stage::vec::Distance(U->Position, V->Position);
}

std::vector<Prim::Edge> Prim::MinimumSpanningTree(const std::vector<Edge>& edges, const VertexPtr& start) {
    std::vector<Edge> result;
    if (!start) return result;
    PositionSlots slots;
    std::vector<std::pair<int, int>> ends;
    ends.reserve(edges.size());
    for (const Edge& e : edges) ends.emplace_back(slots.SlotOf(e.U), slots.SlotOf(e.V));
    // Must come before the flags are sized: a start that lies on no edge gets a new slot here.
    const int startSlot = slots.SlotOf(start);
    std::vector<char> open(slots.Count(), 0);
    std::vector<char> closed(slots.Count(), 0);
    std::size_t openCount = 0;
    for (const auto& [u, v] : ends) {
        for (const int s : {u, v}) {
            if (!open[s]) ++openCount;
            open[s] = 1;
        }
    }
    closed[startSlot] = 1;
    while (openCount > 0) {
        std::size_t pick = edges.size();
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // Equal flags mean that both ends are in the tree, where the edge would close a loop,
            // or that both are still out of reach.
            if (closed[ends[i].first] == closed[ends[i].second]) continue;
            if (pick == edges.size() || edges[i].Distance < edges[pick].Distance) pick = i;
        }
        if (pick == edges.size()) break;
        result.push_back(edges[pick]);
        for (const int s : {ends[pick].first, ends[pick].second}) {
            if (open[s]) --openCount;
            open[s] = 0;
            closed[s] = 1;
        }
    }
    return result;
}

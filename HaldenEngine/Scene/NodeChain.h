#pragma once
// A result path: fresh nodes owned by the caller, linked from the head
// through `parent` to the last node. Empty stands for "no path". Nodes keep
// their addresses while the chain grows or moves, so the links stay valid.

#include "HaldenEngine/Scene/GraphNode.h"
#include "HaldenEngine/Scene/SearchNode.h"

#include <cstddef>
#include <deque>

template <class N>
class NodeChain {
public:
    NodeChain() = default;
    NodeChain(NodeChain&&) noexcept = default;
    NodeChain& operator=(NodeChain&&) noexcept = default;
    NodeChain(const NodeChain& o) : nodes_(o.nodes_) { Relink(); }
    NodeChain& operator=(const NodeChain& o) {
        if (this != &o) {
            nodes_ = o.nodes_;
            Relink();
        }
        return *this;
    }

    bool Empty() const { return nodes_.empty(); }
    std::size_t Count() const { return nodes_.size(); }
    N* Head() { return nodes_.empty() ? nullptr : &nodes_.front(); }
    const N* Head() const { return nodes_.empty() ? nullptr : &nodes_.front(); }
    N* Last() { return nodes_.empty() ? nullptr : &nodes_.back(); }
    const N* Last() const { return nodes_.empty() ? nullptr : &nodes_.back(); }
    const N& operator[](std::size_t i) const { return nodes_[i]; }

    void Clear() { nodes_.clear(); }
    // Drops every node after the head.
    void KeepHead() {
        if (nodes_.size() > 1) nodes_.erase(nodes_.begin() + 1, nodes_.end());
        if (!nodes_.empty()) nodes_.front().parent = nullptr;
    }
    // The next node becomes the head; the others keep their addresses.
    void DropHead() {
        if (!nodes_.empty()) nodes_.pop_front();
    }
    // The new node becomes the `parent` of the one before it.
    N& Append(N node) {
        node.parent = nullptr;
        nodes_.push_back(std::move(node));
        N& added = nodes_.back();
        if (nodes_.size() > 1) nodes_[nodes_.size() - 2].parent = &added;
        return added;
    }

    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    void Relink() {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            nodes_[i].parent = i + 1 < nodes_.size() ? &nodes_[i + 1] : nullptr;
    }

    std::deque<N> nodes_;
};

using SearchPath = NodeChain<SearchNode>;
using GraphPath = NodeChain<GraphNode>;

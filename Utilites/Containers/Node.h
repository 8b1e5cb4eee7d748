#pragma once

// Base of the path-search nodes.
class Node {
public:
    Node() = default;
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;
    virtual ~Node() = default;

    // The search score: the path cost so far plus the Manhattan distance to
    // the goal, set by the grid search.
    int f = 0;
};

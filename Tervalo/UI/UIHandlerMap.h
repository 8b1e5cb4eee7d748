#pragma once
// The handlers of one widget-event kind: per widget instance id, the
// handlers in the order they were added (the same one may stand twice).
// Ids come from SceneNode::CreationIndex, which the engine never hands out
// twice in a run, so a new widget never inherits a destroyed one's list.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stage {
class SceneNode;
}

template <class... Args>
class UIHandlerMap {
public:
    using Handler = std::function<void(stage::SceneNode*, Args...)>;

    // Appends; true when the widget already had a list of this kind.
    bool Append(std::uint64_t id, Handler handler) {
        auto [it, fresh] = m_lists.try_emplace(id);
        it->second.push_back(std::move(handler));
        return !fresh;
    }
    void Remove(std::uint64_t id) { m_lists.erase(id); }
    bool Has(std::uint64_t id) const { return m_lists.contains(id); }
    std::size_t Count(std::uint64_t id) const {
        auto it = m_lists.find(id);
        return it == m_lists.end() ? 0 : it->second.size();
    }

    // Calls the list of `id` with the arguments; false when it has none. A
    // handler may add or remove handlers of this very list: the walk runs
    // over a copy, so it sees the list as it stood when the event came.
    bool Dispatch(std::uint64_t id, stage::SceneNode* obj, Args... args) const {
        auto it = m_lists.find(id);
        if (it == m_lists.end()) return false;
        const std::vector<Handler> walk = it->second;
        for (const Handler& handler : walk) handler(obj, args...);
        return true;
    }

private:
    std::unordered_map<std::uint64_t, std::vector<Handler>> m_lists;
};

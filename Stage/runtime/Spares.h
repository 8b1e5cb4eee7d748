#pragma once
// Objects that a cycle makes and drops in turn, kept for the next round so
// that the cycle allocates only while it grows past its largest round.
//
// SharedSpares: shared records. Keep takes a record back only when no one
// else holds it, and only up to the room reserved when the list was made
// (so that keeping never allocates), and resets it to a default-made value
// at once (a kept record holds nothing of its last use); Take answers a
// kept record, or a new one.
//
// ScratchVector: a vector borrowed for one call from the thread's kept
// vectors and given back empty, its room kept. A call inside the call
// borrows another one, so a nested use never sees the outer one's items.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace stage {

template <class T>
class SharedSpares {
public:
    explicit SharedSpares(std::size_t nRoom) { m_kept.reserve(nRoom); }

    std::shared_ptr<T> Take() {
        if (m_kept.empty()) return std::make_shared<T>();
        std::shared_ptr<T> record = std::move(m_kept.back());
        m_kept.pop_back();
        return record;
    }

    // A kept record made a copy of `value`.
    std::shared_ptr<T> Take(const T& value) {
        if (m_kept.empty()) return std::make_shared<T>(value);
        std::shared_ptr<T> record = std::move(m_kept.back());
        m_kept.pop_back();
        *record = value;
        return record;
    }

    // Leaves `record` empty either way.
    void Keep(std::shared_ptr<T>& record) {
        if (record && record.use_count() == 1 && m_kept.size() < m_kept.capacity()) {
            *record = T{};
            m_kept.push_back(std::move(record));
        }
        record.reset();
    }

    // Keeps what it can of the list and empties it, its room kept.
    void KeepAll(std::vector<std::shared_ptr<T>>& records) {
        for (std::shared_ptr<T>& record : records) Keep(record);
        records.clear();
    }

    // Makes records until `count` are kept (within the room).
    void Fill(std::size_t count) {
        while (m_kept.size() < count && m_kept.size() < m_kept.capacity()) m_kept.push_back(std::make_shared<T>());
    }

    std::size_t Kept() const { return m_kept.size(); }

private:
    std::vector<std::shared_ptr<T>> m_kept;
};

template <class T>
class ScratchVector {
public:
    ScratchVector() {
        std::vector<std::vector<T>>& kept = Kept();
        if (!kept.empty()) {
            m_items = std::move(kept.back());
            kept.pop_back();
        }
    }
    ~ScratchVector() {
        m_items.clear();
        Kept().push_back(std::move(m_items));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return m_items; }
    std::vector<T>* operator->() { return &m_items; }

    // Keeps at least nVectors vectors of room for nRoom items each, so
    // that as many borrowed at once allocate nothing.
    static void Reserve(std::size_t nVectors, std::size_t nRoom) {
        std::vector<std::vector<T>>& kept = Kept();
        if (kept.capacity() < nVectors) kept.reserve(nVectors);
        for (std::vector<T>& items : kept) {
            if (items.capacity() < nRoom) items.reserve(nRoom);
        }
        while (kept.size() < nVectors) {
            kept.emplace_back();
            kept.back().reserve(nRoom);
        }
    }

private:
    static std::vector<std::vector<T>>& Kept() {
        thread_local std::vector<std::vector<T>> kept;
        return kept;
    }

    std::vector<T> m_items;
};

}  // namespace stage

#include "Stage/core/SharedText.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace stage {

struct SharedText::Record {
    std::string text;
    std::size_t holders = 0;
};

namespace {

// Keyed by a view of the record's own characters, which stay put while the
// record lives. A record let go is kept with its entry, up to kSpares of
// them, for the next new text: a node renamed after each creature it shows
// or an image moved between atlases frame after frame then writes the text
// into a kept record (in place, as its own string was) and allocates
// nothing; the entry goes back without a rehash, as the map held it before.
struct SharedTextPool {
    using Map = std::unordered_map<std::string_view, void*>;
    static constexpr std::size_t kSpares = 64;
    std::mutex lock;
    Map records;
    std::vector<Map::node_type> spares;
};

// Never destroyed: holders in static objects may go after any pool would.
SharedTextPool& Pool() {
    static auto* pool = [] {
        auto* p = new SharedTextPool;
        p->spares.reserve(SharedTextPool::kSpares);
        return p;
    }();
    return *pool;
}

// Never destroyed either, for the same holders.
const std::string& EmptyText() {
    static const auto* empty = new std::string;
    return *empty;
}

}  // namespace

SharedText::SharedText(std::string_view text) {
    if (text.empty()) return;
    SharedTextPool& pool = Pool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    auto it = pool.records.find(text);
    if (it == pool.records.end() && !pool.spares.empty()) {
        SharedTextPool::Map::node_type entry = std::move(pool.spares.back());
        pool.spares.pop_back();
        auto* record = static_cast<Record*>(entry.mapped());
        record->text.assign(text);
        entry.key() = std::string_view(record->text);
        it = pool.records.insert(std::move(entry)).position;
    } else if (it == pool.records.end()) {
        auto* record = new Record{std::string(text), 0};
        it = pool.records.emplace(std::string_view(record->text), record).first;
    }
    record_ = static_cast<Record*>(it->second);
    ++record_->holders;
}

SharedText::SharedText(const SharedText& other) : record_(other.record_) {
    if (!record_) return;
    const std::lock_guard<std::mutex> hold(Pool().lock);
    ++record_->holders;
}

SharedText& SharedText::operator=(const SharedText& other) {
    if (record_ == other.record_) return *this;
    SharedText copy(other);
    return *this = std::move(copy);
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    if (this == &other) return *this;
    SharedText gone(std::move(*this));
    record_ = other.record_;
    other.record_ = nullptr;
    return *this;
}

SharedText::~SharedText() {
    if (!record_) return;
    SharedTextPool& pool = Pool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    if (--record_->holders > 0) return;
    SharedTextPool::Map::node_type entry = pool.records.extract(std::string_view(record_->text));
    if (pool.spares.size() < SharedTextPool::kSpares) {
        pool.spares.push_back(std::move(entry));
        return;
    }
    delete record_;
}

const std::string& SharedText::Str() const { return record_ ? record_->text : EmptyText(); }

std::size_t SharedText::HeldCount() {
    SharedTextPool& pool = Pool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    return pool.records.size();
}

}  // namespace stage

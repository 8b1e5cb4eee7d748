#include "Stage/core/SharedText.h"

#include <mutex>
#include <unordered_map>

namespace stage {

struct SharedText::Record {
    std::string text;
    std::size_t holders = 0;
};

namespace {

// Keyed by a view of the record's own characters, which stay put while the
// record lives.
struct SharedTextPool {
    std::mutex lock;
    std::unordered_map<std::string_view, void*> records;
};

// Never destroyed: holders in static objects may go after any pool would.
SharedTextPool& Pool() {
    static auto* pool = new SharedTextPool;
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
    if (it == pool.records.end()) {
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
    pool.records.erase(std::string_view(record_->text));
    delete record_;
}

const std::string& SharedText::Str() const { return record_ ? record_->text : EmptyText(); }

std::size_t SharedText::HeldCount() {
    SharedTextPool& pool = Pool();
    const std::lock_guard<std::mutex> hold(pool.lock);
    return pool.records.size();
}

}  // namespace stage

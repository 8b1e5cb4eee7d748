/*
 * Keeps typed values in a sorted map and converts it to and from a JSON file. Load runs once, from
 * the constructor, and either accepts the whole file or sets it aside. Afterwards the getters and
 * setters work on the map alone, and changes raise a dirty flag that Flush lowers once the file is
 * written. The shared instance sits in a single slot, created on first use and destroyed by
 * ResetInstance, which saves pending changes through the destructor.
 */
#include "Stage/prefs/KeyValueStore.h"

#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

namespace stage {

namespace {
std::unique_ptr<KeyValueStore>& Slot() {
    static std::unique_ptr<KeyValueStore> slot;
    return slot;
}
constexpr const char* kFormat = "stage.prefs/1";
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

KeyValueStore::~KeyValueStore() {
    if (dirty_) Flush();
}

// The path is taken when the store is created, so an AppFolders override must be set before the
// first call or be followed by ResetInstance. References handed out earlier dangle after a reset.
KeyValueStore& KeyValueStore::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<KeyValueStore>(AppFolders::PersistentDataPath() / kFileName);
    return *s;
}

void KeyValueStore::ResetInstance() { Slot().reset(); }

void KeyValueStore::Load() {
    auto bytes = AtomicFile::Read(file_);
    if (!bytes) return;  // no file yet
    // Moving the file away first keeps a later Flush from writing over it. The map is cleared
    // because entries before the bad one may already be in it. The dirty flag stays down, so no
    // new file appears until something changes.
    auto damaged = [&](const char* why) {
        spdlog::error("Preferences {}: {}; kept as {}.damaged and starting empty", file_.string(), why,
                      file_.string());
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".damaged", ec);
        values_.clear();
    };
    // The last argument turns exceptions off; bad input gives a discarded document, tested on the
    // next line.
    const auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return damaged("not valid JSON");
    auto fmt = doc.find("format");
    auto vals = doc.find("values");
    if (fmt == doc.end() || *fmt != kFormat || vals == doc.end() || !vals->is_object()) {
        return damaged("not a preferences file");
    }
    for (auto it = vals->begin(); it != vals->end(); ++it) {
        const auto& v = it.value();
        // Each value is an object with exactly one member, whose name gives the type.
        if (!v.is_object() || v.size() != 1) return damaged("a value of unknown shape");
        // A mismatch between name and content, such as {"int": 1.5}, falls through to the last
        // branch and counts as damage.
        if (auto i = v.find("int"); i != v.end() && i->is_number_integer()) {
            const auto n = i->get<std::int64_t>();
            // Checked in 64 bits before narrowing: 2147483648 is refused, where a bare cast would
            // change the value.
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return damaged("an int out of range");
            values_[it.key()] = static_cast<int>(n);
        } else if (auto f = v.find("float"); f != v.end() && f->is_number()) {
            // Beyond single precision the value would be kept as infinity,
            // which the next save writes as null: the file would then read
            // as damaged and every preference be set aside with it.
            const double d = f->get<double>();
            // Written as a negated comparison so that NaN, which compares false with everything,
            // would be refused as well.
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
                return damaged("a float out of range");
            }
            values_[it.key()] = static_cast<float>(d);
        } else if (auto t = v.find("text"); t != v.end() && t->is_string()) {
            values_[it.key()] = t->get<std::string>();
        } else {
            return damaged("a value of unknown type");
        }
    }
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if gives null when another type is stored, so SetFloat followed by GetInt on one key
    // returns the default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // The assignment replaces the type as well as the value. The flag is raised even when the
    // value is the same as before.
    values_[std::string(key)] = value;
    dirty_ = true;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; such a value could never be read back.
        spdlog::error("Preferences: {} = {} refused; only finite floats can be stored", key, value);
        return;
    }
    values_[std::string(key)] = value;
    dirty_ = true;
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing, so it does not cause a write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool KeyValueStore::Flush() {
    if (!dirty_) return true;
    // A store without a file has nowhere to save to. The flag is lowered and true returned, while
    // the values stay in the map.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    nlohmann::json vals = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) {
            vals[k] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&v)) {
            // Widening to double is exact, so the cast back in Load yields the same float: 0.1f is
            // written as about 0.10000000149 and reads back as 0.1f.
            vals[k] = {{"float", static_cast<double>(*f)}};
        } else {
            vals[k] = {{"text", std::get<std::string>(v)}};
        }
    }
    const nlohmann::json doc = {{"format", kFormat}, {"values", vals}};
    // Replacement of invalid UTF-8 keeps one bad text from making the whole
    // file unwritable.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Readable by the owner alone. On failure the dirty flag stays up, so the next Flush or the
    // destructor tries again.
    if (!AtomicFile::Write(file_, text, 0600)) return false;
    dirty_ = false;
    return true;
}

}  // namespace stage

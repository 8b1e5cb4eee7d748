#pragma once
// Stored preferences: typed int, float and text values under text keys, kept
// in one file across runs. Reading a key as another type than it was stored
// with gives the default. Changes are kept in
// memory until Flush (also run by the destructor); the file is written
// whole through AtomicFile. A damaged file is set aside as "<file>.damaged"
// (logged) and the store starts empty, so nothing is overwritten unseen.
//
// File: JSON {"format": "stage.prefs/1", "values": {"key": {"int": 1},
// "k2": {"float": 0.5}, "k3": {"text": "x"}}}, keys in sorted order.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace stage {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    // A store on the file (loaded now when present); an empty path keeps
    // the store in memory only.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store in AppFolders::PersistentDataPath()/prefs.json.
    static KeyValueStore& GetInstance();
    static void ResetInstance();

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& def = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed; false when that failed (the
    // changes stay pending).
    bool Flush();
    bool IsDirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace stage

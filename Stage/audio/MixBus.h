#pragma once
// audio.mixer: the mixer of the game's sound (a "stage.mixer/1" document:
// a tree of named groups and a list of named snapshots).
//
//   {"format": "stage.mixer/1", "groups": {"name": "Master", "children": [
//      {"name": "Effect"}, {"name": "UI"}]}, "snapshots": ["Normal", "Fight"]}
//
// Groups are known by their path from the root ("Master/Effect"). A
// snapshot transition changes the current snapshot at once; its progress
// runs on real time over the given seconds.
//
// Settings: mixer (the document inline) or mixerEntry (an entry holding it).

#include "Stage/scene/NodeComponent.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory;

class MixBus : public CopyableComponent<MixBus> {
public:
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::MixBus); }
    static constexpr const char* kFormat = "stage.mixer/1";

    void ReadSettings(const SettingsReader& s) override;
    // False (logged, nothing changed) for a document that is not a mixer.
    bool Load(const nlohmann::json& doc);

    const std::vector<std::string>& GroupPaths() const { return groups_; }
    const std::vector<std::string>& Snapshots() const { return snapshots_; }
    // The groups whose path holds the text as whole segments, in tree order;
    // every group for an empty text.
    std::vector<std::string> FindMatchingGroups(std::string_view text) const;

    // False for an unknown snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    const std::string& CurrentSnapshot() const { return current_; }
    // 0 to 1 over the last transition; 1 when none runs.
    float TransitionProgress() const;

    void Advance(float realSeconds);

    static void Register(ComponentFactory& factory);

private:
    std::vector<std::string> groups_;  // tree order, pre-order
    std::vector<std::string> snapshots_;
    std::string current_;
    float elapsed_ = 0.0f, duration_ = 0.0f;
};

}  // namespace stage

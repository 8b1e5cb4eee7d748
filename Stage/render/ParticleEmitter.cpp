/*
 * Records the orders given to a particle system and passes them on to the systems below when
 * asked. Play, Stop, Clear and Simulate share one walk that picks the targets and runs a small
 * function on each, so each emitter keeps its own counts and state.
 */
#include "Stage/render/ParticleEmitter.h"

#include "Stage/render/NamedSetting.h"
#include "Stage/scene/SceneNode.h"

namespace stage {

namespace {
constexpr std::pair<const char*, ParticleRenderMode> kModes[] = {{"billboard", ParticleRenderMode::Billboard},
                                                                 {"stretched", ParticleRenderMode::Stretched},
                                                                 {"horizontal", ParticleRenderMode::Horizontal},
                                                                 {"vertical", ParticleRenderMode::Vertical},
                                                                 {"mesh", ParticleRenderMode::Mesh}};
}  // namespace

void ParticleEmitter::ReadSettings(const SettingsReader& s) {
    startSize_ = s.GetFloat("startSize", startSize_);
    startSizeMultiplier_ = s.GetFloat("startSizeMultiplier", startSizeMultiplier_);
    startLifetime_ = s.GetFloat("startLifetime", startLifetime_);
    startLifetimeMultiplier_ = s.GetFloat("startLifetimeMultiplier", startLifetimeMultiplier_);
    renderMode_ = ReadNamedSetting(s, "renderMode", renderMode_, kModes);
    playOnAwake_ = s.GetBool("playOnAwake", playOnAwake_);
}

void ParticleEmitter::OnEnabled() {
    // Starts this emitter alone, leaving the ones below to their own playOnAwake. The playing_
    // test keeps one that a parent's Play has already started from being counted twice.
    if (playOnAwake_ && !playing_) Play(false);
}

template <class F>
void ParticleEmitter::ForSelfAndChildren(bool withChildren, F&& f) {
    SceneNode* n = Node();
    // Without a node there is no tree to search, so the emitter acts on itself even when children
    // were asked for.
    if (!withChildren || !n) {
        f(*this);
        return;
    }
    for (ParticleEmitter* e : n->GetComponentsInChildren<ParticleEmitter>()) f(*e);
}

void ParticleEmitter::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) {
        e.playing_ = true;
        ++e.plays_;
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) {
        e.playing_ = false;
        ++e.stops_;
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& e) { ++e.clears_; });
}

void ParticleEmitter::Simulate(float time, bool withChildren, bool restart, bool fixedTimeStep) {
    ForSelfAndChildren(withChildren, [&](ParticleEmitter& e) {
        ++e.simulates_;
        // The arguments are stored as the caller gave them, so a child reached by the walk also
        // shows withChildren as true. The play state is left alone.
        e.lastSimulate_ = {time, withChildren, restart, fixedTimeStep};
    });
}

}  // namespace stage

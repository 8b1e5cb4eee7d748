#pragma once
// A particle system (node kind render.particles), recording: its start size
// and start lifetime (each with a multiplier), render mode and the play
// state that play, stop, clear and simulate leave; nothing is simulated.
// "With children" reaches the particle systems on active nodes below.
//
// Settings: startSize, startSizeMultiplier, startLifetime,
// startLifetimeMultiplier, renderMode ("billboard", "stretched",
// "horizontal", "vertical", "mesh" or 0..4), playOnAwake.

#include "Stage/scene/NodeComponent.h"

namespace stage {

enum class ParticleRenderMode { Billboard = 0, Stretched = 1, Horizontal = 2, Vertical = 3, Mesh = 4 };

class ParticleEmitter : public CopyableComponent<ParticleEmitter> {
public:
    struct SimulateCall {
        float time = 0.0f;
        bool withChildren = true;
        bool restart = true;
        bool fixedTimeStep = true;
    };

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;

    float StartSize() const { return startSize_; }
    void SetStartSize(float v) { startSize_ = v; }
    float StartSizeMultiplier() const { return startSizeMultiplier_; }
    void SetStartSizeMultiplier(float v) { startSizeMultiplier_ = v; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float v) { startLifetime_ = v; }
    float StartLifetimeMultiplier() const { return startLifetimeMultiplier_; }
    void SetStartLifetimeMultiplier(float v) { startLifetimeMultiplier_ = v; }
    ParticleRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(ParticleRenderMode m) { renderMode_ = m; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float time, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    bool IsPlaying() const { return playing_; }

    int PlayCount() const { return plays_; }
    int StopCount() const { return stops_; }
    int ClearCount() const { return clears_; }
    int SimulateCount() const { return simulates_; }
    const SimulateCall& LastSimulate() const { return lastSimulate_; }

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    float startSize_ = 1.0f;
    float startSizeMultiplier_ = 1.0f;
    float startLifetime_ = 5.0f;
    float startLifetimeMultiplier_ = 1.0f;
    ParticleRenderMode renderMode_ = ParticleRenderMode::Billboard;
    bool playOnAwake_ = true;
    bool playing_ = false;
    int plays_ = 0;
    int stops_ = 0;
    int clears_ = 0;
    int simulates_ = 0;
    SimulateCall lastSimulate_;
};

}  // namespace stage

/*
 * Plays named clips of keyed curves that drive alpha, position and scale on the own node and on
 * nodes found by path. Each clip in clips_ has its time, speed and playing flag at the same index
 * in states_. Every frame OnFrame passes a clock delta to Advance, which moves the playing states,
 * and Apply turns each state's time into a pose. Several clips can play at once; they are applied
 * in list order, so the later one wins where two drive the same property.
 */
#include "Stage/ui/WidgetAnimation.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/UiSettings.h"
#include "Stage/ui/Widget.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

bool ReadProperty(const std::string& s, WidgetAnimation::Property& out) {
    using P = WidgetAnimation::Property;
    static const std::pair<const char*, P> kNames[] = {
        {"alpha", P::Alpha},   {"position.x", P::PositionX}, {"position.y", P::PositionY}, {"position.z", P::PositionZ},
        {"scale", P::Scale},   {"scale.x", P::ScaleX},       {"scale.y", P::ScaleY},       {"scale.z", P::ScaleZ},
    };
    for (const auto& [n, p] : kNames) {
        if (s == n) {
            out = p;
            return true;
        }
    }
    return false;
}

}  // namespace

void WidgetAnimation::ReadSettings(const SettingsReader& s) {
    playAutomatically = s.GetBool("playAutomatically", playAutomatically);
    ignoreTimeScale = s.GetBool("ignoreTimeScale", ignoreTimeScale);
    defaultClip_ = s.GetString("clip", defaultClip_);
    const nlohmann::json* clips = s.Raw("clips");
    // Without a clips entry the clips already held stay; with one, its clips are added to them or
    // replace those of the same name.
    if (!clips) return;
    if (!clips->is_array()) {
        spdlog::error("{}: clips is not a list; ignored", s.Context());
        return;
    }
    for (const auto& c : *clips) {
        auto name = c.is_object() ? c.find("name") : c.end();
        // The order of these tests matters: get<std::string>() throws on a value that is not a
        // string, so the type is checked first.
        if (!c.is_object() || name == c.end() || !name->is_string() || name->get<std::string>().empty()) {
            spdlog::error("{}: a clip has no name; left out", s.Context());
            continue;
        }
        Clip clip;
        clip.name = name->get<std::string>();
        if (auto l = c.find("length"); l != c.end()) {
            // Zero is accepted as a length, and the playback code guards its divisions for it. A
            // rejected length leaves the default of Clip in place.
            if (l->is_number() && std::isfinite(l->get<double>()) && l->get<double>() >= 0.0) clip.length = l->get<float>();
            else spdlog::error("{}: clip {} has a bad length; 1 second is used", s.Context(), clip.name);
        }
        if (auto w = c.find("wrap"); w != c.end() && w->is_string()) {
            const std::string v = w->get<std::string>();
            if (v == "once") clip.wrap = Wrap::Once;
            else if (v == "loop") clip.wrap = Wrap::Loop;
            else if (v == "pingPong") clip.wrap = Wrap::PingPong;
            else if (v == "clampForever") clip.wrap = Wrap::ClampForever;
            else spdlog::error("{}: clip {} has the unknown wrap \"{}\"", s.Context(), clip.name, v);
        }
        if (auto tracks = c.find("tracks"); tracks != c.end() && tracks->is_array()) {
            for (const auto& t : *tracks) {
                Track track;
                auto prop = t.is_object() ? t.find("property") : t.end();
                auto keys = t.is_object() ? t.find("keys") : t.end();
                // The condition also does the reading: ReadProperty and ReadCurve fill the track
                // as they are tested. A failure drops only this track, and the clip is still added
                // with the rest.
                if (prop == t.end() || !prop->is_string() || !ReadProperty(prop->get<std::string>(), track.property) ||
                    keys == t.end() || !uisettings::ReadCurve(*keys, track.curve)) {
                    spdlog::error("{}: clip {} has a track without a known property or keys; left out", s.Context(),
                                  clip.name);
                    continue;
                }
                // A track without a path keeps an empty one, which Apply takes as the component's
                // own node.
                if (auto p = t.find("path"); p != t.end() && p->is_string()) track.path = p->get<std::string>();
                clip.tracks.push_back(std::move(track));
            }
        }
        AddClip(std::move(clip));
    }
}

void WidgetAnimation::AddClip(Clip clip) {
    const int i = Index(clip.name);
    if (i >= 0) {
        // Only the clip is replaced. Its state stays, so a clip that is playing goes on from its
        // current time and speed with the new tracks.
        clips_[static_cast<std::size_t>(i)] = std::move(clip);
        return;
    }
    clips_.push_back(std::move(clip));
    // Must grow together with clips_, since both are read with the same index.
    states_.emplace_back();
}

int WidgetAnimation::Index(std::string_view name) const {
    if (name.empty()) {
        // An empty name means the default clip, or the first clip when no default is set. A
        // default that names no existing clip gives -1 and does not fall back to the first.
        if (!defaultClip_.empty()) name = defaultClip_;
        else return clips_.empty() ? -1 : 0;
    }
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool WidgetAnimation::HasClip(std::string_view name) const { return Index(name) >= 0; }

std::string WidgetAnimation::DefaultClip() const {
    const int i = Index({});
    return i >= 0 ? clips_[static_cast<std::size_t>(i)].name : std::string();
}

float WidgetAnimation::Length(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? clips_[static_cast<std::size_t>(i)].length : 0.0f;
}

void WidgetAnimation::OnEnabled() {
    // The check for clips keeps Play from logging a warning on a component that has none.
    if (playAutomatically && !clips_.empty()) Play();
}

bool WidgetAnimation::Play(std::string_view name) {
    const int i = Index(name);
    if (i < 0) {
        spdlog::warn("WidgetAnimation{}: no clip \"{}\"", Node() ? " on " + Node()->Path() : std::string(), name);
        return false;
    }
    State& st = states_[static_cast<std::size_t>(i)];
    const Clip& c = clips_[static_cast<std::size_t>(i)];
    // A clip that has run out starts over from the end it plays from: with length 1, a time of 1
    // goes to 0 at speed 1, and a time of 0 goes to 1 at speed -1. A clip at 0.4 resumes there.
    // Loop and PingPong wrap their time and need no rewind.
    if (c.wrap == Wrap::Once || c.wrap == Wrap::ClampForever) {
        if (st.speed >= 0.0f && st.time >= c.length) st.time = 0.0f;
        if (st.speed < 0.0f && st.time <= 0.0f) st.time = c.length;
    }
    st.playing = true;
    // Poses the nodes at once, so they do not show their old state until the next frame.
    Apply(c, st.time);
    return true;
}

// Rewinds every state but applies nothing, so the nodes keep the pose they last had.
void WidgetAnimation::Stop() {
    for (auto& st : states_) {
        st.playing = false;
        st.time = 0.0f;
    }
}

void WidgetAnimation::Stop(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return;
    states_[static_cast<std::size_t>(i)].playing = false;
    states_[static_cast<std::size_t>(i)].time = 0.0f;
}

bool WidgetAnimation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

bool WidgetAnimation::IsPlaying(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 && states_[static_cast<std::size_t>(i)].playing;
}

float WidgetAnimation::Time(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? states_[static_cast<std::size_t>(i)].time : 0.0f;
}

void WidgetAnimation::SetTime(std::string_view name, float t) {
    const int i = Index(name);
    // A time that is not finite is refused, because std::clamp would let NaN through and it would
    // then reach the curves.
    if (i < 0 || !std::isfinite(t)) return;
    // Only the state moves here; the pose follows with the next Sample, or with Advance if the
    // clip is playing.
    states_[static_cast<std::size_t>(i)].time = std::clamp(t, 0.0f, clips_[static_cast<std::size_t>(i)].length);
}

float WidgetAnimation::Speed(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? states_[static_cast<std::size_t>(i)].speed : 0.0f;
}

void WidgetAnimation::SetSpeed(std::string_view name, float speed) {
    const int i = Index(name);
    if (i < 0 || !std::isfinite(speed)) return;
    // A negative speed plays backwards, and 0 holds the time while the clip still counts as
    // playing.
    states_[static_cast<std::size_t>(i)].speed = speed;
}

void WidgetAnimation::Apply(const Clip& clip, float time) {
    SceneNode* self = Node();
    if (!self) return;
    float t = time;
    if (clip.wrap == Wrap::PingPong && clip.length > 0.0f) {
        // The state's time runs on; the pose goes there and back.
        const float cycle = std::fmod(time, 2.0f * clip.length);
        // With length 2 the cycle is 4 long: a time of 3 is on the way back and gives 4 - 3 = 1.
        t = cycle <= clip.length ? cycle : 2.0f * clip.length - cycle;
    } else if (clip.wrap == Wrap::Loop && clip.length > 0.0f) {
        // A time exactly at the length, which SetTime allows, shows the pose of time 0.
        t = std::fmod(time, clip.length);
    }
    for (const Track& tr : clip.tracks) {
        // Looked up on each call, so a track whose node does not exist now is skipped and takes
        // effect once the node is there.
        SceneNode* n = tr.path.empty() ? self : self->FindChild(tr.path);
        if (!n) continue;
        const float v = tr.curve.Evaluate(t);
        auto& pl = n->GetPlacement();
        // Read afresh for each track, so a position.y track keeps the x that an earlier position.x
        // track has just written.
        Vector3 p = pl.LocalPosition();
        Vector3 s = pl.LocalScale();
        switch (tr.property) {
            case Property::Alpha:
                // A panel takes the alpha in place of the widgets on its node. Widget::FinalAlpha
                // multiplies by the panel's alpha, so setting both to 0.5 would show the widget at
                // 0.25.
                if (ClipPanel* panel = n->GetComponent<ClipPanel>()) panel->SetAlpha(v);
                else
                    for (Widget* w : n->GetComponents<Widget>()) w->SetAlpha(v);
                break;
            case Property::PositionX: p.x = v; pl.SetLocalPosition(p); break;
            case Property::PositionY: p.y = v; pl.SetLocalPosition(p); break;
            case Property::PositionZ: p.z = v; pl.SetLocalPosition(p); break;
            case Property::Scale: pl.SetLocalScale({v, v, v}); break;
            case Property::ScaleX: s.x = v; pl.SetLocalScale(s); break;
            case Property::ScaleY: s.y = v; pl.SetLocalScale(s); break;
            case Property::ScaleZ: s.z = v; pl.SetLocalScale(s); break;
        }
    }
}

void WidgetAnimation::Sample() {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (states_[i].playing) Apply(clips_[i], states_[i].time);
    }
}

void WidgetAnimation::Sample(std::string_view name) {
    const int i = Index(name);
    // Works for a clip that is not playing too, so SetTime followed by this call shows a chosen
    // moment.
    if (i >= 0) Apply(clips_[static_cast<std::size_t>(i)], states_[static_cast<std::size_t>(i)].time);
}

void WidgetAnimation::Advance(float seconds) {
    // Written as a negated comparison so that NaN is refused along with negative steps; running
    // backwards is left to the state's speed.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        State& st = states_[i];
        if (!st.playing) continue;
        const Clip& c = clips_[i];
        st.time += seconds * st.speed;
        switch (c.wrap) {
            case Wrap::Once:
                // The time is pinned to the end before the flag is cleared, and Apply below still
                // runs, so a long frame lands exactly on the last pose.
                if (st.speed >= 0.0f && st.time >= c.length) {
                    st.time = c.length;
                    st.playing = false;
                } else if (st.speed < 0.0f && st.time <= 0.0f) {
                    st.time = 0.0f;
                    st.playing = false;
                }
                break;
            // Never clears the playing flag, so the end pose is written again on every frame until
            // Stop is called.
            case Wrap::ClampForever: st.time = std::clamp(st.time, 0.0f, c.length); break;
            case Wrap::Loop:
            case Wrap::PingPong: {
                // Keep the time within one period so it never loses precision.
                const float period = c.wrap == Wrap::Loop ? c.length : 2.0f * c.length;
                // A clip of length 0 has no period, and fmod by 0 would give NaN.
                if (period <= 0.0f) {
                    st.time = 0.0f;
                } else {
                    st.time = std::fmod(st.time, period);
                    // fmod keeps the sign of its first argument. For a loop of length 1 played
                    // backwards, -0.25 becomes 0.75.
                    if (st.time < 0.0f) st.time += period;
                }
                break;
            }
        }
        Apply(c, st.time);
    }
}

void WidgetAnimation::OnFrame() {
    World* w = GetWorld();
    if (!w) return;
    const FrameClock& c = w->Clock();
    // The unscaled delta lets a clip run at its own pace while the world's time is slowed or
    // paused.
    Advance(ignoreTimeScale ? c.UnscaledDeltaTime() : c.DeltaTime());
}

}  // namespace stage

/*
 * Starts a clip on a WidgetAnimation and polls it in the late-frame pass until it stops playing,
 * then runs the finish list and may hide the node. Play arms watching_; both a natural end and
 * Finish go through Finished, which disarms it. lastDirection_ outlives a run, so that the next
 * toggle can turn it round.
 */
#include "Stage/ui/ActiveAnimation.h"

#include "Stage/scene/SceneNode.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
ActiveAnimation* g_current = nullptr;
}

ActiveAnimation* ActiveAnimation::Current() { return g_current; }

ActiveAnimation* ActiveAnimation::Play(WidgetAnimation& animation, const std::string& clip, Direction direction,
                                       EnableCondition enable, DisableCondition disable) {
    SceneNode* n = animation.Node();
    if (!n) return nullptr;
    if (!n->ActiveInHierarchy()) {
        if (enable != EnableCondition::EnableThenPlay) return nullptr;
        n->SetActive(true);
        if (!n->ActiveInHierarchy()) {
            spdlog::warn("ActiveAnimation: {} stays hidden under an inactive parent; nothing plays", n->Path());
            return nullptr;
        }
    }
    if (!animation.HasClip(clip)) {
        spdlog::warn("ActiveAnimation: {} has no clip \"{}\"", n->Path(), clip);
        return nullptr;
    }
    ActiveAnimation* aa = n->GetComponent<ActiveAnimation>();
    if (!aa) aa = n->AddComponent<ActiveAnimation>();
    aa->animation_ = ComponentRef<WidgetAnimation>(&animation);
    aa->clip_ = clip;
    int dir = static_cast<int>(direction);
    // Toggle (0) plays forward the first time, then negates the last direction: 1 gives -1, and -1
    // gives 1.
    if (dir == 0) dir = aa->lastDirection_ == 0 ? 1 : -aa->lastDirection_;
    aa->lastDirection_ = dir;
    aa->disable_ = disable;
    aa->onFinished.Clear();
    aa->SetEnabled(true);
    animation.SetSpeed(clip, static_cast<float>(dir));
    animation.Play(clip);
    aa->watching_ = true;
    return aa;
}

bool ActiveAnimation::IsPlaying() const {
    const WidgetAnimation* a = animation_.Get();
    return watching_ && a && a->IsPlaying(clip_);
}

void ActiveAnimation::OnLateFrame() {
    if (!watching_) return;
    WidgetAnimation* a = animation_.Get();
    if (!a) {
        // The animation is gone: watching ends without running the finish list.
        watching_ = false;
        return;
    }
    if (!a->IsPlaying(clip_)) Finished();
}

void ActiveAnimation::Finish() {
    WidgetAnimation* a = animation_.Get();
    if (!a || !watching_) return;
    a->SetTime(clip_, lastDirection_ >= 0 ? a->Length(clip_) : 0.0f);
    a->Sample(clip_);
    a->Stop(clip_);
    // Set once more so that the clip's time rests on the end point whatever Stop does to it.
    a->SetTime(clip_, lastDirection_ >= 0 ? a->Length(clip_) : 0.0f);
    Finished();
}

void ActiveAnimation::Reset() {
    WidgetAnimation* a = animation_.Get();
    if (!a) return;
    a->SetTime(clip_, lastDirection_ >= 0 ? 0.0f : a->Length(clip_));
    a->Sample(clip_);
}

void ActiveAnimation::Finished() {
    // Cleared before the list runs, so a handler that calls Play again keeps its new watch.
    watching_ = false;
    // Saved and put back so that a finish nested inside a handler leaves Current() right for the
    // outer one.
    ActiveAnimation* saved = g_current;
    g_current = this;
    onFinished.Invoke();
    g_current = saved;
    if (disable_ != DisableCondition::DoNotDisable && static_cast<int>(disable_) == lastDirection_) {
        if (SceneNode* n = Node()) n->SetActive(false);
    }
}

}  // namespace stage

/*
 * Projects two marker nodes through a source camera and turns the result into a normalised screen
 * rectangle for the camera on its own node. The three nodes are held as references and looked up
 * again on each Apply, which runs every late frame, so moving markers or a changed screen size are
 * followed.
 */
#include "Stage/ui/UiViewport.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiCamera.h"

#include <algorithm>

namespace stage {

void UiViewport::ReadSettings(const SettingsReader& s) {
    // A key that is absent leaves the reference already held, where reading it regardless could
    // replace it.
    if (s.Has("sourceCamera")) source_ = s.GetNodeRef("sourceCamera");
    if (s.Has("topLeft")) topLeft_ = s.GetNodeRef("topLeft");
    if (s.Has("bottomRight")) bottomRight_ = s.GetNodeRef("bottomRight");
    fullSize = s.GetFloat("fullSize", fullSize);
}

void UiViewport::VisitReferences(ReferenceVisitor& v) {
    v.Visit(source_);
    v.Visit(topLeft_);
    v.Visit(bottomRight_);
}

UiCamera* UiViewport::SourceCamera() const {
    SceneNode* n = source_.Get();
    return n ? n->GetComponent<UiCamera>() : nullptr;
}

void UiViewport::SetSourceCamera(UiCamera* c) { source_ = NodeRef(c ? c->Node() : nullptr); }

void UiViewport::SetCorners(SceneNode* topLeft, SceneNode* bottomRight) {
    topLeft_ = NodeRef(topLeft);
    bottomRight_ = NodeRef(bottomRight);
}

bool UiViewport::Apply() {
    const UiCamera* src = SourceCamera();
    const SceneNode* tl = topLeft_.Get();
    const SceneNode* br = bottomRight_.Get();
    // An incomplete setup leaves both rect_ and the own camera as the last successful call set
    // them.
    if (!src || !tl || !br) return false;
    const auto& screen = ScreenInfo::GetInstance();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    const Vector2 a = src->WorldToScreen(tl->GetPlacement().WorldPosition());
    const Vector2 b = src->WorldToScreen(br->GetPlacement().WorldPosition());
    // Taking min and max lets the markers stand in either order. On a screen 1280 wide, corners at
    // x 320 and 960 give 0.25 and 0.75, a width of 0.5; parts off the screen are cut at its edge.
    const float x0 = std::clamp(std::min(a.x, b.x) / w, 0.0f, 1.0f);
    const float x1 = std::clamp(std::max(a.x, b.x) / w, 0.0f, 1.0f);
    const float y0 = std::clamp(std::min(a.y, b.y) / h, 0.0f, 1.0f);
    const float y1 = std::clamp(std::max(a.y, b.y) / h, 0.0f, 1.0f);
    rect_ = {x0, y0, x1 - x0, y1 - y0};
    if (SceneNode* n = Node()) {
        if (UiCamera* own = n->GetComponent<UiCamera>()) {
            own->SetViewport(rect_);
            // A rectangle clamped to no height would give an orthographic size of 0, so the
            // previous size is kept.
            if (rect_.height > 0.0f) own->SetOrthographicSize(fullSize * rect_.height);
        }
    }
    return true;
}

}  // namespace stage

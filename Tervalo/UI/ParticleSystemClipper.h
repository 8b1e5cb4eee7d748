#pragma once
// Keeps the particle effects below a scroll view's panel inside the panel's
// soft-clipped rectangle: their renderers draw just above the panel and
// through the "Clip" variant of their shader, which reads the rectangle
// (minimum x, minimum y, maximum x, maximum y in world space) from "_Clip".

#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ClipPanel.h"

namespace stage {
class ParticleEmitter;
}

class ParticleSystemClipper : public stage::CopyableComponent<ParticleSystemClipper> {
public:
    static constexpr float kReferenceAspect = 1.7777778f;  // 16:9

    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(m_targetPanel); }

    // bRecalc asks for the rectangle again; the first run computes it anyway.
    void ExecuteClip(bool bRecalc);
    bool Init();
    stage::Vector4 CalcClipArea() const;

    bool Inited() const { return inited; }
    const stage::Vector4& ClipArea() const { return _clipArea; }

private:
    stage::ComponentRef<stage::ClipPanel> m_targetPanel;
    bool inited = false;
    stage::Vector4 _clipArea{0.0f};
    std::vector<stage::ParticleEmitter*> _particleAry;
};

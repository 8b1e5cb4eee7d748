#pragma once
// The roaming preview's ground mark: its pointer child "Plane02" turns each
// frame to face the main camera on the level of the mark.

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class AloneRoamMapMarkCtrl : public stage::CopyableComponent<AloneRoamMapMarkCtrl> {
public:
    static constexpr const char* kPointerName = "Plane02";

    stage::NodeRef _zhiZheng;

    void VisitReferences(stage::ReferenceVisitor& v) override { v.Visit(_zhiZheng); }
    void OnCreated() override;
    void OnFrame() override;
};

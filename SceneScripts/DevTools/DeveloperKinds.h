#pragma once
// The developer components by class name, for node-tree documents: the
// roaming preview (AloneRoamMainPlayerAI, AloneRoamMapMarkCtrl,
// AloneRoamCameraCtrl), FreelookCamera, TervaloGizmosCircle, the
// map-generation button MyMapGenerator, the layout tool ET_CreateGrid, the
// camera capture RadiaBlur and SkillEditor.
//
// Every scene document and every downloaded bundle goes through the one
// component factory, so the developer setting (DeveloperTools) is asked
// where a component is made, not where the name is registered: while it is
// on, the name makes its component; while it is off, the node gets an inert
// stand-in of that name (no frame step, no input, no panel, no cheat) and
// one line says so. The stand-in answers the component's operations by
// name, each call refused with one line, so a document's call by name
// reaches nothing either.

#include <string>
#include <utility>
#include <vector>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class ComponentFactory;
}

class DeveloperStandIn : public stage::CopyableComponent<DeveloperStandIn> {
public:
    DeveloperStandIn(std::string kind, std::vector<std::string> operations)
        : kind_(std::move(kind)), operations_(std::move(operations)) {}

    const std::string& Kind() const { return kind_; }

protected:
    void RegisterMethods(stage::MethodTable& methods) override;

private:
    std::string kind_;
    std::vector<std::string> operations_;
};

class DeveloperKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};

#pragma once
// Visits the node and component references held by a component, so that
// copying a tree can point them into the copy and loading a document can
// resolve them. A component lists its reference fields in VisitReferences.

namespace stage {

class NodeRef;
class ComponentRefBase;

class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    virtual void Visit(NodeRef& ref) = 0;
    virtual void Visit(ComponentRefBase& ref) = 0;
};

}  // namespace stage

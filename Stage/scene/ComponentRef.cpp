#include "Stage/scene/ComponentRef.h"

#include "Stage/scene/NodeComponent.h"

namespace stage {

ComponentRefBase::ComponentRefBase(NodeComponent* c) { SetBase(c); }

void ComponentRefBase::SetBase(NodeComponent* c) {
    if (c) {
        c_ = c->weak_from_this();
    } else {
        c_.reset();
    }
}

NodeComponent* ComponentRefBase::GetBase() const {
    auto p = c_.lock();
    if (!p || p->IsDestroyed() || !p->Node()) return nullptr;
    return p.get();
}

}  // namespace stage

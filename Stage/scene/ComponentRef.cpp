/*
 * Sets and checks weak references to components; GetBase tests expiry first, because raw_ may be
 * read only while the component's memory exists.
 */
#include "Stage/scene/ComponentRef.h"

#include "Stage/scene/NodeComponent.h"

namespace stage {

ComponentRefBase::ComponentRefBase(NodeComponent* c) { SetBase(c); }

void ComponentRefBase::SetBase(NodeComponent* c) {
    if (c) {
        c_ = c->weak_from_this();
        // A component that no shared_ptr owns gives an expired pointer, so the reference reads as
        // null.
        raw_ = c_.expired() ? nullptr : c;
    } else {
        Reset();
    }
}

NodeComponent* ComponentRefBase::GetBase() const {
    if (c_.expired() || raw_->IsDestroyed() || !raw_->Node()) return nullptr;
    return raw_;
}

}  // namespace stage

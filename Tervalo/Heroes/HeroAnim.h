#pragma once
// The roster's small animation callbacks, reached by name from screen
// animations' finish lists. It starts with the rest screen's end.

#include "Stage/core/MethodTable.h"
#include "Stage/scene/NodeComponent.h"

class HeroAnim : public stage::CopyableComponent<HeroAnim> {
public:
    static constexpr const char* kCloseSleepCallBack = "CloseSleepCallBack";

    // The rest animation ended: the rest screen is hidden.
    void CloseSleepCallBack();

protected:
    void RegisterMethods(stage::MethodTable& t) override;
};

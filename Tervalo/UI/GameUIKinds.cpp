#include "Tervalo/UI/GameUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Tervalo/UI/UIHolder.h"

namespace {

template <class T>
void Add(stage::ComponentFactory& factory, const char* name) {
    if (!factory.Has(name)) factory.Register<T>(name);
}

}  // namespace

void GameUIKinds::Register(stage::ComponentFactory& factory) {
    Add<UIGameMainUI>(factory, "UIGameMainUI");
    Add<UIHolder>(factory, "UIHolder");
    Add<EventNotify>(factory, "EventNotify");
    EventNotify::InstallForwarder();
}

void GameUIKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

/*
 * Ties the member row's component to its name, guarded by FirstTime for each factory.
 */
#include "Tervalo/Tourn/TournUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Tourn/TournMemberInfoCtrl.h"

void TournUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("TournUIKinds")) return;
    factory.Register<TournMemberInfoCtrl>("TournMemberInfoCtrl");
}

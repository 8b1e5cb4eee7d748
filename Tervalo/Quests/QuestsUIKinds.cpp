/*
 * Ties the quest cell and collider classes to the strings a component factory knows them by; the
 * string is separate from the class name, so renaming a class leaves its string unchanged.
 */
#include "Tervalo/Quests/QuestsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Quests/AchievementItemCtrl.h"
#include "Tervalo/Quests/GuideColliderCtrl.h"
#include "Tervalo/Quests/QuestColliderCtrl.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"

void QuestsUIKinds::Register(stage::ComponentFactory& factory) {
    // Guards the whole block: a repeated call leaves before a name is registered twice.
    if (!factory.FirstTime("QuestsUIKinds")) return;
    factory.Register<TaskItemCtrl>("TaskItemCtrl");
    factory.Register<AchievementItemCtrl>("AchievementItemCtrl");
    factory.Register<QuestInfoCtrl>("QuestInfoCtrl");
    factory.Register<QuestColliderCtrl>("QuestColliderCtrl");
    factory.Register<AreaColliderCtrl>("AreaColliderCtrl");
    factory.Register<GuideColliderCtrl>("GuideColliderCtrl");
    factory.Register<GuideColliderList>("GuideColliderList");
}

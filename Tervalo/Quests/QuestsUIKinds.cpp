#include "Tervalo/Quests/QuestsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Quests/AchievementItemCtrl.h"
#include "Tervalo/Quests/GuideColliderCtrl.h"
#include "Tervalo/Quests/QuestColliderCtrl.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"

void QuestsUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<TaskItemCtrl>("TaskItemCtrl");
    factory.RegisterIfAbsent<AchievementItemCtrl>("AchievementItemCtrl");
    factory.RegisterIfAbsent<QuestInfoCtrl>("QuestInfoCtrl");
    factory.RegisterIfAbsent<QuestColliderCtrl>("QuestColliderCtrl");
    factory.RegisterIfAbsent<AreaColliderCtrl>("AreaColliderCtrl");
    factory.RegisterIfAbsent<GuideColliderCtrl>("GuideColliderCtrl");
    factory.RegisterIfAbsent<GuideColliderList>("GuideColliderList");
}

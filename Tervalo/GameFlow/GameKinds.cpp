/*
 * Gathers the component kinds of all the feature folders listed here into one factory. The
 * overload that takes a factory does the work, and the one without arguments runs it on the shared
 * factory. Nothing is stored here, so the result lives in the factory alone.
 */
#include "Tervalo/GameFlow/GameKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Battle/BattleUIKinds.h"
#include "Tervalo/Camera/CameraKinds.h"
#include "Tervalo/Creatures/CreaturesUIKinds.h"
#include "Tervalo/Environment/EnvironmentKinds.h"
#include "Tervalo/Heroes/HeroesUIKinds.h"
#include "Tervalo/Items/ItemsUIKinds.h"
#include "Tervalo/LifeSkills/LifeSkillsUIKinds.h"
#include "Tervalo/Pets/PetsUIKinds.h"
#include "Tervalo/Platform/PlatformKinds.h"
#include "Tervalo/Purchase/PurchaseKinds.h"
#include "Tervalo/Quests/QuestsUIKinds.h"
#include "Tervalo/Rank/RankUIKinds.h"
#include "Tervalo/Shops/ShopsUIKinds.h"
#include "Tervalo/Skills/SkillsUIKinds.h"
#include "Tervalo/Story/SceneAnimationKinds.h"
#include "Tervalo/Tourn/TournUIKinds.h"
#include "Tervalo/Town/TownUIKinds.h"
#include "Tervalo/World/WorldUIKinds.h"
#include "Tervalo/UI/GameUIKinds.h"

// A new feature folder needs both its include above and a call in this list, since nothing finds
// the kinds by itself. The factory comes from the caller, so a separate one can be filled without
// touching the shared one.
void GameKinds::Register(stage::ComponentFactory& factory) {
    GameUIKinds::Register(factory);
    BattleUIKinds::Register(factory);
    CreaturesUIKinds::Register(factory);
    HeroesUIKinds::Register(factory);
    ItemsUIKinds::Register(factory);
    LifeSkillsUIKinds::Register(factory);
    PetsUIKinds::Register(factory);
    QuestsUIKinds::Register(factory);
    RankUIKinds::Register(factory);
    ShopsUIKinds::Register(factory);
    SkillsUIKinds::Register(factory);
    TournUIKinds::Register(factory);
    TownUIKinds::Register(factory);
    WorldUIKinds::Register(factory);
    // The scene components of the game's folders.
    CameraKinds::Register(factory);
    EnvironmentKinds::Register(factory);
    PlatformKinds::Register(factory);
    PurchaseKinds::Register(factory);
    SceneAnimationKinds::Register(factory);
}

// Goes through the same list, so both overloads register the same kinds.
void GameKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

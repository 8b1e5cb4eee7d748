#pragma once
// The game's own UI components, registered with a component factory under
// their class names so that documents can carry them: "UIGameMainUI",
// "UIHolder", "EventNotify", which also becomes the forwarder the
// widget-event router adds to widgets, "ComAtlasUI", the reward cell
// "ShowItemCtrl" and the game's own widgets ("UIBaseChat", "UIBaseInput",
// "UISliderEffect", "UITypewriterEffect", "UISpriteMask",
// "UISliderThumbInfo", "UIWrapContentItem"), and the HUD manager "GameHUDMgr"
// with its "UIHUDConfig" (those two and the feature's cells are registered
// by their own folders: GameKinds registers every kind). Registering again
// changes nothing.

namespace stage {
class ComponentFactory;
}

class GameUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
    // On the shared factory.
    static void Register();
};

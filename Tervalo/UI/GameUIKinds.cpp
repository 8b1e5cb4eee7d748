/*
 * Binds the component names that documents use to the classes that implement them, and turns on
 * the forwarding of widget events. The registrations belong to the factory passed in, while the
 * forwarding is a static setting of UIMessageManager shared by all factories.
 */
#include "Tervalo/UI/GameUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/UI/ComAtlasUI.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/ShowItemCtrl.h"
#include "Tervalo/UI/UIBaseChat.h"
#include "Tervalo/UI/UIBaseInput.h"
#include "Tervalo/UI/UICustomWrapContent.h"
#include "Tervalo/UI/UIDragItem.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Tervalo/UI/NeedMaterialItemCtrl.h"
#include "Tervalo/UI/ParticleSystemClipper.h"
#include "Tervalo/UI/UIHolder.h"
#include "Tervalo/UI/UISliderEffect.h"
#include "Tervalo/UI/UISliderThumbInfo.h"
#include "Tervalo/UI/UISpriteMask.h"
#include "Tervalo/UI/UITypewriterEffect.h"
#include "Tervalo/UI/UIWrapContentItem.h"

void GameUIKinds::Register(stage::ComponentFactory& factory) {
    // This stands before the first-time check, so each call turns the forwarding on, even for a
    // factory that already has these kinds.
    EventNotify::InstallForwarder();
    // The factory is asked, not a static flag here, so a second factory still gets its own full
    // set. The key must stay unique among the registrars that share a factory.
    if (!factory.FirstTime("GameUIKinds")) return;
    // The text is the name documents carry, so changing it breaks the documents that use it, while
    // the class itself can be renamed freely. A new component needs its include above and a row
    // here.
    factory.Register<CenterEffectUI>("CenterEffectUI");
    factory.Register<UIEffectCtrl>("UIEffectCtrl");
    factory.Register<ParticleSystemClipper>("ParticleSystemClipper");
    factory.Register<Skin>("Skin");
    factory.Register<UIGameMainUI>("UIGameMainUI");
    factory.Register<UIHolder>("UIHolder");
    factory.Register<EventNotify>("EventNotify");
    factory.Register<ComAtlasUI>("ComAtlasUI");
    factory.Register<ShowItemCtrl>("ShowItemCtrl");
    factory.Register<UIBaseChat>("UIBaseChat");
    factory.Register<UIBaseInput>("UIBaseInput");
    factory.Register<UISliderEffect>("UISliderEffect");
    factory.Register<UITypewriterEffect>("UITypewriterEffect");
    factory.Register<UISpriteMask>("UISpriteMask");
    factory.Register<UISliderThumbInfo>("UISliderThumbInfo");
    factory.Register<UIWrapContentItem>("UIWrapContentItem");
    factory.Register<UICustomWrapContent>("UICustomWrapContent");
    factory.Register<Btn_buffCtrl>("Btn_buffCtrl");
    factory.Register<NeedMaterialItemCtrl>("NeedMaterialItemCtrl");
    factory.Register<UIDragItem>("UIDragItem");
}

void GameUIKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

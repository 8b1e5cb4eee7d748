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
    factory.RegisterIfAbsent<CenterEffectUI>("CenterEffectUI");
    factory.RegisterIfAbsent<UIEffectCtrl>("UIEffectCtrl");
    factory.RegisterIfAbsent<ParticleSystemClipper>("ParticleSystemClipper");
    factory.RegisterIfAbsent<Skin>("Skin");
    factory.RegisterIfAbsent<UIGameMainUI>("UIGameMainUI");
    factory.RegisterIfAbsent<UIHolder>("UIHolder");
    factory.RegisterIfAbsent<EventNotify>("EventNotify");
    factory.RegisterIfAbsent<ComAtlasUI>("ComAtlasUI");
    factory.RegisterIfAbsent<ShowItemCtrl>("ShowItemCtrl");
    factory.RegisterIfAbsent<UIBaseChat>("UIBaseChat");
    factory.RegisterIfAbsent<UIBaseInput>("UIBaseInput");
    factory.RegisterIfAbsent<UISliderEffect>("UISliderEffect");
    factory.RegisterIfAbsent<UITypewriterEffect>("UITypewriterEffect");
    factory.RegisterIfAbsent<UISpriteMask>("UISpriteMask");
    factory.RegisterIfAbsent<UISliderThumbInfo>("UISliderThumbInfo");
    factory.RegisterIfAbsent<UIWrapContentItem>("UIWrapContentItem");
    factory.RegisterIfAbsent<UICustomWrapContent>("UICustomWrapContent");
    factory.RegisterIfAbsent<Btn_buffCtrl>("Btn_buffCtrl");
    factory.RegisterIfAbsent<NeedMaterialItemCtrl>("NeedMaterialItemCtrl");
    factory.RegisterIfAbsent<UIDragItem>("UIDragItem");
    EventNotify::InstallForwarder();
}

void GameUIKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

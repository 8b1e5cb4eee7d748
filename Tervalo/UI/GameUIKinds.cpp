#include "Tervalo/UI/GameUIKinds.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/UI/ComAtlasUI.h"
#include "Tervalo/Battle/BattleHeroCtrl.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/Battle/MainBattleAnimCtrl.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureChatCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/Items/ItemDescCtrl.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/LifeSkills/CollectInfoCtrl.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"
#include "Tervalo/LifeSkills/GrowItemCtrl.h"
#include "Tervalo/LifeSkills/GrowListCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillOpeBtnCtrl.h"
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Quests/AchievementItemCtrl.h"
#include "Tervalo/Quests/GuideColliderCtrl.h"
#include "Tervalo/Quests/QuestColliderCtrl.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/Rank/PaTaDropItemCtrl.h"
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"
#include "Tervalo/Rank/RankInfoItemCtrl.h"
#include "Tervalo/Shops/MarketInfoCtrl.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/FundItemCtrl.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Town/ExchangeItemCtrl.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/ScollToDrawCtrl.h"
#include "Tervalo/Town/SortItemCtrl.h"
#include "Tervalo/Tourn/TournMemberInfoCtrl.h"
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
#include "Tervalo/World/GuildArrowCtrl.h"

void GameUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<CenterEffectUI>("CenterEffectUI");
    factory.RegisterIfAbsent<UISceneCreatureNameCtrl>("UISceneCreatureNameCtrl");
    factory.RegisterIfAbsent<UISceneCreatureStateCtrl>("UISceneCreatureStateCtrl");
    factory.RegisterIfAbsent<UISceneCreatureChatCtrl>("UISceneCreatureChatCtrl");
    factory.RegisterIfAbsent<GameHUDMgr>("GameHUDMgr");
    factory.RegisterIfAbsent<UIHUDConfig>("UIHUDConfig");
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
    factory.RegisterIfAbsent<RankInfoItemCtrl>("RankInfoItemCtrl");
    factory.RegisterIfAbsent<TournMemberInfoCtrl>("TournMemberInfoCtrl");
    factory.RegisterIfAbsent<RankItemCtrl>("RankItemCtrl");
    factory.RegisterIfAbsent<PaTaDropItemCtrl>("PaTaDropItemCtrl");
    factory.RegisterIfAbsent<PaTaRewardDetailCtrl>("PaTaRewardDetailCtrl");
    factory.RegisterIfAbsent<ExchangeItemCtrl>("ExchangeItemCtrl");
    factory.RegisterIfAbsent<ShopItemInfoCtrl>("ShopItemInfoCtrl");
    factory.RegisterIfAbsent<MarketItemInfoCtrl>("MarketItemInfoCtrl");
    factory.RegisterIfAbsent<MarketInfoCtrl>("MarketInfoCtrl");
    factory.RegisterIfAbsent<VPRcItemCtrl>("VPRcItemCtrl");
    factory.RegisterIfAbsent<FundItemCtrl>("FundItemCtrl");
    factory.RegisterIfAbsent<Icon_BoxCtrl>("Icon_BoxCtrl");
    // The box screen's columns carry the engine's clip player beside their
    // play-animation.
    stage::ClipPlayer::Register(factory);
    factory.RegisterIfAbsent<ScollItemMove>("ScollItemMove");
    factory.RegisterIfAbsent<ScollToDrawCtrl>("ScollToDrawCtrl");
    factory.RegisterIfAbsent<SortItemCtrl>("SortItemCtrl");
    factory.RegisterIfAbsent<StoreItemCtrl>("StoreItemCtrl");
    factory.RegisterIfAbsent<TaskItemCtrl>("TaskItemCtrl");
    factory.RegisterIfAbsent<AchievementItemCtrl>("AchievementItemCtrl");
    factory.RegisterIfAbsent<QuestInfoCtrl>("QuestInfoCtrl");
    factory.RegisterIfAbsent<ItemDescCtrl>("ItemDescCtrl");
    factory.RegisterIfAbsent<DanFangItemCtrl>("DanFangItemCtrl");
    factory.RegisterIfAbsent<DanLuInfoCtrl>("DanLuInfoCtrl");
    factory.RegisterIfAbsent<MaterialItemInfoCtrl>("MaterialItemInfoCtrl");
    factory.RegisterIfAbsent<GrowListCtrl>("GrowListCtrl");
    factory.RegisterIfAbsent<LiveSkillOpeBtnCtrl>("LiveSkillOpeBtnCtrl");
    factory.RegisterIfAbsent<GrowItemCtrl>("GrowItemCtrl");
    factory.RegisterIfAbsent<CollectInfoCtrl>("CollectInfoCtrl");
    factory.RegisterIfAbsent<UIDragItem>("UIDragItem");
    factory.RegisterIfAbsent<HeroHeadCtrl>("HeroHeadCtrl");
    factory.RegisterIfAbsent<HeroHeadInfoCtrl>("HeroHeadInfoCtrl");
    factory.RegisterIfAbsent<HeroPosCtrl>("HeroPosCtrl");
    factory.RegisterIfAbsent<BattleHeroCtrl>("BattleHeroCtrl");
    factory.RegisterIfAbsent<BattleItemInfoCtrl>("BattleItemInfoCtrl");
    factory.RegisterIfAbsent<MainBattleAnimCtrl>("MainBattleAnimCtrl");
    factory.RegisterIfAbsent<HeroPosExCtrl>("HeroPosExCtrl");
    factory.RegisterIfAbsent<HeroInfoCtrl>("HeroInfoCtrl");
    factory.RegisterIfAbsent<HeroStarCtrl>("HeroStarCtrl");
    factory.RegisterIfAbsent<TouchMove>("TouchMove");
    factory.RegisterIfAbsent<PetHeadInfoCtrl>("PetHeadInfoCtrl");
    factory.RegisterIfAbsent<Pet_AttrInfoCtrl>("Pet_AttrInfoCtrl");
    factory.RegisterIfAbsent<GuildArrowCtrl>("GuildArrowCtrl");
    factory.RegisterIfAbsent<QuestColliderCtrl>("QuestColliderCtrl");
    factory.RegisterIfAbsent<AreaColliderCtrl>("AreaColliderCtrl");
    factory.RegisterIfAbsent<GuideColliderCtrl>("GuideColliderCtrl");
    factory.RegisterIfAbsent<GuideColliderList>("GuideColliderList");
    EventNotify::InstallForwarder();
}

void GameUIKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

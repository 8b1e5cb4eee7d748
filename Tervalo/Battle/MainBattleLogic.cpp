/*
 * Deals the heroes of the roster or of the tournament list onto the five cards, keeps the fight's
 * gauges current and turns card clicks into a skill of the main role's avatar. InitLogic attaches
 * the view, the button routes and a BattleHeroCtrl for each card; Refresh needs those controllers,
 * and rebuilds m_dicslider, the slider-to-hero map that the lookups by hero id and the death marks
 * go through. UpdateUI polls the fight, the role and the quest counters while a fight runs, and
 * goes to sleep outside one. The static entries AutoUseSkill and PlayCut work on the shared game
 * state and need no screen.
 */
#include "Tervalo/Battle/MainBattleLogic.h"

#include <array>

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "Fight/FightFlags.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Battle/BattleHeroCtrl.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

using herocell::Show;
// A null component and one without a node both count as hidden, so callers can pass a getter's
// result unchecked.
bool Shown(const stage::NodeComponent* c) { return c != nullptr && c->Node() != nullptr && c->Node()->ActiveSelf(); }

GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }

// The hero copies of a tournament fight: the fight list's entries on
// positions 1 to 9.
std::vector<std::shared_ptr<CHero>> TournHeroes() {
    std::vector<std::shared_ptr<CHero>> out;
    const auto list = TournData::Instance().GetFightHeroLst();
    if (!list) return out;
    for (const SArenaHeroInfo* entry : *list) {
        // An entry on position 0 or 10 is dropped, not clamped, and so is a null one. The rest
        // keep the list's order; sorting is left to Refresh.
        if (entry == nullptr || entry->nPosition < 1 || entry->nPosition > 9) continue;
        const ArenaHeroFields fields = ArenaHeroFields::Of(*entry);
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->InitArena(&fields, static_cast<std::uint64_t>(entry->nOnlyID));
        out.push_back(std::move(hero));
    }
    return out;
}

// Sorts a copy of the pointer list, so the roster's own order stays as it is while the heroes
// themselves are shared. A state without a list gives an empty result.
std::vector<std::shared_ptr<CHero>> SortedList(std::int32_t eState) {
    std::vector<std::shared_ptr<CHero>> list;
    if (const GameHeroMgr::HeroList* held = Roster().GetHeroListByState(eState)) list = *held;
    HeroLogicCommon::SortHero(list);
    return list;
}

}  // namespace

// What sets one multiplier countdown apart from the other: bLiLian picks the training or the
// experience tables, nType the display mode, nMutID the quest counter read in mode 1, nHoursID the
// counter that holds the hours otherwise, and nTimeSlot the role's timer with the end time.
// UpdateUI fills it by position, so the field order matters.
struct MainBattleLogic::Multiplier {
    bool bLiLian;
    std::int32_t nType;
    std::int32_t nMutID;
    std::int32_t nHoursID;
    std::int32_t nTimeSlot;
};

Fight* MainBattleLogic::RunningFight() { return GameState::GetInstance().RunningFight(); }

bool MainBattleLogic::IsArenaKindFight() {
    return CMonster::IsArenaFight();
}

// 1920 x 1080 gives 1, the narrower 1024 x 768 about 1.33 and the wider 2400 x 1080 0.8. The
// height must not be 0; ScaleLastHitEffect tests that first.
float MainBattleLogic::LastHitRatio(int nWidth, int nHeight) {
    const float fShape = static_cast<float>(nWidth) / static_cast<float>(nHeight);
    return 1.7777778f / fShape;
}

// ---- set-up and showing

void MainBattleLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    // Without a root no view is attached: CurUI stays null, and the methods that test it return
    // without doing anything.
    if (root == nullptr) return;
    m_MainBattleUI = stage::ComponentRef<MainBattleUI>(MainBattleUI::Attach(*root));
    MainBattleUI* ui = CurUI();
    if (ui == nullptr) return;
    using Handler = void (MainBattleLogic::*)(stage::SceneNode*);
    // Turns a member handler into a node callback. The callbacks hold a plain this pointer, so the
    // registrations must not outlive the screen.
    auto route = [this](Handler h) { return [this, h](stage::SceneNode* o) { (this->*h)(o); }; };
    RegisterButtons({
        {NodeOf(ui->GetBattleHero1Object()), route(&MainBattleLogic::BattleHero1OnButtonClick)},
        {NodeOf(ui->GetBattleHero2Object()), route(&MainBattleLogic::BattleHero2OnButtonClick)},
        {NodeOf(ui->GetBattleHero3Object()), route(&MainBattleLogic::BattleHero3OnButtonClick)},
        {NodeOf(ui->GetBattleHero4Object()), route(&MainBattleLogic::BattleHero4OnButtonClick)},
        {NodeOf(ui->GetBattleHero5Object()), route(&MainBattleLogic::BattleHero5OnButtonClick)},
        {NodeOf(ui->GetButton_speedObject()), route(&MainBattleLogic::Button_SpeedOnButtonClick)},
        {NodeOf(ui->GetButton_UseItem1Object()), route(&MainBattleLogic::Button_UseItem1OnButtonClick)},
        {NodeOf(ui->GetButton_UseItem2Object()), route(&MainBattleLogic::Button_UseItem2OnButtonClick)},
        {NodeOf(ui->GetButton_GiveUpObject()), route(&MainBattleLogic::Button_GiveUpOnButtonClick)},
    });
    if (Shown(ui->GetFightHeroObject())) Show(ui->GetFightHeroObject(), false);
    if (Shown(ui->GetCountDownObject())) Show(ui->GetCountDownObject(), false);
    ScaleLastHitEffect();
    // The effect shows only while a cut scene plays (ShowLastHitEffect).
    Show(ui->GetSprite_LastHitEffObject(), false);
    InitBattleHero();
}

// Needs the view: CurUI is used untested here, and InitLogic calls this after its own null test.
void MainBattleLogic::ScaleLastHitEffect() {
    stage::SceneNode* effect = NodeOf(CurUI()->GetSprite_LastHitEffObject());
    UIEffectCtrl* ctrl = effect ? effect->GetComponent<UIEffectCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    // A height of 0 would make the shape infinite and r 0, which would then pass for a very wide
    // screen.
    if (screen.Height() == 0) return;
    const float r = LastHitRatio(screen.Width(), screen.Height());
    if (r > 1.0f) {
        ctrl->UIEffectScale = stage::Vector3(r, r, r);
    } else if (r < 1.0f) {
        // Wider screens get a fixed enlargement instead of r: at 2400 x 1080 r is 0.8, which would
        // shrink the effect, and the scale becomes 1.15.
        ctrl->UIEffectScale = stage::Vector3(1.15f, 1.15f, 1.15f);
    }
}

// Maps the zero-based card number to its button's node: 0 is BattleHero1, 4 is BattleHero5. A
// number outside 0 to 4, or a screen without a view, gives null.
stage::SceneNode* MainBattleLogic::CardNode(std::int32_t n) const {
    MainBattleUI* ui = CurUI();
    if (ui == nullptr) return nullptr;
    using Getter = stage::PushButton* (MainBattleUI::*)() const;
    // This list and kCards must change together: a missing entry would be a null member pointer,
    // and the call below would go through it.
    static constexpr std::array<Getter, kCards> kCardButtons{
        &MainBattleUI::GetBattleHero1Object, &MainBattleUI::GetBattleHero2Object, &MainBattleUI::GetBattleHero3Object,
        &MainBattleUI::GetBattleHero4Object, &MainBattleUI::GetBattleHero5Object};
    if (n < 0 || n >= kCards) return nullptr;
    return NodeOf((ui->*kCardButtons[static_cast<std::size_t>(n)])());
}

// Null also for a card whose controller has not been attached yet, so callers test the result for
// each card.
BattleHeroCtrl* MainBattleLogic::Card(std::int32_t n) const {
    stage::SceneNode* card = CardNode(n);
    return card ? card->GetComponent<BattleHeroCtrl>() : nullptr;
}

// Must run before Refresh, which skips cards that have no controller. The three countdown panels
// get the same controller type as the cards, for its slider, icon and lock mark.
void MainBattleLogic::InitBattleHero() {
    MainBattleUI* ui = CurUI();
    if (ui == nullptr) return;
    auto attach = [](stage::SceneNode* node) -> BattleHeroCtrl* {
        if (node == nullptr) return nullptr;
        BattleHeroCtrl* ctrl = node->GetComponent<BattleHeroCtrl>();
        // An existing controller is reused, so a second run adds no duplicate component; Bind is
        // repeated either way.
        if (ctrl == nullptr) ctrl = node->AddComponent<BattleHeroCtrl>();
        ctrl->Bind();
        return ctrl;
    };
    for (std::int32_t n = 0; n < kCards; ++n) {
        stage::SceneNode* card = CardNode(n);
        if (attach(card) != nullptr && CommonDefine::ComCore()) Show(card, false);
    }
    m_ctrl = stage::ComponentRef<BattleHeroCtrl>(attach(NodeOf(ui->GetCountDownObject())));
    m_ctrlLiLian = stage::ComponentRef<BattleHeroCtrl>(attach(NodeOf(ui->GetCountDown_LiLianObject())));
    m_ctrlSpeed = stage::ComponentRef<BattleHeroCtrl>(attach(NodeOf(ui->GetCountDown_SpeedObject())));
    Show(ui->GetCountDownObject(), false);
    Show(ui->GetCountDown_LiLianObject(), false);
    Show(ui->GetCountDown_SpeedObject(), false);
}

void MainBattleLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Hiding ends here: the cards and the slider map stay as they are until the next showing deals
    // them anew.
    if (!bShow) return;
    if (MainBattleUI* ui = CurUI()) {
        const bool bButtons = !IsArenaKindFight();
        // Hidden for a cart or tournament fight, not given up: it stays enabled.
        if (stage::PushButton* giveUp = ui->GetButton_GiveUpObject()) giveUp->SetEnabledState(true);
        Show(ui->GetButton_GiveUpObject(), bButtons);
        Show(ui->GetButton_UseItem1Object(), bButtons);
        Show(ui->GetButton_UseItem2Object(), bButtons);
    }
    Refresh();
    GuideData& guide = GuideData::GetInstance();
    if (guide.IsCanGuideFightSpeed(eGuide_Type::eType_FightSpeed)) guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    LogicCommon& common = LogicCommon::Instance();
    if (common.IsNeedCheckBtnPos())
        if (MainBattleUI* ui = CurUI()) common.UpdatePlatShowPosY(NodeOf(ui->GetButton_GiveUpObject()), true, false);
}

// ---- the cards

void MainBattleLogic::Refresh() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Number of cards the role may use. Without a role it is 0, and each card takes the branch for
    // cards beyond the limit.
    const std::int32_t c = role ? role->GetMaxBattleHero() : 0;
    std::vector<std::shared_ptr<CHero>> list;
    if (TournData::Instance().IsTournFight()) {
        // The member owns the copies, because the cards are handed raw pointers and the local list
        // ends with this call. Sorting the local list leaves the member in the order of the fight
        // list.
        m_lstTournHero = TournHeroes();
        list = m_lstTournHero;
        HeroLogicCommon::SortHero(list);
    } else {
        m_lstTournHero.clear();
        list = SortedList(eHS_Fight);
        // Fighters and dead are sorted apart and then joined, so a fallen hero comes behind the
        // living ones whatever its rank in the sort.
        const std::vector<std::shared_ptr<CHero>> dead = SortedList(eHS_Dead);
        list.insert(list.end(), dead.begin(), dead.end());
    }
    for (std::int32_t n = 0; n < kCards; ++n) {
        BattleHeroCtrl* ctrl = Card(n);
        if (ctrl == nullptr) continue;
        // With c = 3 and two heroes, cards 0 and 1 show them, card 2 is open but empty (null
        // hero), and cards 3 and 4 are set up with true as their first argument.
        if (n < c) {
            ctrl->BattleHeroIndex(n);
            const CHero* hero = static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)].get() : nullptr;
            ctrl->InitHeroData(false, hero, 0, 0);
        } else {
            ctrl->InitHeroData(true, nullptr, 0, 0);
        }
        ResetCardTween(CardNode(n));
    }
    // Entry n pairs card n's slider with list[n], so this has to use the same sorted list the
    // cards were dealt from. A card without a slider gets no entry and is not found by hero id.
    m_dicslider.clear();
    for (std::int32_t n = 0; n < kCards && static_cast<std::size_t>(n) < list.size(); ++n) {
        BattleHeroCtrl* ctrl = Card(n);
        stage::ValueSlider* slider = ctrl ? ctrl->GetSlider() : nullptr;
        if (slider == nullptr) continue;
        m_dicslider.emplace_back(stage::ComponentRef<stage::ValueSlider>(slider),
                                 static_cast<std::uint64_t>(list[static_cast<std::size_t>(n)]->OnlyID()));
    }
    // This step can hide the speed button but does not show it again.
    if (MainBattleUI* ui = CurUI())
        if (!LogicCommon::IsOpenRc()) Show(ui->GetButton_speedObject(), false);
    RefeashUseItem();
}

BattleHeroCtrl* MainBattleLogic::GetBattleHeroByOnlyID(std::uint64_t nOnlyID) const {
    stage::SceneNode* card = nullptr;
    for (const auto& [ref, id] : m_dicslider) {
        const stage::ValueSlider* slider = ref.Get();
        // The loop runs on after a match, which is why the last mapping wins. A hero whose slider
        // is hidden is not found at all.
        if (!Shown(slider) || id != nOnlyID) continue;
        // The slider has to sit directly under the card's node, since its parent is where the
        // controller is looked up. UpdateHeroDie relies on the same layout.
        card = slider->Node()->Parent();
    }
    return card ? card->GetComponent<BattleHeroCtrl>() : nullptr;
}

// Stops the tween before putting the card back at its start value, so that a running move does not
// carry it on. A card without a tween is left alone.
void MainBattleLogic::ResetCardTween(stage::SceneNode* card) {
    stage::PositionTween* tween = card ? card->GetComponent<stage::PositionTween>() : nullptr;
    if (tween == nullptr) return;
    tween->SetEnabled(false);
    tween->SetValue(tween->from);
}

void MainBattleLogic::ShowBattleAnim(std::uint64_t nOnlyID) {
    BattleHeroCtrl* ctrl = GetBattleHeroByOnlyID(nOnlyID);
    stage::PositionTween* tween = ctrl ? ctrl->Node()->GetComponent<stage::PositionTween>() : nullptr;
    if (tween == nullptr) return;
    // Rewound before playing, so a hero that acts twice in a row starts the move from the
    // beginning each time.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void MainBattleLogic::ResetBattleAnim(std::uint64_t nOnlyID) {
    if (BattleHeroCtrl* ctrl = GetBattleHeroByOnlyID(nOnlyID)) ResetCardTween(ctrl->Node());
}

void MainBattleLogic::UpdateHeroState(std::int64_t lOnlyID) {
    // Refused before the cast to unsigned, where -1 would turn into 18446744073709551615 and be
    // searched for as an id.
    if (lOnlyID <= 0) return;
    BattleHeroCtrl* ctrl = GetBattleHeroByOnlyID(static_cast<std::uint64_t>(lOnlyID));
    if (ctrl == nullptr) return;
    const GameHeroMgr::HeroPtr hero = Roster().FindHero(lOnlyID, false);
    ctrl->InitHeroData(false, hero.get(), 0, 0);
}

// A fighting hero takes the first card with id 0; another one is cleared from the cards that show
// it. With ids 7, 9, 0, 0, 0, hero 12 lands on card 2, and removing 7 empties card 0 without
// moving 9 up. The slider map is not touched here, so lookups by id follow at the next Refresh.
void MainBattleLogic::ClickHero(const CHero& hero) {
    if (hero.State() == eHS_Fight) {
        for (std::int32_t n = 0; n < kCards; ++n) {
            BattleHeroCtrl* ctrl = Card(n);
            if (ctrl == nullptr || ctrl->GetOnlyID() != 0) continue;
            ctrl->InitHeroData(false, &hero, 0, 0);
            return;
        }
        return;
    }
    for (std::int32_t n = 0; n < kCards; ++n) {
        BattleHeroCtrl* ctrl = Card(n);
        if (ctrl != nullptr && ctrl->GetOnlyID() == hero.OnlyID()) ctrl->InitHeroData(false, nullptr, 0, 0);
    }
}

// ---- the frame

void MainBattleLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    MainBattleUI* ui = CurUI();
    if (ui == nullptr) return;
    if (GameState::GetInstance().GetGameState() != GameState::eFight) {
        if (Shown(ui->GetFightHeroObject())) Show(ui->GetFightHeroObject(), false);
        Show(ui->GetCountDownObject(), false);
        // Both hidden, out of a fight: nothing more to do until a fight
        // begins, or the acting hero's line shows again (RefeashFightHeroInfo).
        WaitForGameState();
        return;
    }
    // The steps below use the view without testing it again and depend on the null test at the
    // top.
    const CommonXML& xml = CommonXML::Instance();
    RefreshSliderValue();
    UpdateMultiplier({false, xml.m_nMutExpType, xml.m_nMutExpID, xml.m_nHoldTimeByMutExp, eRT_MutExp}, m_ctrl.Get(),
                     NodeOf(ui->GetCountDownObject()));
    UpdateMultiplier({true, xml.m_nMutLiLianType, xml.m_nMutLiLianQuestID, xml.m_nMutLiLianHoldTimeQuestID,
                      eRT_MutLiLianExp},
                     m_ctrlLiLian.Get(), NodeOf(ui->GetCountDown_LiLianObject()));
    UpdateFightSpeed();
    UpdateLimitTime();
    UpdateHeroDie();
}

void MainBattleLogic::RefreshSliderValue() {
    MainBattleUI* ui = CurUI();
    const Fight* fight = RunningFight();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    float v = 0.0f;
    // The test for a positive cooldown also guards the division; without a fight v stays 0.
    if (fight != nullptr && fight->CDTime_UseItem() > 0.0f) v = fight->CurUseItemTime() / fight->CDTime_UseItem();
    const std::array<stage::ValueSlider*, 2> sliders{ui->GetSlider_UseItem1Object(), ui->GetSlider_UseItem2Object()};
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        stage::ValueSlider* slider = sliders[static_cast<std::size_t>(slot)];
        if (slider == nullptr) continue;
        const bool bShow = role != nullptr && role->GetRestoreItem(slot) != nullptr && v > 0.0f;
        Show(slider, bShow);
        if (bShow) slider->SetValue(v);
    }
}

void MainBattleLogic::UpdateMultiplier(const Multiplier& m, BattleHeroCtrl* ctrl, stage::SceneNode* card) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // The roster calls are made for the flag they hand back here; the multiplier they return is
    // dropped. A null controller still lets the card be shown or hidden.
    bool bShown = false;
    if (m.bLiLian) {
        roster.GetMutLiLianExp(bShown);
    } else {
        roster.GetMutExp(bShown, false);
    }
    Show(card, bShown);
    if (!bShown || ctrl == nullptr) return;
    const CommonXML& xml = CommonXML::Instance();
    // The quest counters as the hub's multiplier rule reads them.
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // Mode 1 has no clock: the slider is emptied and the icon follows the quest count. An item id
    // below 1 keeps the icon shown before.
    if (m.nType == 1) {
        if (stage::ValueSlider* slider = ctrl->GetSlider()) slider->SetValue(0.0f);
        const std::int32_t k = quests.GetQuestCount(m.nMutID);
        const std::int32_t nItem = m.bLiLian ? xml.GetMutLiLianExpItemIDByMut(k) : xml.GetMutExpItemIDByMut(k);
        if (nItem >= 1) ctrl->SetItemSprite(nItem);
        return;
    }
    const std::int32_t h = quests.GetQuestCount(m.nHoursID);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a role the end time is 0, which the next test treats as already over.
    const std::int64_t e = role ? role->GetTime(m.nTimeSlot) : 0;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    // The test on h also keeps the division below from a zero divisor. Once the time is over, the
    // lock mark goes and the remaining fields keep their last values.
    if (now >= e || h < 1) {
        ctrl->ShowHeroLockSprite(false);
        return;
    }
    // Share of the booked hours still left: h = 2 with 1800 seconds to go gives 1800 / 7200 =
    // 0.25. Widening h to 64 bits before multiplying keeps the product from overflowing.
    if (stage::ValueSlider* slider = ctrl->GetSlider())
        slider->SetValue(static_cast<float>(e - now) / static_cast<float>(static_cast<std::int64_t>(h) * 3600));
    ctrl->UpdateCountDown(e - now);
    ctrl->ShowHeroLockSprite(true);
    ctrl->SetItemSprite(m.bLiLian ? xml.GetMutLiLianExpItemID(h) : xml.GetMutExpItemID(h));
}

void MainBattleLogic::UpdateFightSpeed() {
    stage::ImageSprite* sprite = CurUI()->GetSprite_speedBgObject();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (sprite == nullptr || role == nullptr) return;
    const std::int32_t s = role->GetCurVipAddSpeed();
    // Speeds below 2 share one picture: 0 and 1 both give "speed1", 3 gives "speed3".
    sprite->SetSpriteName("speed" + stage::IntegerToString(s < 2 ? 1 : s));
}

void MainBattleLogic::UpdateLimitTime() {
    stage::TextLabel* label = CurUI()->GetLable_CountDownObject();
    if (label == nullptr) return;
    const Fight* fight = RunningFight();
    const float t = fight ? fight->CountDownTime() : 0.0f;
    Show(label, t > 0.0f);
    if (t <= 0.0f) return;
    // Cut down, not rounded: 99.9 becomes 99 and takes the colour for 99 and below, and 0.4 still
    // shows the label with 0 seconds.
    const std::int32_t nSeconds = static_cast<std::int32_t>(t);
    // Written when the whole seconds change (or the label shows another
    // text): the same seconds make the same text.
    if (nSeconds != m_nCountDownSeconds || label->Text() != m_countDownText) {
        m_nCountDownSeconds = nSeconds;
        // A failed format leaves an empty text, which then counts as written: it is not tried
        // again until the seconds change.
        if (!stage::TryFormat(m_countDownText, LogicCommon::TableString(eEnumType_CountDownTime), nSeconds)) {
            m_countDownText.clear();
        }
        label->SetText(m_countDownText);
    }
    // Set on each pass, outside the text test, so the colour is right even when the text was not
    // rewritten.
    label->SetColour(CColor_Configure::Instance().getColorex(nSeconds > 99 ? CC_CHATCHN_HYPER_QUALITY_2
                                                                            : CC_NotMeet_Color));
}

// Passes the death flag on in both states, so the mark also goes when a hero lives again. A mapped
// id that the roster does not know keeps the mark it has.
void MainBattleLogic::UpdateHeroDie() {
    for (const auto& [ref, id] : m_dicslider) {
        const stage::ValueSlider* slider = ref.Get();
        if (!Shown(slider)) continue;
        const GameHeroMgr::HeroPtr hero = Roster().FindHero(static_cast<std::int64_t>(id), false);
        if (!hero) continue;
        stage::SceneNode* card = slider->Node()->Parent();
        if (BattleHeroCtrl* ctrl = card ? card->GetComponent<BattleHeroCtrl>() : nullptr) ctrl->ShowHeroDieEx(hero->Die());
    }
}

// ---- the acting hero

void MainBattleLogic::HeroUseSkill(std::uint64_t nOnlyID, std::uint32_t /*nTrick*/, const std::string& strStrike) {
    // Stored before the refresh, which is given just the strike text and not the id.
    m_nOnlyID = nOnlyID;
    RefeashFightHeroInfo(strStrike);
}

// ---- the card clicks and the speed button

void MainBattleLogic::ClickCard(std::int32_t nCard) {
    // The index is kept even if the click then does nothing, for instance on a card without a
    // controller.
    m_nClickSkillIndex = nCard;
    TryClickHero(nCard);
}

void MainBattleLogic::AutoUseSkill(const CTurnBased::CElement& element) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::shared_ptr<CBiology> avatar = role ? role->AvatarBiology() : nullptr;
    const std::shared_ptr<CBiology> target = CreatureWorld::FindBiology(element.m_nTargeterID);
    if (!avatar || !target) {
        GameState::GetInstance().ResetTimeManger(false);
        DebugCustom::LogError(std::string("英雄找不到攻击对象或攻击目标!AttackerID=") + std::to_string(element.m_nAttackerID) +
                              "TargetID=" + std::to_string(element.m_nTargeterID));
        return;
    }
    // The skill type is written to the avatar's data ahead of UseSkill at the end. An avatar
    // without that data still attacks, and the type is left unset.
    if (const std::shared_ptr<CFormularData> data = avatar->GetFormularData(); data && data->m_charother) {
        data->m_charother->m_eAttackSkillType = static_cast<eSelSkillType>(element.m_nCurAttSkillIndex);
    }
    DebugCustom::LogWarning("SrcBiology m_eAttackSkillType =" + std::to_string(element.m_nCurAttSkillIndex));
    // The target's rotation turns Forward into its facing, and the avatar is put twice its own
    // radius along it: with a unit Forward and a radius of 0.5 it stands 1.0 in front of the
    // target. It is placed there at once, with no walk.
    const stage::Vector3 front =
        target->GetPos() + target->GetRotate() * stage::vec::Forward * avatar->fInteractiveRadius * 2.0f;
    avatar->SetPos(front);
    avatar->SetTarget(target);
    avatar->UseSkill(element.m_nSkillID, static_cast<std::uint32_t>(element.m_nSkillLevel), 0, false);
}

// In a fight the clicked card's hero does not matter: the waiting element names the target and
// skill, so a click on another card plays the same turn. In the eGame state the click goes to the
// formation screen instead, and empty cards (id 0) are ignored. Other states do nothing.
void MainBattleLogic::TryClickHero(std::int32_t nCard) {
    BattleHeroCtrl* ctrl = Card(nCard);
    if (ctrl == nullptr) return;
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    if (state == GameState::eFight) {
        if (const auto& element = GameState::GetInstance().TurnBasedElement()) {
            AutoUseSkill(*element);
        } else {
            // With no element waiting, the click passes the opposite flag to the one AutoUseSkill
            // uses to let the time line go on.
            GameState::GetInstance().ResetTimeManger(true);
        }
    } else if (state == GameState::eGame && ctrl->GetOnlyID() >= 1) {
        if (HeroBattleLogic* formation = HeroBattleLogic::GetInstance()) formation->ClickHeroState(ctrl->GetOnlyID(), true);
    }
}

void MainBattleLogic::Button_SpeedOnButtonClick(stage::SceneNode* /*obj*/) {
    // Arena-kind fights ignore the button. Otherwise the role decides on the change, and
    // UpdateFightSpeed picks up the resulting speed on its next pass.
    if (IsArenaKindFight()) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->TryOpeVipAddSpeed(true);
}

void MainBattleLogic::ShowLastHitEffect(bool bShow) {
    if (MainBattleUI* ui = CurUI()) Show(ui->GetSprite_LastHitEffObject(), bShow);
}

bool MainBattleLogic::PlayCut(bool bBeforeFight) {
    const std::shared_ptr<CSceneMapPointTable>& table = CSceneMapPointTable::Instance();
    const auto row = table ? table->GetSceneMapPointPair(GameState::GetInstance().CurSceneMapPointID()) : nullptr;
    // Without a scene map point row there is neither a cut nor the last hit's effect.
    if (!row) return false;
    if (bBeforeFight) {
        if (row->m_strCutBeforeFight.empty()) return false;
        return CutSceneMgr::Instance().PlayCut(row->m_strCutBeforeFight);
    }
    // A named cut settles the result by itself: if it fails to play, the answer is false and the
    // effect is not shown in its place.
    if (!row->m_strCutAfterFight.empty()) return CutSceneMgr::Instance().PlayCut(row->m_strCutAfterFight);
    // This method is static and can run without a battle screen, so the instance is tested. The
    // result stays false, since the effect is no cut scene.
    if (MainBattleLogic* screen = GetInstance()) screen->ShowLastHitEffect(true);
    return false;
}

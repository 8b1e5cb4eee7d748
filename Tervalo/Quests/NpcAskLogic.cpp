/*
 * Fills the screen with offers and runs the gamble. Both ShowInfo overloads build m_lstEvent and
 * call SetVisible(true), which redraws through Refresh: RefreshNpcInfo for portrait and greeting,
 * RefreshOperate for one cell per offer. A click on a cell passes through AskInfoOnButtonClick to
 * GameNpcMgr. A gamble starts in StartDuBoAnim; DuBoAnimCallBack and SetFinishDuBo may then come
 * in either order, and m_bIsFinishAnim with the arrival flag in NpcAskNet lets the later one show
 * the faces. While m_bPlayDuBoAnim is set, Refresh does nothing.
 */
#include "Tervalo/Quests/NpcAskLogic.h"

#include <algorithm>
#include <string>

#include "Stage/core/ChanceSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TypewriterText.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/AskInfoCtrl.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/eEventSpe_SpeEventType.h"
#include "TervaloUtil/Tables/eEvent_EventType.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr int kBgHeightDice = 464;
constexpr int kBgHeightPlain = 284;

template <class W>
stage::SceneNode* AskNode(W* w) {
    return w ? w->Node() : nullptr;
}

void AskShown(stage::SceneNode* n, bool bShow) {
    if (n != nullptr && n->ActiveSelf() != bShow) n->SetActive(bShow);
}

void AskPlace(stage::SceneNode* n, std::optional<float> x, std::optional<float> y) {
    if (n == nullptr) return;
    stage::Vector3 p = n->GetPlacement().LocalPosition();
    if (x) p.x = *x;
    if (y) p.y = *y;
    n->GetPlacement().SetLocalPosition(p);
}

std::shared_ptr<const CNpcOperatePair> AskOpeRow(std::int32_t nID) {
    const auto& table = CNpcOperateTable::Instance();
    return table ? table->GetNpcOperatePair(nID) : nullptr;
}

void AskTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// Draws from lo to hi, both included; Range leaves out its upper bound, hence hi + 1. If lo
// exceeds hi, only hi is left: a total of 2 asks for 1 to 0 and gets 0, which SplitTotal clamps.
std::int32_t DrawFace(std::int32_t lo, std::int32_t hi) {
    if (lo > hi) lo = hi;
    return stage::ChanceSource::GetInstance().Range(lo, hi + 1);
}

}  // namespace

void NpcAskLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback receives a plain Logic pointer, so the cast picks out this screen. A redraw
    // that comes before InitData has attached the UI does nothing, because Refresh returns early.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<NpcAskLogic*>(logic)) screen->Refresh();
    });
    InitData();
}

void NpcAskLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_NpcAskUI = LogicView::Attach<NpcAskUI>(*this);
    NpcAskUI* ui = GetNpcAskUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {AskNode(ui->GetButton_NextObject()), [this](stage::SceneNode* o) { Button_NextOnButtonClick(o); }},
        {AskNode(ui->GetAskInfoObject()), [this](stage::SceneNode* o) { AskInfoOnButtonClick(o); }},
        {AskNode(ui->GetSprite_NpcAckBgObject()), [this](stage::SceneNode* o) { Sprite_NpcAckBgOnButtonClick(o); }},
    });
    if (root->GetComponent<HeroAnim>() == nullptr) root->AddComponent<HeroAnim>();
    if (stage::TextLabel* greeting = ui->GetLabel_NpcDialogInfoObject()) {
        greeting->SetText(std::string());
        auto* writer = greeting->Node()->GetComponent<stage::TypewriterText>();
        if (writer == nullptr) writer = greeting->Node()->AddComponent<stage::TypewriterText>();
        writer->ResetToBeginning();
        // Cleared before adding, so that running this again does not make the end of typing arrive
        // twice.
        writer->finishCalls.clear();
        writer->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kOnNpcAsk_End);
    }
    if (stage::SceneNode* dice = ui->GetDuBoAnimObject()) {
        auto* relay = dice->GetComponent<HeroAnim>();
        if (relay == nullptr) relay = dice->AddComponent<HeroAnim>();
        m_pHeroAnim = stage::ComponentRef<HeroAnim>(relay);
        if (auto* anim = dice->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
        if (auto* play = dice->GetComponent<stage::PlayAnimationTrigger>()) {
            play->finishCalls.clear();
            play->finishCalls.emplace_back(stage::NodeRef(dice), HeroAnim::kOnDuBoAnim_End);
        }
    }
    ShowDuBoAnim(false);
}

void NpcAskLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    m_bTalkEnd = false;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->m_bColliderStopMove = true;
    Refresh();
    ClearDuBo();
    GuideLogic::HideForDialog();
}

// Opens the NPC's main page. The cells follow the order of appending: quests, current event,
// operations. With no offers the screen is not opened, though the current NPC and the price fields
// have already been replaced.
void NpcAskLogic::ShowInfo(std::int32_t nNpcID, std::shared_ptr<CNpc> pSelNpc) {
    m_pSelNpc = std::move(pSelNpc);
    const auto& npcs = CNpcTable::Instance();
    _pCurNpc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    m_nNeedSliver = 0;
    m_bSliver = false;
    m_bShowSectsPoint = false;
    m_lstEvent.clear();
    if (auto quests = TableCommon::Instance().GetNpcQuest(nNpcID)) {
        m_lstEvent.insert(m_lstEvent.end(), quests->begin(), quests->end());
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nEvent = role ? role->GetEventID() : 0;
    const auto& events = CEventTable::Instance();
    const auto event = nEvent > 0 && events ? events->GetEventPair(nEvent) : nullptr;
    // The event counts only if it belongs to this NPC and is not of the Equip type. It can give
    // two offers with the same id: a Hero event that also needs items adds both entries.
    if (event && event->m_nEventType != static_cast<std::int32_t>(eEvent_EventType::eEventType_Equip) &&
        event->m_nNpcID == nNpcID) {
        if (event->GetNeedItemCount() > 0) m_lstEvent.push_back({nEvent, eEventType_RandEvent});
        if (event->m_nEventType == static_cast<std::int32_t>(eEvent_EventType::eEventType_Hero))
            m_lstEvent.push_back({nEvent, eEventType_RandEventHero});
    }
    if (_pCurNpc) {
        if (auto opes = TableCommon::Instance().GetEventInfo(_pCurNpc.get())) {
            for (const CNpcEventInfo* info : *opes)
                if (info != nullptr) m_lstEvent.push_back(*info);
        }
    }
    if (m_lstEvent.empty()) return;
    SetVisible(true);
}

// Opens an operation's page. Price and greeting come from the caller, while m_pSelNpc keeps its
// value from the previous page, so a pick here still passes it on. Unlike the other overload, this
// one opens even with an empty list.
void NpcAskLogic::ShowInfo(const CNpcOperatePair& pair, std::int32_t nNpcID, std::int32_t nDefineTaskID,
                           std::int32_t nValue, bool bIsSliver, bool bShowSectsPoint) {
    m_nDefineTaskID = nDefineTaskID;
    m_nNeedSliver = nValue;
    m_bSliver = bIsSliver;
    const auto& npcs = CNpcTable::Instance();
    _pCurNpc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    m_bShowSectsPoint = bShowSectsPoint;
    m_lstEvent.clear();
    if (auto opes = TableCommon::Instance().GetEventInfo(&pair)) {
        for (const CNpcEventInfo* info : *opes)
            if (info != nullptr) m_lstEvent.push_back(*info);
    }
    SetVisible(true);
}

void NpcAskLogic::ShowBuildInfo(std::int32_t nBuildID) {
    const auto& builds = CBuildTable::Instance();
    m_pBuildPair = builds ? builds->GetBuildPair(nBuildID) : nullptr;
    if (m_pBuildPair) ShowInfo(m_pBuildPair->m_nBingNpcID, nullptr);
}

void NpcAskLogic::Refresh() {
    // m_bPlayDuBoAnim stays set after the faces are shown, so redraws are dropped until ClearDuBo,
    // CloseAsk or a click that finishes the typing resets it.
    if (m_bPlayDuBoAnim || GetNpcAskUI() == nullptr) return;
    RefreshNpcInfo();
    RefreshOperate();
}

void NpcAskLogic::RefreshNpcInfo() {
    NpcAskUI* ui = GetNpcAskUI();
    if (!_pCurNpc || ui == nullptr) return;
    const ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    const auto atlas = atlases && !_pCurNpc->m_strIcon.empty()
                           ? atlases->GetItemAtlas(_pCurNpc->m_strIcon, eShowType_HeroHead)
                           : nullptr;
    if (stage::ImageSprite* head = ui->GetSprite_NpcHeadPicObject()) {
        if (atlas) {
            head->SetAtlas(atlas);
            head->SetSpriteName(_pCurNpc->m_strIcon);
        }
        AskShown(head->Node(), atlas != nullptr);
    }
    AskShown(AskNode(ui->GetSprite_NpcHeadQualityObject()), atlas != nullptr);
    const bool bNamed = !_pCurNpc->m_strName.empty();
    if (stage::TextLabel* name = ui->GetLabel_NpcNameObject()) name->SetText(_pCurNpc->m_strName);
    // A greeting id given by ShowInfo wins over the NPC's own. It is cleared once its line is
    // found, so the next drawing falls back to the NPC's default.
    if (m_nDefineTaskID < 1) m_nDefineTaskID = _pCurNpc->m_nDefineTaskID;
    std::string greeting;
    const auto& talks = CTaskTable::Instance();
    if (const auto line = talks ? talks->GetTaskPair(m_nDefineTaskID, 1) : nullptr) {
        greeting = TableCommon::Instance().GetTalk(line.get());
        m_nDefineTaskID = 0;
    }
    if (m_nNeedSliver > 0) {
        const int nText = m_bSliver ? eEnumType_FightNeedSliver : eEnumType_FightNeedMoney;
        greeting += TableText::Format(nText, LogicCommon::TableString(nText), m_nNeedSliver);
    }
    stage::TextLabel* label = ui->GetLabel_NpcDialogInfoObject();
    if (label != nullptr) {
        // Without a portrait the text takes its room: the label widens from 435 to 666 and the
        // offer block moves from x -291 to -314. A nameless NPC has the label at y 140 instead of
        // 125.
        label->SetWidth(atlas ? 435 : 666);
        AskPlace(label->Node(), std::nullopt, bNamed ? 125.0f : 140.0f);
    }
    AskPlace(ui->GetNpcAskInfoObject(), atlas ? -291.0f : -314.0f, std::nullopt);
    // The typewriter restarts only for a new text, so a redraw in mid-sentence does not start the
    // line over. The price is part of the compared text, so a changed price is typed again.
    if (label != nullptr && greeting != m_strGreeting) {
        m_strGreeting = greeting;
        label->SetText(greeting);
        if (auto* writer = label->Node()->GetComponent<stage::TypewriterText>()) writer->ResetToBeginning();
    }
    ShowSectsPoint(m_bShowSectsPoint);
}

void NpcAskLogic::ShowSectsPoint(bool bShow) {
    NpcAskUI* ui = GetNpcAskUI();
    if (ui == nullptr) return;
    AskShown(ui->GetSectInfoObject(), bShow);
    if (!bShow) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nPoints = role ? role->GetSumPoints() : 0;
    if (stage::TextLabel* cur = ui->GetLabel_CurSectCountObject()) {
        cur->SetText(std::to_string(nPoints));
        AskShown(cur->Node(), nPoints >= 0);
    }
    AskShown(AskNode(ui->GetLabel_NextSectCountObject()), false);
}

// Cells are pooled by position: offer i uses m_lstObj[i], and the template is cloned only when
// that slot is absent or its node is gone. With five cells and three offers, cells 0 to 2 are
// refilled and 3 and 4 are hidden. The same pass decides whether the dice area shows and whether
// the Next button is enabled.
void NpcAskLogic::RefreshOperate() {
    NpcAskUI* ui = GetNpcAskUI();
    stage::SceneNode* grid = ui ? AskNode(ui->GetGrid_AskObject()) : nullptr;
    stage::SceneNode* tmpl = ui ? AskNode(ui->GetAskInfoObject()) : nullptr;
    if (grid == nullptr || tmpl == nullptr) return;
    AskShown(tmpl, false);
    bool bNext = true;
    bool bGamble = false;
    std::size_t i = 0;
    for (const CNpcEventInfo& offer : m_lstEvent) {
        stage::SceneNode* obj = i < m_lstObj.size() ? m_lstObj[i].Get() : nullptr;
        if (obj == nullptr) {
            obj = stage::World::GetInstance().Instantiate(*tmpl, grid);
            if (obj == nullptr) break;
            if (obj->GetComponent<AskInfoCtrl>() == nullptr) obj->AddComponent<AskInfoCtrl>()->Bind();
            RegisterButtons({{obj, [this](stage::SceneNode* o) { AskInfoOnButtonClick(o); }}});
            if (i < m_lstObj.size()) {
                m_lstObj[i] = obj->Ref();
            } else {
                m_lstObj.push_back(obj->Ref());
            }
        }
        ++i;
        obj->SetActive(true);
        // A cell is named after its offer's id, as the dialogue's options are.
        obj->SetName(std::to_string(offer.m_nID));
        if (auto* ctrl = obj->GetComponent<AskInfoCtrl>()) ctrl->UpdateData(offer);
        // Only operation offers have a row to read. After the first gamble the remaining offers
        // are still drawn, but their type is no longer looked at.
        if (bGamble || offer.m_eType != eEventType_Operate) continue;
        if (const auto row = AskOpeRow(offer.m_nID)) {
            const auto type = CNpcOperateTable::GetOperateType(row->m_strOperateType);
            if (type == eNpcOperate_OperateType::eOperateType_AddItem) bNext = false;
            if (type == eNpcOperate_OperateType::eOperateType_DuBoBig ||
                type == eNpcOperate_OperateType::eOperateType_DuBoSmall) {
                bGamble = true;
            }
        }
    }
    for (; i < m_lstObj.size(); ++i) AskShown(m_lstObj[i].Get(), false);
    if (auto* layout = grid->GetComponent<stage::GridLayout>()) layout->Reposition();
    UICommon::SetScrollViewInitPos(grid, false);
    // StartDuBoAnim gets here with an emptied list, so bGamble is false; without this test the
    // dice would be hidden just as they start to roll.
    if (!m_bPlayDuBoAnim) ShowDuBoAnim(bGamble);
    if (stage::PushButton* next = ui->GetButton_NextObject()) next->SetEnabledState(bNext);
}

// Hiding does not touch m_bPlayDuBoAnim; left set, it would make Refresh skip the drawing at the
// next opening.
void NpcAskLogic::CloseAsk() {
    SetVisible(false);
    m_bPlayDuBoAnim = false;
}

// A click while the text is being typed completes it; otherwise a click closes the screen only if
// no offer is on display. Testing the first cell is enough, since cells are filled from the front.
void NpcAskLogic::Sprite_NpcAckBgOnButtonClick(stage::SceneNode* /*obj*/) {
    NpcAskUI* ui = GetNpcAskUI();
    stage::TextLabel* label = ui ? ui->GetLabel_NpcDialogInfoObject() : nullptr;
    auto* writer = label ? label->Node()->GetComponent<stage::TypewriterText>() : nullptr;
    if (!m_bTalkEnd && writer != nullptr && writer->IsActive()) {
        writer->Finish();
        m_bPlayDuBoAnim = false;
        return;
    }
    stage::SceneNode* first = m_lstObj.empty() ? nullptr : m_lstObj.front().Get();
    if (first != nullptr && first->ActiveSelf()) return;
    CloseAsk();
}

void NpcAskLogic::Button_NextOnButtonClick(stage::SceneNode* /*obj*/) {
    if (GameQuestMgr::GetInstance().IsSendMsg()) return;
    CloseAsk();
}

void NpcAskLogic::AskInfoOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr || !obj->ActiveInHierarchy()) return;
    auto* ctrl = obj->GetComponent<AskInfoCtrl>();
    if (ctrl == nullptr || !ctrl->GetNpcEvent() || GameQuestMgr::GetInstance().IsSendMsg()) return;
    // Taken as a copy, so the offer stays the same even if the cell is refilled before the
    // hand-over below.
    const CNpcEventInfo offer = *ctrl->GetNpcEvent();
    NpcAskUI* ui = GetNpcAskUI();
    stage::SceneNode* dice = ui ? ui->GetDuBoAnimObject() : nullptr;
    if (dice != nullptr && dice->ActiveSelf()) {
        if (offer.m_eType == eEventType_Operate && offer.m_nID > 0) {
            const auto row = AskOpeRow(offer.m_nID);
            const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
            const std::int32_t nHave = role ? role->GetSliver() : 0;
            // The tip names the shortfall: a cost of 500 with 320 in hand reports 180. Without a
            // role the amount in hand is 0.
            if (row && row->m_nNeedSliver > 0 && row->m_nNeedSliver > nHave) {
                CloseAsk();
                const std::string text = LogicCommon::TableString(eEnumType_notsliver);
                AskTip(TableText::Format(eEnumType_notsliver, "{0}X{1}", text, row->m_nNeedSliver - nHave));
                return;
            }
        }
    } else {
        // Hidden before the hand-over, so that a page opened during CheckNpcAsk is not closed
        // again by this click.
        SetVisible(false);
    }
    GameNpcMgr::GetInstance().CheckNpcAsk(offer, _pCurNpc ? _pCurNpc->m_nID : 0, m_pSelNpc);
}

// Stops with the row's warning at the first item the bag holds too few of. Without a bag any
// listed item fails, while an empty list passes. Only a row with a positive time goes on to
// CollectLogic; nothing is taken from the bag here.
void NpcAskLogic::TrySlider(const CNpcOperatePair& pPair) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const auto& [item, count] : pPair.m_dicRemoveItem) {
        // Reads the key as an unsigned 16-bit id, so a key held as -1 looks up item 65535.
        const std::int32_t id = static_cast<std::uint16_t>(item);
        if (!bag || bag->GetItemCount(id) < count) {
            AskTip(pPair.m_strNeedWarning);
            return;
        }
    }
    if (pPair.m_nNeedTime <= 0) return;
    if (CollectLogic* collect = CollectLogic::GetInstance()) collect->ShowNpcOperate(&pPair);
}

stage::SceneNode* NpcAskLogic::GetNpcOperationObj(std::int32_t nNpcOpeID) const {
    for (const stage::NodeRef& ref : m_lstObj) {
        stage::SceneNode* obj = ref.Get();
        const auto* ctrl = obj ? obj->GetComponent<AskInfoCtrl>() : nullptr;
        if (ctrl != nullptr && ctrl->GetNpcEventID() == nNpcOpeID) return obj;
    }
    return nullptr;
}

// ---- the dice gamble

void NpcAskLogic::ClearDuBo() {
    m_nNpcOpeID = 0;
    m_bBig = false;
    m_bPlayDuBoAnim = false;
    m_bDuBoSucc = false;
    m_bDuBoBig = false;
    m_bIsFinishAnim = false;
}

void NpcAskLogic::SetDuBoNumVisable(bool bStill) {
    NpcAskUI* ui = GetNpcAskUI();
    if (ui == nullptr) return;
    AskShown(ui->GetShanZiObject(), bStill);
    AskShown(ui->GetShanZiMoveObject(), !bStill);
}

void NpcAskLogic::PlayRolling() {
    SetDuBoNumVisable(false);
    NpcAskUI* ui = GetNpcAskUI();
    stage::SceneNode* dice = ui ? ui->GetDuBoAnimObject() : nullptr;
    if (dice == nullptr) return;
    if (auto* anim = dice->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
    if (auto* play = dice->GetComponent<stage::PlayAnimationTrigger>()) play->PlayForward();
}

// The order matters: ClearDuBo resets m_bPlayDuBoAnim, so the flag is raised after it. The arrival
// flag in NpcAskNet is lowered before the request goes out, so that the previous round's answer
// does not count for this one.
void NpcAskLogic::StartDuBoAnim(std::int32_t nNpcOpeID, bool bBig) {
    ClearDuBo();
    m_bPlayDuBoAnim = true;
    NpcAskNet::Instance().IsFinishDuBo(false);
    m_nNpcOpeID = nNpcOpeID;
    m_bBig = bBig;
    m_lstEvent.clear();
    // Called directly because Refresh returns while m_bPlayDuBoAnim is set. With the list empty,
    // it hides the offer cells for the roll.
    RefreshOperate();
    PlayRolling();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nSpe = role ? role->GetSpeEventIDByType(eEventSpe_SpeEventType::eSpeEventType_DuBo) : 0;
    if (nNpcOpeID >= 1 && nSpe > 0) HeroSearchNet::ReqStartDuBo(nSpe, nNpcOpeID, bBig);
}

// Keeps the outcome and shows it only if the animation has already ended; otherwise
// DuBoAnimCallBack calls this again with the stored values.
void NpcAskLogic::SetFinishDuBo(bool bSucc, bool bBig) {
    NpcAskNet::Instance().IsFinishDuBo(true);
    m_bDuBoSucc = bSucc;
    m_bDuBoBig = bBig;
    if (m_bIsFinishAnim) PlayFinishDuBoAnim(bSucc, bBig);
}

// If the outcome has not arrived yet, only the flag is set, and SetFinishDuBo completes the round
// later.
void NpcAskLogic::DuBoAnimCallBack() {
    m_bIsFinishAnim = true;
    if (NpcAskNet::Instance().IsFinishDuBo()) SetFinishDuBo(m_bDuBoSucc, m_bDuBoBig);
}

// Each draw is narrowed so that the remaining dice can still make up the rest. For 15 the first
// face is 3 to 6; a 3 leaves 12, which forces 6 and 6. For 10 the first is 1 to 6; a 2 leaves 8,
// the second is 2 to 6, and a 5 leaves 3. From 3 to 17 the clamp changes nothing; it matters only
// for totals below 3.
std::array<std::int32_t, 3> NpcAskLogic::SplitTotal(std::int32_t nTotal) {
    if (nTotal >= 18) return {6, 6, 6};
    const std::int32_t d1 = DrawFace(nTotal > 12 ? nTotal - 12 : 1, std::min(nTotal - 2, 6));
    const std::int32_t rest = nTotal - d1;
    const std::int32_t d2 = DrawFace(rest > 6 ? rest - 6 : 1, std::min(rest - 1, 6));
    const auto hold = [](std::int32_t v) { return std::clamp(v, 1, 6); };
    return {hold(d1), hold(d2), hold(rest - d2)};
}

// Winning on big and losing on small both need a high total, so the two flags being equal decides.
// High is 10 to 18 and low is 3 to 9, as Range excludes its upper bound; a loss on big might draw
// 7.
std::array<std::int32_t, 3> NpcAskLogic::DrawDice(bool bSucc, bool bBig) {
    const bool bHigh = bSucc == bBig;
    const std::int32_t nTotal = bHigh ? stage::ChanceSource::GetInstance().Range(10, 19)
                                      : stage::ChanceSource::GetInstance().Range(3, 10);
    return SplitTotal(nTotal);
}

void NpcAskLogic::PlayFinishDuBoAnim(bool bSucc, bool bBig) {
    if (!m_bIsFinishAnim) return;
    NpcAskUI* ui = GetNpcAskUI();
    stage::SceneNode* dice = ui ? ui->GetDuBoAnimObject() : nullptr;
    // Must run before the faces are set, because showing the dice resets the three sprites to 1-6.
    // Passing the present state keeps hidden dice hidden.
    ShowDuBoAnim(dice != nullptr && dice->ActiveSelf());
    m_vecFaces = DrawDice(bSucc, bBig);
    // The faces are drawn here, not sent: the log is where a run can read them.
    DebugCustom::Log("NpcAskLogic: the dice show " + std::to_string(m_vecFaces[0]) + " " +
                     std::to_string(m_vecFaces[1]) + " " + std::to_string(m_vecFaces[2]) + ", " +
                     std::to_string(m_vecFaces[0] + m_vecFaces[1] + m_vecFaces[2]) + (bBig ? " on big" : " on small") +
                     (bSucc ? ", won" : ", lost"));
    if (ui != nullptr) {
        stage::ImageSprite* sprites[3] = {ui->GetSprite_ShanZi1Object(), ui->GetSprite_ShanZi2Object(),
                                          ui->GetSprite_ShanZi3Object()};
        for (int i = 0; i < 3; ++i)
            if (sprites[i] != nullptr) sprites[i]->SetSpriteName("1-" + std::to_string(m_vecFaces[i]));
    }
    SetDuBoNumVisable(true);
}

// Showing also resets the faces and turns the still node on, so a caller that wants rolling dice
// or final faces must set them afterwards. Hiding leaves the dice sprites as they are.
void NpcAskLogic::ShowDuBoAnim(bool bShow) {
    NpcAskUI* ui = GetNpcAskUI();
    if (ui == nullptr) return;
    AskShown(ui->GetDuBoAnimObject(), bShow);
    if (stage::SceneNode* bg = AskNode(ui->GetSprite_NpcAckBgObject())) {
        if (auto* sprite = bg->GetComponent<stage::ImageSprite>()) sprite->SetHeight(bShow ? kBgHeightDice : kBgHeightPlain);
    }
    if (!bShow) return;
    for (stage::ImageSprite* s : {ui->GetSprite_ShanZi1Object(), ui->GetSprite_ShanZi2Object(),
                                  ui->GetSprite_ShanZi3Object()}) {
        if (s != nullptr) s->SetSpriteName("1-6");
    }
    AskShown(ui->GetShanZiObject(), true);
}

// ClearDuBo comes first so that the Refresh inside SetVisible is not skipped. m_bIsFinishAnim is
// still false at the end, so the outcome is only stored, and the faces wait for DuBoAnimCallBack.
// No request is sent.
void NpcAskLogic::TestDuBoAnim(bool bSucc, bool bBig) {
    if (!DeveloperTools::Allow("NpcAskLogic.TestDuBoAnim")) return;
    ClearDuBo();
    SetVisible(true);
    ShowDuBoAnim(true);
    PlayRolling();
    SetFinishDuBo(bSucc, bBig);
}

void NpcAskLogic::TestDuBoRand() {
    if (!DeveloperTools::Allow("NpcAskLogic.TestDuBoRand")) return;
    for (int i = 0; i < 100; ++i) {
        const bool bSucc = stage::ChanceSource::GetInstance().Range(0, 100) > 49;
        const bool bBig = stage::ChanceSource::GetInstance().Range(0, 100) > 49;
        // PlayFinishDuBoAnim returns unless the animation has ended, so the flag is forced for the
        // draw and then put back, which keeps the state of a round in progress.
        const bool bFinished = m_bIsFinishAnim;
        m_bIsFinishAnim = true;
        PlayFinishDuBoAnim(bSucc, bBig);
        m_bIsFinishAnim = bFinished;
    }
}

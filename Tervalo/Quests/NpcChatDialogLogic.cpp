/*
 * Plays a talk from the task table one line at a time, and hands over to callbacks, the guide or a
 * gamble question when the lines run out. ShowTask is the centre: the openers, the Next click and
 * the option clicks lead to it with a task id and a line index, and a found line goes through
 * RereshShowInfo, RefreshShowPos and RefreshOperate to the widgets. A missing line means the end
 * and leads to CallTaskLua or to the map plots' question. The current task, index and gamble flag
 * are kept between clicks, so a line can be drawn again when the view or the main screen was not
 * ready. While bInit is set the screen refuses to hide, so closing has to clear it first.
 */
#include "Tervalo/Quests/NpcChatDialogLogic.h"

#include <charconv>
#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TypewriterText.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/AskInfoCtrl.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CNpcPair.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Markers in a task row's speaker field; "npc" is also accepted in the icon field. Any other
// speaker text is shown as the name itself.
constexpr const char* kRole = "role";
constexpr const char* kNpc = "npc";

template <class W>
stage::SceneNode* NodeOfWidget(W* w) {
    return w ? w->Node() : nullptr;
}

// Accepts null, so callers need not test each optional widget, and leaves a node alone that
// already has the wanted state.
void DialogShow(stage::SceneNode* n, bool bShow) {
    if (n != nullptr && n->ActiveSelf() != bShow) n->SetActive(bShow);
}

// Reads the whole position and writes it back with a new x, so y and z keep the values they had.
void DialogSetX(stage::SceneNode* n, float x) {
    if (n == nullptr) return;
    stage::Vector3 p = n->GetPlacement().LocalPosition();
    p.x = x;
    n->GetPlacement().SetLocalPosition(p);
}

void DialogSetY(stage::SceneNode* n, float y) {
    if (n == nullptr) return;
    stage::Vector3 p = n->GetPlacement().LocalPosition();
    p.y = y;
    n->GetPlacement().SetLocalPosition(p);
}

// Null for an empty name, a missing atlas screen or a failed lookup. RereshShowInfo uses that null
// to choose between the large portrait and the small head.
std::shared_ptr<stage::SpriteAtlas> DialogAtlas(const std::string& name, eAtlasShowType type) {
    const ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    return atlases != nullptr && !name.empty() ? atlases->GetItemAtlas(name, type) : nullptr;
}

// Null both without a table and without the row. ShowTask takes either as the end of the chain, so
// talks need no stored line count.
std::shared_ptr<const CTaskPair> DialogLine(std::int32_t nTaskID, std::int32_t nIndex) {
    const auto& table = CTaskTable::Instance();
    return table ? table->GetTaskPair(nTaskID, nIndex) : nullptr;
}

// The main hero's hero row; none without a main hero or its row.
std::shared_ptr<const CHeroPair> MainHeroRow() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    const auto& heroes = CHeroTable::Instance();
    return hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
}

// The role's name is escaped because it is set between colour tags, where markup typed in a name
// would otherwise be read as tags. An empty name, or no role, gives the born name.
std::string PlayerName() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::string name = role ? role->Name() : std::string();
    return name.empty() ? BaiJiaXingXML::GetBornName() : stage::Markup::Escape(name);
}

// The main game screen exists and is hidden.
bool MainScreenHidden() {
    const stage::SceneNode* main = GameData::GetInstance().GetGameMainUI();
    return main != nullptr && !main->ActiveInHierarchy();
}

// Not the opposite of MainScreenHidden: with no main screen at all both are false, so no redraw is
// scheduled and none is run.
bool MainScreenShown() {
    const stage::SceneNode* main = GameData::GetInstance().GetGameMainUI();
    return main != nullptr && main->ActiveInHierarchy();
}

// The NPC row the ask screen shows: its name and its icon.
std::pair<std::string, std::string> CurrentNpc() {
    const NpcAskLogic* ask = NpcAskLogic::GetInstance();
    const auto npc = ask ? ask->CurNpc() : nullptr;
    return npc ? std::pair{npc->m_strName, npc->m_strIcon} : std::pair{std::string(), std::string()};
}

// When this is false, ShowQuestTalk and ShowMapPlot still store their callbacks but open nothing.
// ShowLeaveTask and direct calls of ShowTask do not ask it.
bool TalkShown() { return !CommonDefine::ComCore() && !LogicCommon::bAlwaysSkin; }

}  // namespace

void NpcChatDialogLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Gives up quietly without a root or a view; ShowTask then finds no view and marks its line for a
// replay.
void NpcChatDialogLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_NpcChatDialogUI = LogicView::Attach<NpcChatDialogUI>(*this);
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    if (ui == nullptr) return;
    // The Next button and the dialogue background share one handler, so a click on either moves
    // the talk on.
    const auto next = [this](stage::SceneNode* o) { Button_NextOnButtonClick(o); };
    RegisterButtons({{NodeOfWidget(ui->GetButton_NextObject()), next},
                     {NodeOfWidget(ui->GetSprite_NpcChatDialogBgObject()), next}});
    // The authored positions are the right-hand layout. They must be read before the first
    // left-hand line moves these nodes, since RefreshShowPos restores them from here for the
    // player's lines.
    if (stage::SceneNode* pic = NodeOfWidget(ui->GetSprite_NpcPicObject()))
        m_vecPicRightPos = pic->GetPlacement().LocalPosition();
    if (stage::SceneNode* desc = ui->GetNpcChatInfoObject())
        m_vecDescRightPos = desc->GetPlacement().LocalPosition();
    if (!m_HeroAnim) m_HeroAnim = stage::ComponentRef<HeroAnim>(root->AddComponent<HeroAnim>());
    if (stage::SceneNode* text = NodeOfWidget(ui->GetLabel_NpcDialogInfoObject())) {
        // A document without a typewriter on the text gets one at the
        // toolkit's speed.
        auto* writer = text->GetComponent<stage::TypewriterText>();
        if (writer == nullptr) writer = text->AddComponent<stage::TypewriterText>();
        writer->ResetToBeginning();
        // Old entries are dropped so that the end of typing is reported once, to the root node,
        // which carries the HeroAnim.
        writer->finishCalls.clear();
        writer->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kOnWriterEnd);
    }
}

stage::TypewriterText* NpcChatDialogLogic::Writer() const {
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    stage::SceneNode* text = ui ? NodeOfWidget(ui->GetLabel_NpcDialogInfoObject()) : nullptr;
    return text ? text->GetComponent<stage::TypewriterText>() : nullptr;
}

void NpcChatDialogLogic::FinishWriter() {
    if (stage::TypewriterText* writer = Writer(); writer && writer->IsActive()) writer->Finish();
}

// Typing starts over, so the talk-end mark is taken back too, even when the text has no
// typewriter.
void NpcChatDialogLogic::RestartWriter() {
    if (stage::TypewriterText* writer = Writer()) writer->ResetToBeginning();
    m_bTalkEnd = false;
}

void NpcChatDialogLogic::StopRoleMove() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->m_bColliderStopMove = true;
}

// Hiding is refused while bInit is set, which ShowTask does when it opens the screen. An outside
// SetVisible(false) therefore cannot cut off a running talk; HideScreen and Close clear bInit
// first.
void NpcChatDialogLogic::SetVisible(bool bShow) {
    if (!bShow) {
        if (!bInit) Logic::SetVisible(false);
        return;
    }
    Logic::SetVisible(true);
    StopRoleMove();
    m_bTalkEnd = false;
    m_bShowEnd = false;
    if (StoreLogic* bag = StoreLogic::GetInstance(); bag && bag->IsShow()) bag->Button_CloseOnButtonClick(nullptr);
    GuideLogic::HideForDialog();
    // With the main screen hidden the line is drawn now but its typing is not restarted by the
    // draw. UpdateUI is switched on to draw it again once the main screen appears.
    if (MainScreenHidden()) {
        m_bNeedRef = true;
        SetFrameWork(true);
    }
    // Cleared before the replay: a dialogue whose document did not load stays
    // unshown, and its replay would come back here for ever.
    if (m_bIsRefShow) {
        m_bIsRefShow = false;
        ShowTask(m_nCurTaskID, m_nCurIndex, m_bIsDuBoTask, m_bIsTrickTask);
    }
}

void NpcChatDialogLogic::HideScreen() {
    bInit = false;
    SetVisible(false);
}

void NpcChatDialogLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (m_bNeedRef && MainScreenShown()) {
        // Cleared before the redraw because RereshShowInfo restarts the typewriter only while this
        // flag is off.
        m_bNeedRef = false;
        ShowTask(m_nCurTaskID, m_nCurIndex, m_bIsDuBoTask, false);
    }
    // In the pass only while a redraw waits for the main screen.
    SetFrameWork(m_bNeedRef);
}

// The row and callbacks are stored before ShowTask, because a talk whose first line is missing can
// end inside that very call and run them.
void NpcChatDialogLogic::ShowQuestTalk(std::int32_t nTaskID, std::shared_ptr<const CQuestPair> pQuest,
                                       CALLBackQuest pCallQuest, CALLBackOver pCall) {
    m_pQuest = std::move(pQuest);
    m_pCallQuest = std::move(pCallQuest);
    m_pCall = std::move(pCall);
    // A new quest row ends any keep of the last one.
    m_bIsClear = true;
    m_bKeepSpent = false;
    if (TalkShown()) ShowTask(nTaskID, 1, false, false);
}

// Replaces only the end callback. A quest row and quest callback kept from an earlier talk stay in
// place and are used when this talk ends through CallTaskLua.
void NpcChatDialogLogic::ShowMapPlot(std::int32_t nTaskID, CALLBackOver pCall, bool bIsDuBoTask, bool bIsTrickTask) {
    m_pCall = std::move(pCall);
    if (TalkShown()) ShowTask(nTaskID, 1, bIsDuBoTask, bIsTrickTask);
}

// Zero or a negative id means no farewell. No callback is installed here, so those already stored
// remain in force.
void NpcChatDialogLogic::ShowLeaveTask(std::int32_t nLeaveTaskID) {
    if (nLeaveTaskID > 0) ShowTask(nLeaveTaskID, 1, false, false);
}

// Shows free text without a task row. It neither changes the current task and index nor sets
// bInit, so unless a talk already holds the screen a plain SetVisible(false) closes it.
void NpcChatDialogLogic::ShowDialog(const std::string& name, const std::string& dialogString) {
    if (!IsShow()) SetVisible(true);
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    if (ui == nullptr) return;
    if (stage::TextLabel* label = ui->GetLabel_NpcNameObject()) label->SetText(name);
    if (stage::TextLabel* label = ui->GetLabel_NpcDialogInfoObject()) label->SetText(dialogString);
}

void NpcChatDialogLogic::Close() {
    bInit = false;
    SetVisible(false);
}

void NpcChatDialogLogic::ShowTask(std::int32_t nTaskID, std::int32_t nIndex, bool bIsDuBoTask, bool bIsTrickTask) {
    if (!IsShow()) {
        bInit = true;
        SetVisible(true);
    }
    StopRoleMove();
    const std::shared_ptr<const CTaskPair> line = DialogLine(nTaskID, nIndex);
    if (line) {
        // The position is stored only for a line that exists, so at the end m_pLastTaskPair still
        // holds the last line shown, which the end callback receives.
        m_pLastTaskPair = line;
        m_nCurTaskID = nTaskID;
        m_nCurIndex = nIndex;
        m_bIsDuBoTask = bIsDuBoTask;
        m_bIsTrickTask = bIsTrickTask;
        if (GetNpcChatDialogUI() != nullptr) {
            RereshShowInfo(*line);
        } else {
            // There is no view to draw on yet. The stored task and index are played again by the
            // next SetVisible(true).
            m_bIsRefShow = true;
        }
        return;
    }
    if (!m_bIsDuBoTask) {
        CallTaskLua(nTaskID);
        return;
    }
    // The dialogue leaves before the question is asked. The answer comes back through
    // DuBoTaskCallBack, and the stored end and quest callbacks are not run on this path.
    HideScreen();
    // A gamble whose question cannot be asked ends its plot here, or the
    // plot would stay shown and hold the role still.
    MapPlotMgr::GetInstance().AskDuBo([this](const std::string& question) {
        MessageBoxLogic* box = MessageBoxLogic::GetInstance();
        if (box == nullptr) {
            DebugCustom::LogError("NpcChatDialogLogic: no message box for the gamble's question; the plot ends");
            MapPlotMgr::GetInstance().Clear();
            return;
        }
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), question,
                  [this](bool bPressYes) { DuBoTaskCallBack(bPressYes); }, eTypeYesNo);
    });
}

// Fills in name, picture, options and text for one line. The picture has to be settled before
// RefreshShowPos, which tests whether its sprite is valid.
void NpcChatDialogLogic::RereshShowInfo(const CTaskPair& pPair) {
    m_bIsRefShow = false;
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    if (ui == nullptr) return;
    const auto [strNpcName, strNpcIcon] = CurrentNpc();
    const std::string& speaker = pPair.m_strPlayerName;
    const bool bRole = speaker == kRole;
    if (stage::TextLabel* name = ui->GetLabel_NpcNameObject()) {
        if (bRole) {
            name->SetText(TableText::Format(0, kNameFormat, PlayerName()));
        } else if (speaker == kNpc) {
            name->SetText(strNpcName);
        } else {
            name->SetText(speaker);
        }
    }
    stage::ImageSprite* pic = ui->GetSprite_NpcPicObject();
    // Hidden until RefreshShowPos decides. That method returns early without a main hero or its
    // row, and the large picture then stays hidden.
    DialogShow(NodeOfWidget(pic), false);
    bool bSmallHead = false;
    // An icon of "npc" stands for the icon of the NPC on the ask screen; other values are used as
    // sprite names directly.
    std::string strIcon = pPair.m_strPlayerIcon == kNpc ? strNpcIcon : pPair.m_strPlayerIcon;
    // Only an NPC portrait of this line fills the large picture: an earlier
    // line's portrait must not stay on it.
    const std::shared_ptr<stage::SpriteAtlas> atlas = bRole ? nullptr : DialogAtlas(strIcon, eShowType_NPC);
    if (!atlas && pic != nullptr) pic->SetSpriteName(std::string());
    if (bRole) {
        const auto row = MainHeroRow();
        strIcon = row ? row->m_strSmallIconName : std::string();
        // The player's head comes from the main hero's row, not from the task row. Without a
        // matching atlas no small head is shown.
        bSmallHead = DialogAtlas(strIcon, eShowType_HeroHead) != nullptr;
    } else if (atlas) {
        if (pic != nullptr) {
            pic->SetAtlas(atlas);
            pic->SetSpriteName(strIcon);
            if (const auto* sprite = pic->GetAtlasSprite()) {
                // The widget takes the size of the sprite, so portraits of different sizes are not
                // stretched to the last one's frame.
                pic->SetWidth(sprite->width);
                pic->SetHeight(sprite->height);
            }
        }
    } else {
        // No NPC portrait was found, so the same icon name is tried as a hero head.
        bSmallHead = DialogAtlas(strIcon, eShowType_HeroHead) != nullptr;
    }
    RefreshShowPos(pPair, bSmallHead, strIcon);
    RefreshOperate(pPair);
    if (stage::TextLabel* text = ui->GetLabel_NpcDialogInfoObject()) {
        text->SetText(TableCommon::Instance().GetTalk(&pPair));
        // Skipped while a redraw is due, since UpdateUI will draw the line again and start the
        // typing then.
        if (!m_bNeedRef) RestartWriter();
    }
}

// Places the widgets for a speaker on the left or, for "role", on the right. The main hero and its
// row are required even for a left-hand line; without them the last layout stays.
void NpcChatDialogLogic::RefreshShowPos(const CTaskPair& pPair, bool bSmallHead, const std::string& strIcon) {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    const auto row = MainHeroRow();
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    if (!hero || !row || ui == nullptr) return;
    const bool bRight = pPair.m_strPlayerName == kRole;
    stage::SceneNode* pic = NodeOfWidget(ui->GetSprite_NpcPicObject());
    stage::SceneNode* desc = ui->GetNpcChatInfoObject();
    stage::TextLabel* name = ui->GetLabel_NpcNameObject();
    stage::TextLabel* text = ui->GetLabel_NpcDialogInfoObject();
    stage::ImageSprite* nameBg = ui->GetSprite_NpcNameBgObject();
    stage::ImageSprite* npcHead = ui->GetSprite_NpcHeadPicObject();
    stage::ImageSprite* playerHead = ui->GetSprite_PlayerHeadPicObject();
    DialogShow(pic, !bSmallHead && ui->GetSprite_NpcPicObject() && ui->GetSprite_NpcPicObject()->IsValid());
    // A small head takes 100 units from the text's width: 666 without it, 566 with it.
    if (text != nullptr) text->SetWidth(bSmallHead ? 566 : 666);
    if (!bRight) {
        if (pic != nullptr) pic->GetPlacement().SetLocalPosition(stage::Vector3{0.0f});
        // The text block starts 80 units further right when a head is shown, at -234 instead of
        // -314.
        DialogSetX(desc, bSmallHead ? -234.0f : -314.0f);
        if (name != nullptr) {
            name->SetPivot(stage::Pivot::Left);
            DialogSetX(name->Node(), -10.0f);
        }
        // A line with no speaker name loses the name plate, and its text moves up from 100 to 140
        // into the free space.
        const bool bNamed = !pPair.m_strPlayerName.empty();
        if (text != nullptr) DialogSetY(text->Node(), bNamed ? 100.0f : 140.0f);
        if (nameBg != nullptr) {
            DialogShow(nameBg->Node(), bNamed);
            nameBg->SetFlip(stage::ImageSprite::Flip::Nothing);
            DialogSetX(nameBg->Node(), 103.0f);
        }
        if (npcHead != nullptr) {
            DialogShow(npcHead->Node(), bSmallHead);
            if (bSmallHead) {
                npcHead->SetAtlas(DialogAtlas(strIcon, eShowType_HeroHead));
                npcHead->SetSpriteName(strIcon);
            }
        }
        if (playerHead != nullptr) DialogShow(playerHead->Node(), false);
        return;
    }
    // A left-hand line may have moved both nodes, so the positions saved in InitData are put back.
    if (pic != nullptr) pic->GetPlacement().SetLocalPosition(m_vecPicRightPos);
    if (desc != nullptr) desc->GetPlacement().SetLocalPosition(m_vecDescRightPos);
    if (name != nullptr) {
        name->SetPivot(stage::Pivot::Right);
        DialogSetX(name->Node(), 538.0f);
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    std::string shown = role ? role->Name() : std::string();
    // This name only decides whether the plate is shown and how high the text sits. The label
    // itself was already filled by RereshShowInfo from PlayerName.
    if (shown.empty()) shown = row->m_strName;
    if (text != nullptr) DialogSetY(text->Node(), shown.empty() ? 140.0f : 100.0f);
    if (nameBg != nullptr) {
        DialogShow(nameBg->Node(), !shown.empty());
        nameBg->SetFlip(stage::ImageSprite::Flip::Horizontally);
        DialogSetX(nameBg->Node(), 423.0f);
    }
    if (npcHead != nullptr) DialogShow(npcHead->Node(), false);
    if (playerHead != nullptr) {
        DialogShow(playerHead->Node(), bSmallHead);
        if (bSmallHead) {
            playerHead->SetAtlas(DialogAtlas(row->m_strSmallIconName, eShowType_HeroHead));
            playerHead->SetSpriteName(row->m_strSmallIconName);
        }
    }
}

// Returns pooled button i, or makes one and appends it. Callers must count up from 0 without gaps,
// because a new button lands at the end of the list whatever i says. Null means the template, the
// grid or the copy was not available.
stage::SceneNode* NpcChatDialogLogic::OptionButton(std::size_t i) {
    if (i < m_lstObj.size()) return m_lstObj[i].Get();
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    stage::SceneNode* tmpl = ui ? NodeOfWidget(ui->GetAskInfoObject()) : nullptr;
    stage::SceneNode* grid = ui ? NodeOfWidget(ui->GetGrid_SelectObject()) : nullptr;
    if (tmpl == nullptr || grid == nullptr) return nullptr;
    stage::SceneNode* obj = stage::World::GetInstance().Instantiate(*tmpl, grid);
    if (obj == nullptr) return nullptr;
    if (obj->GetComponent<AskInfoCtrl>() == nullptr) obj->AddComponent<AskInfoCtrl>()->Bind();
    // Registered once, when the button is made. Reused buttons keep this handler, and the click
    // reads the control's current content.
    RegisterButtons({{obj, [this](stage::SceneNode* o) { AskInfoOnButtonClick(o); }}});
    m_lstObj.push_back(obj->Ref());
    return obj;
}

void NpcChatDialogLogic::RefreshOperate(const CTaskPair& pPair) {
    NpcChatDialogUI* ui = GetNpcChatDialogUI();
    if (ui == nullptr) return;
    const bool bOptions = !pPair.m_lstQuest.empty() || !pPair.m_lstOpeID.empty();
    DialogShow(ui->GetSelectListObject(), bOptions);
    if (!bOptions) {
        // Must be reset here: a flag left from an earlier line would make Next ignore clicks on a
        // line that has no options.
        m_bNeedOpe = false;
        return;
    }
    DialogShow(NodeOfWidget(ui->GetAskInfoObject()), false);
    // One index runs through both loops. With two quests and one operation, buttons 0 and 1 are
    // quests and 2 is the operation; if five buttons exist, 3 and 4 are hidden at the end.
    std::size_t i = 0;
    for (const std::int32_t nQuestID : pPair.m_lstQuest) {
        stage::SceneNode* obj = OptionButton(i);
        if (obj == nullptr) break;
        ++i;
        obj->SetActive(true);
        obj->SetName(std::to_string(nQuestID));
        if (auto* ctrl = obj->GetComponent<AskInfoCtrl>()) ctrl->UpdateData(nQuestID);
    }
    // Only operations block Next through this flag. Quest options are handled by Next itself,
    // which stays on the line while the list is shown.
    m_bNeedOpe = !pPair.m_lstOpeID.empty();
    for (const std::int32_t nOpeID : pPair.m_lstOpeID) {
        stage::SceneNode* obj = OptionButton(i);
        if (obj == nullptr) break;
        ++i;
        obj->SetActive(true);
        obj->SetName(std::to_string(nOpeID));
        if (auto* ctrl = obj->GetComponent<AskInfoCtrl>()) ctrl->UpdateTaskOpe(nOpeID);
    }
    // Buttons left over from a longer list are hidden, not destroyed, so later lines can use them
    // again.
    for (; i < m_lstObj.size(); ++i) DialogShow(m_lstObj[i].Get(), false);
    if (stage::GridLayout* grid = ui->GetGrid_SelectObject()) {
        grid->Reposition();
        UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
}

// Ignored while an operation has to be chosen or the quest manager reports a message in flight.
void NpcChatDialogLogic::Button_NextOnButtonClick(stage::SceneNode* /*obj*/) {
    if (m_bNeedOpe || GameQuestMgr::GetInstance().IsSendMsg()) return;
    const std::shared_ptr<const CTaskPair> line = DialogLine(m_nCurTaskID, m_nCurIndex);
    // With quest options the click only completes the typing and the player has to pick one. If
    // the list is not shown there is nothing to pick, and the screen closes without running the
    // callbacks.
    if (!line || !line->m_lstQuest.empty()) {
        FinishWriter();
        NpcChatDialogUI* ui = GetNpcChatDialogUI();
        stage::SceneNode* list = ui ? ui->GetSelectListObject() : nullptr;
        if (list != nullptr && list->ActiveSelf()) return;
        HideScreen();
        return;
    }
    if (m_nCurIndex == 2) LogicCommon::Instance().Info("yindao");
    // The first click on a line still being typed completes its text; the next click moves on.
    if (stage::TypewriterText* writer = Writer(); writer && writer->IsActive()) {
        writer->Finish();
        return;
    }
    ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
    RestartWriter();
}

// Handles both kinds of option and moves the talk one line on in either case. Clicks from a button
// that is not active in the scene are dropped.
void NpcChatDialogLogic::AskInfoOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr || !obj->ActiveInHierarchy()) return;
    auto* ctrl = obj->GetComponent<AskInfoCtrl>();
    if (ctrl == nullptr) return;
    if (ctrl->IsTaskOpe()) {
        GameNpcMgr::GetInstance().CheckNpcAsk(CNpcEventInfo{ctrl->OpeID(), eEventType_Operate}, 0, nullptr);
        // Cleared before moving on: if that was the last line, RefreshOperate does not run again
        // to reset it, and Next would stay blocked.
        m_bNeedOpe = false;
        ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
        return;
    }
    // Read before ShowTask, because drawing the next line may refill this same button with another
    // option's id.
    const std::int32_t nRowID = ctrl->OpeID();
    ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
    const auto& quests = CQuestTable::Instance();
    if (const auto row = quests ? quests->GetQuestPair(nRowID) : nullptr) {
        TaskPoolNet::ReqAddQuest(row->m_nID);
    } else {
        DebugCustom::LogError("NpcChatDialog: quest option " + std::to_string(nRowID) + " names no quest row");
    }
}

// The normal end of a talk: hide, end callback, quest callback, guide. The task id is not used.
void NpcChatDialogLogic::CallTaskLua(std::int32_t /*nTaskID*/) {
    // Hidden before the callbacks run, since one of them may open the next talk and a later hide
    // would close it.
    HideScreen();
    if (m_pCall) {
        // Taken out of the members before the call, so it runs once and a callback that installs a
        // new end callback does not have it wiped afterwards.
        const CALLBackOver call = std::move(m_pCall);
        const std::shared_ptr<const CTaskPair> last = std::move(m_pLastTaskPair);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        m_pCall = nullptr;
        m_pLastTaskPair = nullptr;
        call(last, m_pQuest);
    }
    if (m_pCallQuest) {
        // The row kept at the last end has had its talk: the keep ends here.
        if (m_bKeepSpent) {
            m_bIsClear = true;
            m_bKeepSpent = false;
        }
        // Called through copies, because the callback may open a talk that replaces both members
        // while it is still running.
        const CALLBackQuest quest = m_pCallQuest;
        const std::shared_ptr<const CQuestPair> row = m_pQuest;
        quest(row);
        // If the callback switched the clear flag off, row and callback survive and the keep is
        // marked as spent. At the next end the flag goes on again before the callback runs, and
        // both are dropped afterwards unless it is switched off once more.
        if (m_bIsClear) {
            m_pQuest = nullptr;
            m_pCallQuest = nullptr;
        } else {
            m_bKeepSpent = true;
        }
    }
    // A check the guide owes (the quests leave it while an NPC screen is
    // shown) is made once the talk ends.
    GuideData& guide = GuideData::GetInstance();
    if (guide.NeedCheck()) {
        // Lowered before the check, so that a new request raised during the check is not lost.
        guide.NeedCheck(false);
        guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    } else if (guide.IsGuiding()) {
        guide.CallTask();
    }
    // Stays set until the screen is next shown, when SetVisible(true) clears it.
    m_bShowEnd = true;
}

// Receives the answer to the gamble question after the dialogue has been hidden. Yes and no each
// go to their own call of the map plots, which carry the plot on from there.
void NpcChatDialogLogic::DuBoTaskCallBack(bool bPressYes) {
    if (bPressYes) {
        MapPlotMgr::GetInstance().ShowDuBoFinishMapPlotCallBack();
    } else {
        MapPlotMgr::GetInstance().ShowDuBoMapPlotCallBack();
    }
}

// The exploration HUD's set-up, showing, refresh, buttons, buff icons and
// layout. The return to town and the advert buff are MainProbeReturn.cpp.
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/World/MainProbeLogic.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/Messages/Routes/MainProbeLogicRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/HudBuffIcons.h"
#include "Tervalo/World/HudPortrait.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Defines/CommonDefine.h"

namespace w = worldmapscreens;

namespace {

// Runs the exploration HUD from creation to closing. InitData attaches the view, binds the click
// table and installs the timed passes; SetVisible then fills the screen through Refeash, which
// passes one show flag, false during a random adventure, to the button, state, reward and buff
// refreshes. UIUpdate and the CMapInfo watch call back into the same methods when data changes.
// Buff icons live on between refreshes in m_mapBuffer and m_lstSpeEventBuffObj, so they are
// reused, not rebuilt. The buttons hand over to other screens, and those that leave for the store,
// formation or heroes close the HUD.
void SetActive(stage::SceneNode* node, bool b) {
    if (node) node->SetActive(b);
}

// Changes x alone; y and z keep the values they were laid out with.
void SetLocalX(stage::SceneNode* node, float x) {
    if (!node) return;
    stage::Vector3 p = node->GetPlacement().LocalPosition();
    p.x = x;
    node->GetPlacement().SetLocalPosition(p);
}

bool IsShown(Logic* logic) { return logic != nullptr && logic->IsShow(); }

// The cast is there to call GetCharInfo on a const role; the flag is only read. A missing base
// record counts as not being the first game.
bool IsFirstGame(const CMainRole& role) {
    const BaseDataInfo* base = const_cast<CMainRole&>(role).GetCharInfo().m_baseinfo;
    return base != nullptr && base->m_bFirstGame;
}

std::int32_t CurMapID() { return GameState::GetInstance().CurMapID(); }

std::string ColourText(std::int32_t nColour) { return CColor_Configure::Instance().getColorString(nColour); }

}  // namespace

MainProbeData& MainProbeData::GetInstance() {
    static MainProbeData data;
    return data;
}

// An adventure map's entry writes the flag; tests start from the default.
[[maybe_unused]] static const bool kMainProbeDataReset =
    ResetRegistry::Standing([] { MainProbeData::GetInstance() = MainProbeData{}; });

MainProbeLogic::MainProbeLogic() : Logic(eUI_MainProbe) {
    // One controller takes the routes; a second one (a test's) leaves them.
    m_bRoutesRegistered = MainProbeLogicRoutes::Register(JasonMsgRouter::Instance().Handlers(), *this);
}

MainProbeLogic::~MainProbeLogic() {
    // A controller that did not get the routes must leave them alone, or its end would cut off the
    // one that holds them.
    if (m_bRoutesRegistered) MainProbeLogicRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
}

// The kind is stored before the settings screen's own click handler runs. That handler gets null
// because no node was clicked.
void MainProbeLogic::StartAdvert(std::int32_t nKind) {
    SystemSettingLogic* settings = SystemSettingLogic::GetInstance();
    if (settings == nullptr) return;
    settings->m_eFuncAdsType = static_cast<eFuncAdsType>(nKind);
    settings->Button_AdvertiseOnButtonClick(nullptr);
}

// Pairs widget names with member handlers. InitData looks each name up in the view, so a renamed
// widget must be renamed here too or its row ends up with a null node.
const std::vector<MainProbeLogic::ClickRow>& MainProbeLogic::ClickTable() {
    using L = MainProbeLogic;
    static const std::vector<ClickRow> rows{
        {"Button_Pack", &L::Button_PackOnButtonClick},
        {"Button_Return", &L::Button_ReturnOnButtonClick},
        {"ProbeNeedItem", &L::ProbeNeedItemOnButtonClick},
        {"Button_RerurnOK", &L::Button_RerurnOKOnButtonClick},
        {"Button_ReturnClose", &L::Button_ReturnCloseOnButtonClick},
        {"Button_ZhenRong", &L::Button_ZhenRongOnButtonClick},
        {"Button_Hero", &L::Button_HeroOnButtonClick},
        {"Btn_buff", &L::Btn_buffOnButtonClick},
        {"Button_Skill", &L::Button_SkillOnButtonClick},
        {"Button_Mail", &L::Button_MailOnButtonClick},
        {"Button_MainHead", &L::Button_MainHeadOnButtonClick},
        {"Button_LevelReward", &L::Button_LevelRewardOnButtonClick},
    };
    return rows;
}

void MainProbeLogic::InitLogic(const std::string& strRootName) {
    // The base comes first because InitData asks for the root object straight away.
    Logic::InitLogic(strRootName);
    InitData();
}

void MainProbeLogic::InitData() {
    // Done ahead of the root check, so the timed passes are installed even if the view cannot be
    // attached.
    InstallTimedPasses();
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    m_MainProbeUI = stage::ComponentRef<MainProbeUI>(MainProbeUI::Attach(*root));
    MainProbeUI* ui = GetMainProbeUI();
    if (!ui) return;
    std::vector<ButtonEvent> buttons;
    for (const ClickRow& row : ClickTable()) {
        const ScreenView::Widget* widget = ui->FindWidget(row.name);
        const void* p = widget ? ui->Read(*widget) : nullptr;
        stage::SceneNode* node = p ? static_cast<const stage::PushButton*>(p)->Node() : nullptr;
        // Copied out of the row so the lambda holds the member pointer by value, next to this.
        auto handler = row.handler;
        buttons.push_back({node, [this, handler](stage::SceneNode* o) { (this->*handler)(o); }});
        // These start hidden. Btn_buff serves as the template that RefreshBuffer clones, and
        // Button_LevelReward is switched on by RefreshBtn once a gift is on offer.
        if (std::string_view(row.name) == "Btn_buff" || std::string_view(row.name) == "Button_Skill" ||
            std::string_view(row.name) == "Button_LevelReward")
            SetActive(node, false);
    }
    RegisterButtons(buttons);
    SetActive(ui->GetPanel_ReturnCityInfoObject(), false);
}

// The HUD's rows of the screen updater: the dirty-screen refresh, the alert
// pass and the one-second level-gift countdown, each while it is shown.
void MainProbeLogic::InstallTimedPasses() {
    UIUpdate& update = UIUpdate::Instance();
    // Gives null for any other kind of screen, and the calls below then do nothing.
    auto hud = [](Logic* logic) { return dynamic_cast<MainProbeLogic*>(logic); };
    update.SetRedrawCall(12, [hud](Logic* l, bool) {
        if (MainProbeLogic* p = hud(l)) p->Refeash();
    });
    update.SetAlertCall(2, [hud](Logic* l, bool) {
        if (MainProbeLogic* p = hud(l)) p->CheckAlert();
    });
    update.SetClockCall(5, [hud](Logic* l, bool) {
        if (MainProbeLogic* p = hud(l)) p->UpDateTime();
    });
}

void MainProbeLogic::SetVisible(bool b) {
    Logic::SetVisible(b);
    if (!b) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // During the first game the money bar and the minimap are not brought up from here.
    if (role && !IsFirstGame(*role)) {
        if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(true);
        if (w::WorldMapRow(CurMapID()))
            if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->SetVisible(true);
    }
    // Follows the minimap's showing because RefreshBtn places the gift button by whether the
    // minimap is up.
    Refeash();
    FirstEnterDialog();
    ShowMapTips();
    ChangeAlert();
    GameState& shared = GameState::GetInstance();
    // Clearing the flag beforehand skips the guide check for a single showing, since it is set
    // again right after.
    if (shared.IsCheckGuide()) GuideData::GetInstance().CheckGuide(eGuide_GuideType::eGuideType_Fight);
    shared.IsCheckGuide(true);
    // Comes last so that the platform's own placement can replace the x that Refeash has set.
    CheckPos();
}

void MainProbeLogic::UpdateUI(float, float) {
    // With no return pending the frame work is switched off. After a timeout that happens on the
    // next call, as the call that notices it just drops the flag.
    if (!m_bWaitReturnCity) {
        SetFrameWork(false);
        return;
    }
    if (NowMs() - m_lWaitTime > kReturnWaitMs) m_bWaitReturnCity = false;
}

void MainProbeLogic::FirstEnterDialog() {
    const auto row = w::WorldMapRow(CurMapID());
    // A first task id of 0 or less means the map has no opening dialog.
    if (!row || row->m_nFirstTaskID <= 0) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CMapInfo* info = role ? role->GetMapInfoByID(CurMapID()) : nullptr;
    if (!info || info->IsDoneFirstTask()) return;
    // Marked before the dialog opens, so showing the HUD again does not replay it.
    info->IsDoneFirstTask(true);
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowMapPlot(row->m_nFirstTaskID, nullptr, false, false);
}

void MainProbeLogic::ShowMapTips() {
    MainProbeUI* ui = GetMainProbeUI();
    stage::TextLabel* label = ui ? ui->GetLabel_EnterMapInfoObject() : nullptr;
    MainProbeData& data = MainProbeData::GetInstance();
    // Without a label the flag is left set, and the tip can still appear at a later showing.
    if (!label || !data.IsCanShowTips()) return;
    // Used up even when no text is found, so a map entry gets one attempt.
    data.IsCanShowTips(false);
    const auto row = w::WorldMapRow(CurMapID());
    const std::string tip = row ? w::Text(eEnumType_EnterMapTipsInfo, row->strMapName()) : std::string();
    if (tip.empty()) return;
    label->SetText(tip);
    label->Node()->SetActive(true);
    if (auto* tween = label->Node()->GetComponent<stage::AlphaTween>()) {
        // Rewound first so that a tween which has already run fades again from its start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void MainProbeLogic::CheckPos() {
    MainProbeUI* ui = GetMainProbeUI();
    stage::SceneNode* button = ui ? NodeOf(ui->GetButton_LevelRewardObject()) : nullptr;
    if (!button) return;
    const bool minimap = IsShown(BigMinimapLogic::GetInstance());
    LogicCommon& common = LogicCommon::Instance();
    // Where the platform adjusts button positions the fixed x values are not used, and with the
    // minimap up the button stays where it is.
    if (common.IsNeedCheckBtnPos()) {
        if (!minimap) common.UpdatePlatShowPosX(button, true);
        return;
    }
    SetLocalX(button, minimap ? kLvGiftXWithMinimap : kLvGiftX);
}

void MainProbeLogic::Refeash() {
    MainProbeUI* ui = GetMainProbeUI();
    const auto row = w::WorldMapRow(CurMapID());
    if (!ui || !row) return;
    // An adventure id of 0 shows the exploration parts; 7, for example, hides them.
    const bool show = GameState::GetInstance().CurRandAdventureID() < 1;
    SetActive(NodeOf(ui->GetLabel_ExploreNumObject()), show);
    if (show) {
        // Without a map record the label keeps its old text.
        if (const CMapInfo* info = w::MapRecord(CurMapID()))
            Refeash_Explore(info->GetExplorePercent());
    }
    RefreshMainHero();
    RefreshBtn(show);
    RefreshState(show);
    RefreshFullExplore(*row, show);
    RefreshBuffer(show);
    // Must follow RefreshBtn, which decides whether the gift button is active; the countdown
    // ignores an inactive one.
    UpdateLvGiftTime();
}

// Capped at the top: 42 gives "42%" and 137 gives "100%".
std::string MainProbeLogic::ExploreText(std::int32_t nPercent) { return std::to_string(std::min(nPercent, 100)) + "%"; }

void MainProbeLogic::InstallExploreWatch() {
    CMapInfo::ExploreWatch& watch = CMapInfo::Watch();
    // The callbacks capture nothing and look the screens up when called, so they may outlive the
    // HUD that installed them.
    watch.refreshExplore = [](float fExplore) {
        MainProbeLogic* probe = GetInstance();
        // A hidden HUD needs no update, as Refeash reads the percentage again when it is next
        // shown.
        if (probe && probe->IsShow()) probe->Refeash_Explore(outside::ToInt32(fExplore, "map exploration percentage"));
    };
    watch.checkFullExplore = [](std::uint16_t nMapID) {
        // Unlike the percentage, this also runs while the HUD is hidden.
        if (MainProbeLogic* probe = GetInstance()) probe->CheckFullExplore(nMapID);
    };
    watch.processMapPoint = [](std::int32_t nID) {
        if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->ProcessMapPoint(nID);
    };
}

void MainProbeLogic::Refeash_Explore(std::int32_t nPercent) {
    MainProbeUI* ui = GetMainProbeUI();
    if (stage::TextLabel* label = ui ? ui->GetLabel_ExploreNumObject() : nullptr) label->SetText(ExploreText(nPercent));
}

void MainProbeLogic::RefreshMainHero() {
    if (MainProbeUI* ui = GetMainProbeUI()) hudportrait::Refresh(*ui, kNameColourBase);
}

void MainProbeLogic::RefreshBtn(bool bShow) {
    MainProbeUI* ui = GetMainProbeUI();
    if (!ui) return;
    for (stage::SceneNode* node : {NodeOf(ui->GetButton_PackObject()), NodeOf(ui->GetButton_ZhenRongObject()),
                                   NodeOf(ui->GetButton_ReturnObject()), NodeOf(ui->GetButton_HeroObject())})
        SetActive(node, bShow);
    // Only takes the money bar away; bringing it back is left to SetVisible.
    if (!bShow) {
        CommonMoneyLogic* money = CommonMoneyLogic::GetInstance();
        if (IsShown(money)) money->SetVisible(false);
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Depends on the role's mail alone, so it can stay visible during an adventure.
    SetActive(NodeOf(ui->GetButton_MailObject()), role && role->HaveGMail());
    stage::SceneNode* button = NodeOf(ui->GetButton_LevelRewardObject());
    const CLevelGiftInfo* gift = GameMainLogic::OfferedLevelGift();
    // The null test has to precede the id test. All three conditions must hold before the gift is
    // offered.
    const bool showGift = LogicCommon::IsOpenRc() && gift != nullptr && gift->m_nID > 0;
    SetActive(button, showGift);
    stage::ImageSprite* icon = ui->GetSprite_LvGiftIconObject();
    if (showGift) {
        if (icon) {
            icon->SetSpriteName(gift->m_strIcon);
            // A gift without an icon name hides the sprite, which would otherwise show a stale or
            // missing picture.
            icon->Node()->SetActive(!gift->m_strIcon.empty());
            hudportrait::EnableEffect(icon->Node(), true);
        }
        SetLocalX(button, IsShown(BigMinimapLogic::GetInstance()) ? kLvGiftXWithMinimap : kLvGiftX);
        // Needs the button active, which SetActive above has just made it.
        UpdateLvGiftTime();
    } else if (icon) {
        hudportrait::EnableEffect(icon->Node(), false);
    }
    // Has to be last: it hides buttons that the loop at the top may just have shown.
    SwitchSkin(CommonDefine::ComCore());
}

void MainProbeLogic::SwitchSkin(bool bComCore) {
    MainProbeUI* ui = GetMainProbeUI();
    // With false nothing is switched back on here; RefreshBtn does that from bShow before calling.
    if (!ui || !bComCore) return;
    for (stage::SceneNode* node : {NodeOf(ui->GetButton_PackObject()), NodeOf(ui->GetButton_ZhenRongObject()),
                                   NodeOf(ui->GetButton_HeroObject())})
        SetActive(node, false);
}

void MainProbeLogic::RefreshState(bool bShow) {
    MainProbeUI* ui = GetMainProbeUI();
    if (!ui) return;
    const CommonXML& xml = CommonXML::Instance();
    // Each row joins a node, the quest whose count is read and the lookup from that count to an
    // item, so both states share one loop.
    struct StateRow {
        stage::SceneNode* node;
        std::int32_t nQuest;
        std::int32_t (CommonXML::*item)(std::int32_t) const;
    };
    for (const StateRow& s : {StateRow{ui->GetState_ExpObject(), xml.m_nMutExpID, &CommonXML::GetMutExpItemIDByMut},
                              StateRow{ui->GetState_LiLianObject(), xml.m_nMutLiLianQuestID,
                                       &CommonXML::GetMutLiLianExpItemIDByMut}}) {
        if (!s.node) continue;
        // The quest count doubles as the multiplier: 0 hides the node, and a positive value picks
        // the item whose icon is drawn.
        const std::int32_t nMut = GameQuestMgr::GetInstance().GetQuestCount(s.nQuest);
        const bool on = bShow && nMut > 0;
        s.node->SetActive(on);
        if (!on) continue;
        const std::int32_t nItem = (xml.*s.item)(nMut);
        // With no item for the multiplier the node stays on with the sprite it had.
        const auto item = nItem > 0 ? w::ItemRow(nItem) : nullptr;
        auto* sprite = s.node->GetComponent<stage::ImageSprite>();
        if (item && sprite) sprite->SetSpriteName(item->GetIconFile());
    }
}

std::string MainProbeLogic::FullExploreList(const CWorldMapCfgPair& row) {
    std::string text = w::Text(eEnumType_FullExplore);
    const std::size_t n = row.m_lstFullExplore.size();
    for (std::size_t i = 0; i < n; ++i) {
        const FullExplore& e = row.m_lstFullExplore[i];
        // Entries without a valid id or count, and those whose item is not in the table, add no
        // text. A valid entry for 3 of an item named Wood adds "Wood+3".
        if (e.nItemID <= 0 || e.nCnt <= 0) continue;
        const auto item = w::ItemRow(e.nItemID);
        if (!item) continue;
        text += item->strName() + "+" + std::to_string(e.nCnt);
        if (i + 1 < n) text += "、";
    }
    return text;
}

void MainProbeLogic::RefreshFullExplore(const CWorldMapCfgPair& row, bool bShow) {
    MainProbeUI* ui = GetMainProbeUI();
    const CMapInfo* info = w::MapRecord(row.m_nMapId);
    // Returns before either label is touched, so without a map record they stay as they were.
    if (!ui || CommonDefine::ComCore() || !info) return;
    stage::TextLabel* first = ui->GetLabeel_FirstFullObject();
    stage::TextLabel* full = ui->GetLabeel_FullObject();
    const std::int32_t nFirstItem = row.m_cFirstFullExplore.nItemID;
    SetActive(NodeOf(first), bShow && nFirstItem > 0);
    SetActive(NodeOf(full), bShow && !row.m_lstFullExplore.empty());
    // 99 is not yet passed; 100 is.
    const bool passed = info->GetExplorePercent() > 99;
    // The first reward stays in the met colour once it has been done, whatever the percentage. The
    // repeated one below goes by the percentage alone.
    const std::string firstColour = ColourText(info->bDoneFirstFullExplore() || passed ? kColourMeet : kColourGray);
    const std::string fullColour = ColourText(passed ? kColourMeet : kColourGray);
    if (nFirstItem > 0 && bShow && first) {
        // An item missing from the table leaves the label's earlier text in place.
        if (const auto item = w::ItemRow(nFirstItem)) {
            std::string text = firstColour + w::Text(eEnumType_FistFullExplore) + item->strName() + "+" +
                               std::to_string(row.m_cFirstFullExplore.nCnt);
            if (info->bDoneFirstFullExplore()) text += w::Text(eEnumType_Done);
            first->SetText(text);
        }
    }
    if (row.m_lstFullExplore.empty() || !bShow) {
        SetActive(NodeOf(full), false);
        return;
    }
    if (!full) return;
    std::string text = fullColour + FullExploreList(row);
    if (info->bDoneFullExplore()) text += w::Text(eEnumType_Done);
    full->SetText(text);
}

void MainProbeLogic::RefreshBuffer(bool bShow) {
    MainProbeUI* ui = GetMainProbeUI();
    stage::GridLayout* grid = ui ? ui->GetGridObject() : nullptr;
    if (!grid) return;
    stage::SceneNode* tmpl = NodeOf(ui->GetBtn_buffObject());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Clones the template under the grid, and gives null when there is no template or the clone
    // fails, so callers must check.
    auto makeIcon = [this, grid, tmpl](std::int32_t id) -> stage::SceneNode* {
        if (!tmpl) return nullptr;
        stage::SceneNode* icon = stage::World::GetInstance().AddChild(grid->Node(), *tmpl);
        if (!icon) return nullptr;
        icon->SetName(std::to_string(id));
        // The clone needs switching on because InitData hid the template.
        icon->SetActive(true);
        if (!icon->GetComponent<Btn_buffCtrl>()) icon->AddComponent<Btn_buffCtrl>();
        // The click handler holds a reference and looks the node up again, with a null check,
        // instead of keeping a raw pointer to an icon that may have been destroyed.
        stage::NodeRef ctrlNode(icon);
        RegisterButtons({{icon, [ctrlNode](stage::SceneNode* o) {
                              if (stage::SceneNode* n = ctrlNode.Get())
                                  if (auto* c = n->GetComponent<Btn_buffCtrl>()) c->Button_BufferOnClick(o);
                          }}});
        return icon;
    };
    if (role && bShow && role->GetAllBuffer().Count() > 0) {
        // Starts with all the icons on show and loses each id still in use; what is left is
        // destroyed. With icons 3 and 5 and buffs 5 and 8, icon 5 is reused, 8 is made and 3 goes.
        std::set<std::int32_t> stale;
        for (const auto& [id, icon] : m_mapBuffer) stale.insert(id);
        const auto& altar = CAltarBuffTable::Instance();
        for (const auto& [cls, record] : role->GetAllBuffer()) {
            // Icons are keyed by the status id, not by the key of the role's buffer map.
            const std::int32_t id = record.nStatusID;
            const auto altarRow = altar ? altar->GetAltarBuffPair(id) : nullptr;
            // A status without an altar row or a positive keep time gets no icon. Its id also
            // stays in stale, so an icon it had before is removed.
            if (!altarRow || altarRow->m_nKeepTimeOfStatus <= 0) continue;
            const CMainRoleStatusInfo info = hudbuffs::StatusInfo(record);
            stage::SceneNode* icon = nullptr;
            if (auto it = m_mapBuffer.find(id); it != m_mapBuffer.end()) icon = it->second.Get();
            // Covers both a new id and an entry whose node is gone.
            if (!icon) {
                icon = makeIcon(id);
                if (!icon) continue;
                m_mapBuffer[id] = stage::NodeRef(icon);
            }
            if (auto* ctrl = icon->GetComponent<Btn_buffCtrl>()) ctrl->InitBufferData(&info);
            stale.erase(id);
        }
        // Walks the set and not m_mapBuffer, because the map is erased from inside the loop.
        for (std::int32_t id : stale) {
            if (stage::SceneNode* icon = m_mapBuffer[id].Get()) stage::World::GetInstance().Destroy(icon);
            m_mapBuffer.erase(id);
        }
    } else {
        // Clears the keyed buff icons; the special event icons are kept in their own list and
        // handled below.
        ClearAll();
    }
    const std::vector<std::int32_t> events = role ? role->GetSpeEventList() : std::vector<std::int32_t>{};
    // Special event icons are matched by position, not id: slot i is given event i whatever it
    // showed before.
    for (std::size_t i = 0; i < events.size(); ++i) {
        stage::SceneNode* icon = nullptr;
        if (i < m_lstSpeEventBuffObj.size()) {
            icon = m_lstSpeEventBuffObj[i].Get();
            SetActive(icon, true);
        } else {
            icon = makeIcon(events[i]);
            // A failed clone still takes a slot, otherwise later events would no longer line up
            // with their index.
            m_lstSpeEventBuffObj.push_back(icon ? stage::NodeRef(icon) : stage::NodeRef());
        }
        if (auto* ctrl = icon ? icon->GetComponent<Btn_buffCtrl>() : nullptr) ctrl->InitSpeBufferData(events[i]);
    }
    // Spare icons are hidden for reuse. Going from three events to one leaves slots 1 and 2 in the
    // list but inactive.
    for (std::size_t i = events.size(); i < m_lstSpeEventBuffObj.size(); ++i) SetActive(m_lstSpeEventBuffObj[i].Get(), false);
    // Laid out once, after icons have been added, removed and hidden.
    grid->Reposition();
}

void MainProbeLogic::ClearAll() {
    MainProbeUI* ui = GetMainProbeUI();
    if (stage::GridLayout* grid = ui ? ui->GetGridObject() : nullptr) grid->Reposition();
    hudbuffs::DestroyAll(m_mapBuffer);
}

void MainProbeLogic::UpdateBufferTime() { hudbuffs::UpdateTimes(m_mapBuffer); }

void MainProbeLogic::UpdateLvGiftTime() {
    MainProbeUI* ui = GetMainProbeUI();
    // The clock pass also calls this, so it checks for itself that the HUD and the gift button are
    // showing.
    if (!ui || !IsShow()) return;
    stage::SceneNode* button = NodeOf(ui->GetButton_LevelRewardObject());
    stage::TextLabel* label = ui->GetLabel_LvGiftNameObject();
    if (!button || !button->ActiveSelf() || !label) return;
    const std::string text = LevelRewardData::GetInstance().GetLevelRewardTime();
    // An empty time text means no countdown to show, and the label is hidden instead of being left
    // with the last value.
    label->Node()->SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
}

void MainProbeLogic::ChangeAlert() {
    MainProbeUI* ui = GetMainProbeUI();
    if (!ui || !GamePlayerMgr::GetInstance().GetMaster()) return;
    const HeroData& heroes = HeroData::GetInstance();
    // Either a hero or a skill that can be worked on lights the alert on the hero button.
    m_bShowHero = heroes.IsHaveOpeHero() || heroes.IsHaveOpeSkill();
    UICommon::ShowAlert(NodeOf(ui->GetButton_HeroObject()), m_bShowHero);
}

// SetVisible(false) hides just the HUD, so the minimap and the money bar, which it had brought up,
// are closed separately. Passing false keeps the minimap on screen.
void MainProbeLogic::CloseAllMainProbe(bool bCloseMinimap) {
    SetVisible(false);
    if (bCloseMinimap)
        if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->SetVisible(false);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(false);
}

// ---- buttons

void MainProbeLogic::Button_PackOnButtonClick(stage::SceneNode*) {
    LogicCommon::Instance().Info("shangdian");
    CloseAllMainProbe(true);
    GameMainLogic::ChangeTo(eUI_MainProbe, eUI_Store);
}

// Opens the confirmation panel; the role does not leave until that is answered.
void MainProbeLogic::Button_ReturnOnButtonClick(stage::SceneNode*) { SetReturnCityInfoVisable(true); }

void MainProbeLogic::Button_ReturnCloseOnButtonClick(stage::SceneNode*) { SetReturnCityInfoVisable(false); }

void MainProbeLogic::Button_ZhenRongOnButtonClick(stage::SceneNode*) {
    CloseAllMainProbe(true);
    // The formation screen opens from the exploration HUD.
    HeroBattleData::GetInstance().SetCurOpenType(eType_FromProbe);
}

void MainProbeLogic::Button_HeroOnButtonClick(stage::SceneNode*) {
    // Chosen before ChangeTo so that the hero screen already finds the page it should open on.
    HeroData::GetInstance().m_eCurShowHeroDetalState = eShowType_BaseProperty;
    GameMainLogic::ChangeTo(eUI_MainProbe, eUI_Hero);
    CloseAllMainProbe(true);
    HeroData::GetInstance().ResetPhotoModelAngle();
    GameMainLogic::CloseHeroDetail();
}

void MainProbeLogic::Button_SkillOnButtonClick(stage::SceneNode*) {
    HeroData::GetInstance().m_eCurShowHeroDetalState = eShowType_Skill;
    GameMainLogic::ChangeTo(eUI_GameMain, eUI_Hero);
    GameMainLogic::CloseHeroDetail();
}

void MainProbeLogic::Button_MailOnButtonClick(stage::SceneNode*) {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->ClickGMail();
}

void MainProbeLogic::Button_MainHeadOnButtonClick(stage::SceneNode* obj) {
    // The selection is reset to 0 before the hero button's own path is taken, so both buttons
    // leave the HUD the same way.
    HeroData::GetInstance().SelOnlyID(0);
    Button_HeroOnButtonClick(obj);
}

void MainProbeLogic::Button_LevelRewardOnButtonClick(stage::SceneNode*) { GameMainLogic::ShowLevelReward(); }

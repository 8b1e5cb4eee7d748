/*
 * Drives the wine-house screen: InitData binds widgets, clicks and the periodic calls, and the
 * other methods redraw from the roster, the main role and the tables. The selected slot is shared
 * state: recruiting and the recruit prices read it, and showing or closing the screen resets it to
 * -1. A refresh click runs through TryUpdate, an optional question and ReturnRefeashCallBack
 * before the request is sent. Hero photos are kept by slot index, and UpdateLookOpePos relies on
 * them, so it belongs after ShowWineHeroPhotoModel. Widgets are checked for null at each use, so a
 * missing one is skipped.
 */
#include "Tervalo/Town/WineHouseSceneLogic.h"

#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/math/Colour.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Both rows are 2 but go to different UIUpdate calls, one for redraws and one for the clock, so
// they can change independently.
constexpr std::int32_t kRedrawRow = 2;
constexpr std::int32_t kClockRow = 2;

using UI = WineHouseSceneUI;
// A pointer to a const getter of the screen's UI class. It lets widgets be listed in constant
// tables by slot and seat and fetched later with (ui->*get)().
template <class W>
using Getter = W* (UI::*)() const;

// The outer index is the tavern slot and the inner one the seat, both from 0: slot 1, seat 2 is
// GetheroModel23Object.
constexpr std::array<std::array<Getter<stage::ImageSprite>, 4>, 4> kSeatAnchors{{
    {&UI::GetheroModel11Object, &UI::GetheroModel12Object, &UI::GetheroModel13Object, &UI::GetheroModel14Object},
    {&UI::GetheroModel21Object, &UI::GetheroModel22Object, &UI::GetheroModel23Object, &UI::GetheroModel24Object},
    {&UI::GetheroModel31Object, &UI::GetheroModel32Object, &UI::GetheroModel33Object, &UI::GetheroModel34Object},
    {&UI::GetheroModel41Object, &UI::GetheroModel42Object, &UI::GetheroModel43Object, &UI::GetheroModel44Object},
}};
// Sixteen seat sprites and the background make 17. The size must follow the list: a larger size
// would leave null getters at the end, and InitData calls each entry.
constexpr std::array<Getter<stage::ImageSprite>, 17> kQuietSprites{
    &UI::GetheroPos11Object, &UI::GetheroPos12Object, &UI::GetheroPos13Object, &UI::GetheroPos14Object,
    &UI::GetheroPos21Object, &UI::GetheroPos22Object, &UI::GetheroPos23Object, &UI::GetheroPos24Object,
    &UI::GetheroPos31Object, &UI::GetheroPos32Object, &UI::GetheroPos33Object, &UI::GetheroPos34Object,
    &UI::GetheroPos41Object, &UI::GetheroPos42Object, &UI::GetheroPos43Object, &UI::GetheroPos44Object,
    &UI::GetSprite_BgObject,
};
// The position in this table and the next is the tavern slot, so their order must match the slot
// order of the seat table.
constexpr std::array<Getter<stage::PushButton>, 4> kLookButtons{&UI::GetButton_Look1Object, &UI::GetButton_Look2Object,
                                                               &UI::GetButton_Look3Object, &UI::GetButton_Look4Object};
constexpr std::array<Getter<stage::TextLabel>, 4> kNameLabels{&UI::GetLabel_HeroName1Object, &UI::GetLabel_HeroName2Object,
                                                             &UI::GetLabel_HeroName3Object, &UI::GetLabel_HeroName4Object};

// Takes a null widget and gives a null node, so getters can be passed in without a check of their
// own.
template <class W>
stage::SceneNode* NodeOf(const W* w) {
    return w ? w->Node() : nullptr;
}

void Show(stage::SceneNode* node, bool bShow) {
    if (node) node->SetActive(bShow);
}

GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }

// The length of the tavern list, whose entry i is slot i's hero; 0 without
// a list.
std::int32_t TavernHeroCount() {
    const GameHeroMgr::HeroList* list = Roster().GetHeroListByState(eHS_WineHouse);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

// Without a main role the count is 0, so the item label turns red and an item refresh is refused.
std::int32_t ItemsHeld(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetItemCount(nItemID, false) : 0;
}

// Gives -1 when the table or the hero's row is missing. ShowWineHeroPhotoModel replaces a photo
// only when both ids are known, so -1 never causes a replacement.
std::int32_t HeroResID(std::int32_t nHeroID) {
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    return row ? row->m_nResID : -1;
}

void ShowTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

void WineHouseSceneLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// The lists below are filled by appending, so this has to run once per controller. The base
// InitLogic comes before it because the root object is needed here.
void WineHouseSceneLogic::InitData() {
    // The callback gets a plain Logic pointer; the cast ignores null and other screens.
    // Refresh(false) redraws without losing the selected slot.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<WineHouseSceneLogic*>(logic)) screen->Refresh(false);
    });
    UIUpdate::Instance().SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<WineHouseSceneLogic*>(logic)) screen->UpDateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_WineHouseSceneUI = stage::ComponentRef<UI>(UI::Attach(*root));
    UI* ui = GetWineHouseSceneUI();
    if (ui == nullptr) return;
    using Click = UIMessageManager::UIMsgClickNotify;
    // The handlers capture this, so the controller must outlive their registration. A missing
    // button enters the list with a null node.
    std::vector<ButtonEvent> buttons{
        {NodeOf(ui->GetButton_MoneyRefeashObject()), [this](stage::SceneNode* o) { Button_MoneyRefeashOnButtonClick(o); }},
        {NodeOf(ui->GetButton_DiamondRefeashObject()),
         [this](stage::SceneNode* o) { Button_DiamondRefeashOnButtonClick(o); }},
        {NodeOf(ui->GetButton_ShopObject()), [this](stage::SceneNode* o) { Button_ShopOnButtonClick(o); }},
        {NodeOf(ui->GetButton_WineHouseHelpObject()),
         [this](stage::SceneNode* o) { Button_WineHouseHelpOnButtonClick(o); }},
        {NodeOf(ui->GetButton_ReturnCityObject()), [this](stage::SceneNode* o) { Button_ReturnCityOnButtonClick(o); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_RecruitObject()), [this](stage::SceneNode* o) { Button_RecruitOnButtonClick(o); }},
    };
    // i is captured by value, so each look button keeps its own slot number after the loop has
    // moved on.
    for (std::int32_t i = 0; i < kSlots; ++i) {
        buttons.push_back({NodeOf((ui->*kLookButtons[static_cast<std::size_t>(i)])()),
                           Click([this, i](stage::SceneNode*) { Button_LookOnButtonClick(i); })});
    }
    // The seats and the background take clicks that do nothing.
    for (const auto get : kQuietSprites) buttons.push_back({NodeOf((ui->*get)()), Click([](stage::SceneNode*) {})});
    RegisterButtons(buttons);

    // Only anchors that exist are stored, so a slot's list can be shorter than four;
    // GetHeroPhotoParentObj therefore checks against the real size.
    for (std::int32_t t = 0; t < kSlots; ++t) {
        std::vector<stage::NodeRef>& seats = m_dicShopHeroPosObj[t];
        for (const auto get : kSeatAnchors[static_cast<std::size_t>(t)])
            if (stage::SceneNode* n = NodeOf((ui->*get)())) seats.emplace_back(n);
    }
    for (const auto get : kLookButtons) {
        if (stage::SceneNode* n = NodeOf((ui->*get)())) {
            // Look buttons start hidden; UpdateLookOpePos shows one once its slot has both a hero
            // and a photo.
            n->SetActive(false);
            m_lstLookBtnObj.emplace_back(n);
        }
    }
    for (const auto get : kNameLabels)
        if (stage::TextLabel* label = (ui->*get)()) m_lstNameLabelObj.emplace_back(label);
}

// Hiding does no more than the base call. Showing gives the slots new random seats and drops the
// selection, so photos placed earlier may no longer match their seats until ShowWineHeroPhotoModel
// runs again.
void WineHouseSceneLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    Roster().RandShopHeroPos();
    m_stSelIndex = -1;
    // Must follow the base call, because UpDateTime writes the countdown only while IsShow()
    // holds.
    UpDateTime();
    RefreshMoney();
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(true);
}

// With bReset the selection is dropped and the countdown redrawn at once; without it only the
// prices and the item count are renewed, as the periodic redraw needs.
void WineHouseSceneLogic::Refresh(bool bReset) {
    if (bReset) {
        m_stSelIndex = -1;
        UpDateTime();
    }
    RefreshMoney();
}

// CheckReset_Time writes the countdown text into strText for a period of 86400 seconds, one day.
// The label is left alone while the screen is hidden.
void WineHouseSceneLogic::UpDateTime() {
    std::string strText;
    RoleLogicCommon::CheckReset_Time(kResetKind, kResetSeconds, strText);
    if (IsShow()) ShowTime(strText);
}

void WineHouseSceneLogic::ShowTime(const std::string& strNextTime) {
    UI* ui = GetWineHouseSceneUI();
    if (stage::TextLabel* label = ui ? ui->GetLabel_NeedTimeInfoObject() : nullptr) label->SetText(strNextTime);
}

void WineHouseSceneLogic::RefreshMoney() {
    UI* ui = GetWineHouseSceneUI();
    if (ui == nullptr) return;
    const CommonXML& cfg = CommonXML::Instance();
    if (stage::TextLabel* price = ui->GetLabel_NeedMoneyInfoObject())
        price->SetText(std::to_string(cfg.m_nWineHouseMoney));
    if (stage::TextLabel* items = ui->GetLabel_NeedDiamondInfoObject()) {
        const std::int32_t held = ItemsHeld(cfg.m_nWineHouseItemID);
        // Needed over held: three items give "1/3" in white, none gives "1/0" in red. The 1
        // matches the amount ReturnRefeashCallBack tests for.
        items->SetText(TableText::Format(0, "{0}/{1}", 1, held));
        items->SetColour(held >= 1 ? stage::Colour::White() : stage::Colour::Red());
    }
}

// The payment choice is kept in m_bMoney because the answer may arrive later, from the message
// box, and that callback carries only yes or no.
void WineHouseSceneLogic::TryUpdate(bool bMoney) {
    m_bMoney = bMoney;
    // The question is asked only when a refresh would lose a good hero. Otherwise the refresh goes
    // on as if yes had been pressed.
    if (!Roster().HaveGoodShopHero()) {
        ReturnRefeashCallBack(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_RefJiuGuanAlert),
                  [this](bool bPress) { ReturnRefeashCallBack(bPress); }, eTypeYesNo);
    }
}

// Funds are checked after the confirmation, so what counts is what the player holds at that
// moment, not when the refresh button was clicked.
void WineHouseSceneLogic::ReturnRefeashCallBack(bool bPress) {
    if (!bPress) return;
    const CommonXML& cfg = CommonXML::Instance();
    if (m_bMoney) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        const std::int32_t silver = role ? role->GetSliver() : 0;
        // Exactly the price is enough. With 300 silver and a price of 500 the tip ends in "X200",
        // the amount still missing.
        if (silver < cfg.m_nWineHouseMoney) {
            ShowTip(TableText::Format(0, "{0}X{1}", LogicCommon::TableString(eEnumType_notsliver),
                                      cfg.m_nWineHouseMoney - silver));
            return;
        }
    } else if (ItemsHeld(cfg.m_nWineHouseItemID) < 1) {
        std::string text = LogicCommon::TableString(eEnumType_Missing);
        const auto& items = CItemTable::Instance();
        // The item's name is appended when its row is found; without a row the tip is the bare
        // "missing" text.
        if (const auto row = items ? items->GetItemPair(cfg.m_nWineHouseItemID) : nullptr) text += row->GetItemName();
        ShowTip(text);
        return;
    }
    // The result is not used: if the request lock is set, nothing is sent and the screen stays as
    // it is.
    WineHouseNet::ReqTryUpdateHero(m_bMoney);
}

// Passes the selected slot, which is -1 when nothing is selected. The callback captures nothing
// and looks the screen up when it runs, so it holds no pointer that could outlive the screen.
void WineHouseSceneLogic::TryWineHouseHeroRecruit() {
    // The grant may come after the screen is gone: the answer finds it.
    Roster().TryHeroRecruit(m_stSelIndex, [](const GameHeroMgr::HeroPtr& hero) {
        WineHouseSceneLogic* screen = GetInstance();
        if (hero && screen != nullptr) screen->TryWineHouseHeroRecruitCallBack(hero->OnlyID());
    });
}

// Hides the screen directly instead of through CloseView, so there is no change to the main town
// and the hero detail screen can follow. The selection keeps its value until the screen is next
// shown.
void WineHouseSceneLogic::TryWineHouseHeroRecruitCallBack(std::int64_t lNewHeroOnlyID) {
    RefreshMoney();
    SetVisible(false);
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->ShowHeroInfo(lNewHeroOnlyID, true, true, false);
}

// Row and shop are both looked up before anything is shown, so a missing one leaves the screens
// unchanged. A hidden shop is made visible before it is asked to show the row.
void WineHouseSceneLogic::Button_ShopOnButtonClick(stage::SceneNode*) {
    const auto& shops = CShopTable::Instance();
    const auto row = shops ? shops->GetShopPairByItemID(CommonXML::Instance().m_nWineHouseItemID) : nullptr;
    ShopLogic* shop = ShopLogic::GetInstance();
    if (!row || shop == nullptr) return;
    if (!shop->IsShow()) shop->SetVisible(true);
    shop->ShowByItem(*row, nullptr, false);
}

void WineHouseSceneLogic::Button_WineHouseHelpOnButtonClick(stage::SceneNode*) {
    if (HelpLogic* help = HelpLogic::GetInstance())
        help->ShowHelp(LogicCommon::TableString(eEnumType_WineHouseHelpTitle),
                       LogicCommon::TableString(eEnumType_WineHouseHelpDesc));
}

void WineHouseSceneLogic::Button_ReturnCityOnButtonClick(stage::SceneNode*) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(false, false, false, false);
}

// Hands the slot straight to the hero panel; m_stSelIndex is not changed here.
void WineHouseSceneLogic::Button_LookOnButtonClick(std::int32_t nSlot) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowWineHouse(nSlot);
}

// The selection is cleared here because hiding the screen does not clear it.
void WineHouseSceneLogic::CloseView() {
    m_stSelIndex = -1;
    GameMainLogic::ChangeTo(eUI_WineHouseScene, eUI_GameMain);
}

// Only true has an effect: it renews the recruit prices and the button. False hides nothing.
void WineHouseSceneLogic::SetOpeBtnVisable(bool bVisable) {
    if (bVisable) RefreshRecruitMoney();
}

// The price depends on the hero's quality, not on the hero. Without a hero, a quality row or the
// UI, the labels and the button keep their last state.
void WineHouseSceneLogic::RefreshRecruitMoney() {
    const GameHeroMgr::HeroPtr hero = Roster().GetShopHeroByIndex(m_stSelIndex);
    if (!hero) return;
    const auto& qualities = CQualityTable::Instance();
    const auto row = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    UI* ui = GetWineHouseSceneUI();
    if (!row || ui == nullptr) return;
    if (stage::TextLabel* money = ui->GetLabel_MoneyInfoObject()) {
        // A price of 0 or less hides its label. With m_nMprice 200 and m_nSprice 0 only the first
        // label shows, and the recruit button stays because one price is positive.
        Show(money->Node(), row->m_nMprice > 0);
        if (row->m_nMprice > 0) money->SetText(std::to_string(row->m_nMprice));
    }
    if (stage::TextLabel* silver = ui->GetLabel_DiamondInfoObject()) {
        Show(silver->Node(), row->m_nSprice > 0);
        if (row->m_nSprice > 0) silver->SetText(std::to_string(row->m_nSprice));
    }
    Show(NodeOf(ui->GetButton_RecruitObject()), row->m_nMprice > 0 || row->m_nSprice > 0);
}

// Uses find, so asking for an unknown slot adds no empty entry. Null comes back for an unknown
// slot or a seat outside the stored anchors.
stage::SceneNode* WineHouseSceneLogic::GetHeroPhotoParentObj(std::int32_t nIndex, std::int32_t nPos) const {
    const auto it = m_dicShopHeroPosObj.find(nIndex);
    if (it == m_dicShopHeroPosObj.end() || nPos < 0 || nPos >= static_cast<std::int32_t>(it->second.size()))
        return nullptr;
    return it->second[static_cast<std::size_t>(nPos)].Get();
}

// The pointer is borrowed: m_lstHeroPhoto shares ownership of the photo, and the next
// ShowWineHeroPhotoModel may replace it.
CPhotoPlayer* WineHouseSceneLogic::HeroPhoto(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(m_lstHeroPhoto.size())) return nullptr;
    return m_lstHeroPhoto[static_cast<std::size_t>(nIndex)].get();
}

// Brings the photo list in line with the tavern, slot by slot: a photo is kept, replaced, created
// or removed, then put on its hero's current seat. Existing photos are reused where possible
// instead of being rebuilt.
void WineHouseSceneLogic::ShowWineHeroPhotoModel() {
    const std::int32_t count = TavernHeroCount();
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    for (std::int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::shared_ptr<CPhotoPlayer> photo = at < m_lstHeroPhoto.size() ? m_lstHeroPhoto[at] : nullptr;
        const GameHeroMgr::HeroPtr hero = Roster().GetShopHeroByIndex(i);
        if (hero && hero->ID() > 0) {
            if (photo && photo->HeroID() != hero->ID()) {
                const std::int32_t oldRes = HeroResID(photo->HeroID());
                const std::int32_t newRes = HeroResID(hero->ID());
                // The model decides, not the hero: if the old and new hero share resource 12, the
                // photo stays and only gets the new id; with 12 and 30 it is removed and a new one
                // is created below.
                if (oldRes >= 0 && newRes >= 0 && oldRes != newRes) {
                    photos.RemovePhoto(photo);
                    photo.reset();
                }
            }
            const std::int32_t seat = Roster().GetShopHeroPos(i);
            stage::SceneNode* anchor = GetHeroPhotoParentObj(i, seat);
            if (!photo) photo = photos.CreatePhoto(hero->ID(), anchor, nullptr, hero->OnlyID(), true, true);
            // Runs for kept photos as well as new ones, since a kept photo may have a new hero id
            // and a new random seat.
            if (photo) {
                photo->HeroID(hero->ID());
                photo->WineHouseHeroPos(seat);
                photo->ChangeParentObj(anchor, seat);
            }
        } else if (photo) {
            photos.RemovePhoto(photo);
            photo.reset();
        }
        // Null photos are stored too. As i grows by one each round, push_back lands exactly at
        // index i and the list position stays the slot number.
        if (at < m_lstHeroPhoto.size()) {
            m_lstHeroPhoto[at] = std::move(photo);
        } else {
            m_lstHeroPhoto.push_back(std::move(photo));
        }
    }
}

stage::SceneNode* WineHouseSceneLogic::GetLookBtnByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(m_lstLookBtnObj.size())) return nullptr;
    return m_lstLookBtnObj[static_cast<std::size_t>(nIndex)].Get();
}

stage::TextLabel* WineHouseSceneLogic::GetHetoNameLabelByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<std::int32_t>(m_lstNameLabelObj.size())) return nullptr;
    return m_lstNameLabelObj[static_cast<std::size_t>(nIndex)].Get();
}

// Needs the photos to be current, because a look button is shown only for a slot with a valid hero
// and an existing photo. A slot that fails this has its button hidden, and its name label keeps
// its old text.
void WineHouseSceneLogic::UpdateLookOpePos() {
    const std::int32_t count = TavernHeroCount();
    for (std::int32_t i = 0; i < count; ++i) {
        stage::SceneNode* button = GetLookBtnByIndex(i);
        if (button == nullptr) continue;
        const GameHeroMgr::HeroPtr hero = Roster().GetShopHeroByIndex(i);
        const bool shown = hero && hero->ID() > 0 && HeroPhoto(i) != nullptr;
        button->SetActive(shown);
        if (!shown) continue;
        if (stage::TextLabel* name = GetHetoNameLabelByIndex(i))
            name->SetText(HeroLogicCommon::GetHeroColorName(hero->ID(), hero->GetQuality()));
    }
}

/*
 * Lets a new player choose sex and name and sends the creation request. Opening the screen rolls a
 * genius, draws everything and fills in a random name. m_nSex, m_nHeroID and m_nGenius are the
 * shared state: the buttons change them, Refresh draws from them, and the confirm button sends sex
 * and genius with the typed name. Choosing a sex asks UIUpdate for a redraw instead of drawing at
 * once. AckCreate later writes the created role's values into the game's objects and asks the
 * login screen to enter.
 */
#include "Tervalo/Account/CreateLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Account/CreateNet.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
constexpr int kGeniusLevel = 1;
// Passed to PlayFrontBgSound while the screen is open; hiding the screen passes 0 instead.
constexpr int kCreateMusic = 40;


// Accepts a null label, so the callers can pass a view's getters straight in.
void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void ShowNameBox(int nText) {
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(nText), false);
}

// The previews: the label, whether it shows a growth range (else an
// aptitude), and the range's index.
struct Preview {
    stage::TextLabel* (CreateUI::*label)() const;
    bool bGrowUp;
    std::int32_t nIndex;
};
// The index counts within its own kind of range: 4 is the growth range for BiLi but the aptitude
// range for the sword label. The flag must therefore match the index. Five rows show growth and
// seven show aptitude.
constexpr Preview kPreviews[] = {
    {&CreateUI::GetLabel_Genius_BiLiObject, true, 4},    {&CreateUI::GetLabel_Genius_GenGuObject, true, 3},
    {&CreateUI::GetLabel_Genius_ShenFaObject, true, 7},  {&CreateUI::GetLabel_Genius_NeiLiObject, true, 5},
    {&CreateUI::GetLabel_Genius_QiYunObject, true, 6},   {&CreateUI::GetLabel_KnifeGeniusObject, false, 2},
    {&CreateUI::GetLabel_SwordGeniusObject, false, 4},   {&CreateUI::GetLabel_BoxingGeniusObject, false, 1},
    {&CreateUI::GetLabel_GunGeniusObject, false, 3},     {&CreateUI::GetLabel_QiMenGeniusObject, false, 7},
    {&CreateUI::GetLabel_QiGongGeniusObject, false, 5},  {&CreateUI::GetLabel_NeiGongGeniusObject, false, 6},
};
}  // namespace

void CreateLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void CreateLogic::InitData() {
    // Registered before the root is checked, so the redraw works even when binding the view stops
    // early. The cast ignores a logic of another type, and Refresh itself copes with a missing
    // view.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* create = dynamic_cast<CreateLogic*>(logic)) create->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CreateUI = stage::ComponentRef<CreateUI>(CreateUI::Attach(*root));
    const CreateUI* v = m_CreateUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButtonObject()), [this](stage::SceneNode* o) { ButtonOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RandGuniusObject()), [this](stage::SceneNode* o) { Button_RandGuniusOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RandNameObject()), [this](stage::SceneNode* o) { Button_RandNameOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetSprite_MaleObject()), [this](stage::SceneNode* o) { Button_MaleOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetSprite_FemaleObject()), [this](stage::SceneNode* o) { Button_FemaleOnButtonClick(o); }},
    });
    // The re-roll is not offered: the genius is rolled when the screen opens.
    if (stage::SceneNode* reroll = WidgetNodes::NodeOf(v->GetButton_RandGuniusObject())) reroll->SetActive(false);
    for (stage::ImageSprite* sprite : {v->GetSprite_MaleObject(), v->GetSprite_FemaleObject()}) PlayAnim(sprite, false);
}

void CreateLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) {
        LogicCommon::Instance().PlayFrontBgSound(true, 0);
        return;
    }
    LogicCommon::Instance().PlayFrontBgSound(false, kCreateMusic);
    // The roll must come before Refresh, which shows the genius's name and description. The random
    // name comes last and replaces whatever the input held from an earlier opening.
    RandGenius();
    Refresh();
    Button_RandNameOnButtonClick(nullptr);
}

void CreateLogic::RandGenius() {
    const auto& table = CGeniusTable::Instance();
    // Without the table the genius is 0, and that value would also go into the request.
    m_nGenius = table ? table->RandGenius(kGeniusLevel) : 0;
}

void CreateLogic::Refresh() {
    const CreateUI* v = m_CreateUI.Get();
    if (v == nullptr) return;
    if (stage::SceneNode* male = WidgetNodes::NodeOf(v->GetSprite_Sel_MaleObject())) male->SetActive(m_nSex == 0);
    if (stage::SceneNode* female = WidgetNodes::NodeOf(v->GetSprite_Sel_FemaleObject())) female->SetActive(m_nSex == 1);
    const auto& geniusPro = CGeniusProTable::Instance();
    // A missing table or row blanks both texts, so the previous genius does not stay on show.
    const auto row = geniusPro ? geniusPro->GetGeniusProPair(m_nGenius) : nullptr;
    SetText(v->GetLabel_GuniusObject(), row ? row->m_strName : std::string());
    SetText(v->GetLabel_GuniusProObject(), row ? row->m_strDescription : std::string());
    RefreshGeniusGrowUp();
    RefreshGeniusWuXue();
    ShowShopHeroModel();
}

std::string CreateLogic::PreviewText(const CHeroPair& row, bool bGrowUp, std::int32_t nIndex) {
    const SAttrProInfo* range = bGrowUp ? row.GetGrowUp(nIndex) : row.GetWuXue(nIndex);
    // Converted to float before the division, so the fraction survives: a value of 125 over a rate
    // of 100 would show as 1.25 and not 1.
    const float value = static_cast<float>(GameHeroMgr::RandAttrValue(range, true)) / GlobleConfig::RatePer_100();
    return stage::FloatToString(value);
}

void CreateLogic::RefreshGeniusGrowUp() { RefreshPreviews(true); }

void CreateLogic::RefreshGeniusWuXue() { RefreshPreviews(false); }

// Goes through the one table of previews and fills just the labels of the wanted kind. Refresh
// calls it once for each kind. Without a view or a hero row the labels keep their old text.
void CreateLogic::RefreshPreviews(bool bGrowUp) {
    const CreateUI* v = m_CreateUI.Get();
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(m_nHeroID) : nullptr;
    if (v == nullptr || !row) return;
    for (const Preview& p : kPreviews) {
        if (p.bGrowUp == bGrowUp) SetText((v->*p.label)(), PreviewText(*row, bGrowUp, p.nIndex));
    }
}

void CreateLogic::ShowShopHeroModel() {
    const CreateUI* v = m_CreateUI.Get();
    stage::SceneNode* parent = v != nullptr ? WidgetNodes::NodeOf(v->GetSprite_HeroPicBgObject()) : nullptr;
    if (parent == nullptr) return;
    // A negative id stands for no hero, so the shown model is taken away.
    if (m_nHeroID < 0) {
        RemoveHeroPhoto();
        return;
    }
    if (m_photo != nullptr) {
        const auto& heroes = CHeroTable::Instance();
        const auto row = heroes ? heroes->GetHeroPair(m_nHeroID) : nullptr;
        // The model is built again only when the new hero has a different resource. With the same
        // resource, or no table row to compare, the present model stays and just takes the new id.
        if (!row || row->m_nResID == m_photo->HeroResID()) {
            m_photo->HeroID(m_nHeroID);
            return;
        }
        // The old model goes before the new one is made, so two are never held at once and m_photo
        // does not lose track of the first.
        RemoveHeroPhoto();
    }
    // Seated pose off, layer change on, no effect object; a model that could
    // not be made leaves none shown.
    m_photo = GameHeroPhotoMgr::GetInstance().CreatePhoto(m_nHeroID, parent, nullptr, 0, false, true);
    if (m_photo != nullptr) m_photo->HeroID(m_nHeroID);
}

void CreateLogic::RemoveHeroPhoto() {
    if (m_photo == nullptr) return;
    // The manager needs the photo to remove it, so the member is reset only afterwards. The null
    // check at the top lets this be called repeatedly.
    GameHeroPhotoMgr::GetInstance().RemovePhoto(m_photo);
    m_photo.reset();
}

// Also called with a null node by SetVisible and ChooseSex, so it must not use its argument. The
// sex picks the list of given names, 0 for the men's.
void CreateLogic::Button_RandNameOnButtonClick(stage::SceneNode*) {
    const CreateUI* v = m_CreateUI.Get();
    stage::TextField* input = v != nullptr ? v->GetLabel_InputNameObject() : nullptr;
    const stage::NullableString name = BaiJiaXingXML::Instance().GetRandName(m_nSex == 0);
    // Without names the input stays as it is, for the player to type one.
    if (input != nullptr && !name.IsNull()) input->SetValue(name.Value());
}

// Hero id and sex share one number, 0 male and 1 female. Both are set before the name is drawn,
// because the draw reads m_nSex; otherwise the name would suit the previous choice. One selection
// animation plays while the other is reset.
void CreateLogic::ChooseSex(std::int32_t nSex) {
    m_nHeroID = nSex;
    m_nSex = nSex;
    Button_RandNameOnButtonClick(nullptr);
    PlayMaleAnim(nSex == 0);
    PlayFemaleAnim(nSex == 1);
    UIUpdate::Instance().NeedUpdateUI(true);
}

void CreateLogic::Button_MaleOnButtonClick(stage::SceneNode*) { ChooseSex(0); }

void CreateLogic::Button_FemaleOnButtonClick(stage::SceneNode*) { ChooseSex(1); }

// Rolls before drawing, like SetVisible, but leaves the typed name alone.
void CreateLogic::Button_RandGuniusOnButtonClick(stage::SceneNode*) {
    RandGenius();
    Refresh();
}

void CreateLogic::ButtonOnButtonClick(stage::SceneNode*) {
    if (CheckNameOnButton()) CreateNet::Instance().ReqCreate(GetUseName(), m_nSex, m_nGenius);
}

void CreateLogic::Button_NameOnButtonClick(stage::SceneNode*) {
    const CreateUI* v = m_CreateUI.Get();
    if (stage::TextField* input = v != nullptr ? v->GetLabel_InputNameObject() : nullptr) input->SetValue({});
}

std::string CreateLogic::GetUseName() const {
    const CreateUI* v = m_CreateUI.Get();
    stage::TextField* input = v != nullptr ? v->GetLabel_InputNameObject() : nullptr;
    return input != nullptr ? input->Value() : std::string();
}

// An empty name is refused silently, while other failures show a box. The first failure decides
// the text: forbidden words, then length, then characters.
bool CreateLogic::CheckNameOnButton() const {
    const std::string name = GetUseName();
    if (name.empty()) return false;
    int nText = 0;
    if (!LogicCommon::CheckStringInLow(name)) {
        nText = eEnumType_NotReName;
    } else if (stage::Utf16Length(name) > kMaxNameLength) {
        // Length is counted in UTF-16 units, not bytes. A common Chinese character counts 1,
        // though it takes three bytes in UTF-8; a character outside the basic plane counts 2.
        nText = eEnumType_NotReName3;
    } else if (CheckName(name)) {
        nText = eEnumType_CreateNameError;
    }
    if (nText == 0) return true;
    ShowNameBox(nText);
    return false;
}

// True means the name is refused: it holds a space, a digit or a Latin letter. "Li" fails at 'L',
// while a name written wholly in Chinese characters gives false and passes.
bool CreateLogic::CheckName(const std::string& strName) {
    // The full-width space takes several bytes, so the loop over single bytes below could not find
    // it.
    if (strName.find("\u3000") != std::string::npos) return true;
    // In UTF-8 each byte of a multi-byte character is 0x80 or above, so these ASCII ranges cannot
    // match inside a Chinese character.
    for (unsigned char c : strName) {
        if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

void CreateLogic::PlayAnim(stage::ImageSprite* sprite, bool bPlay) {
    auto* tween = sprite != nullptr ? sprite->Node()->GetComponent<stage::ScaleTween>() : nullptr;
    if (tween == nullptr) return;
    if (bPlay) {
        tween->PlayForward();
    } else {
        // Resetting first returns the sprite to its starting scale; disabling alone would freeze
        // it partway through.
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

void CreateLogic::PlayMaleAnim(bool bPlay) {
    if (const CreateUI* v = m_CreateUI.Get()) PlayAnim(v->GetSprite_Sel_MaleObject(), bPlay);
}

void CreateLogic::PlayFemaleAnim(bool bPlay) {
    if (const CreateUI* v = m_CreateUI.Get()) PlayAnim(v->GetSprite_Sel_FemaleObject(), bPlay);
}

// Does nothing without a master role, not even the advert report. The main hero is looked up only
// after InitHeroMgr has run.
void CreateLogic::AckCreate(const std::string& strName, std::int32_t nSex, std::int32_t nGeniusID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    if (TouTiaoAds* ads = TouTiaoAds::Instance()) ads->TTADS_CreateGameRole(std::to_string(role->OnlyID()));
    GameHeroMgr& heroes = GameHeroMgr::Instance();
    heroes.InitHeroMgr();
    role->Name(strName);
    role->Sex(nSex);
    if (const std::shared_ptr<CHero> hero = heroes.GetMainHero()) {
        // The hero's id is the sex value, the same pairing ChooseSex uses for the preview.
        hero->ID(nSex);
        hero->GetHeroInfo().SetGeniusID(0, nGeniusID);
    } else {
        DebugCustom::LogError("mainhero is null");
    }
    // Comes last, so the role and hero hold their new values before entry is requested. A missing
    // main hero is logged but does not stop the entry.
    if (LoginLogic* login = LoginLogic::GetInstance()) login->ReqEnter(true, true);
}

/*
 * Keeps the record of a newly made skill, shows its cell and property text, and carries the typed
 * name through checks to CustomSkillNet. AckCustomSkill stores and registers the record, then
 * either shows it through ShowCustom or leaves that to the hero detail screen. m_lShowGetOnlyID
 * names the skill on show and must be set before RefreshGetSkill, which reads it. ShowSkillReName
 * turns rename mode on, and AckReName ends it once the reply has accepted the name.
 */
#include "Tervalo/Skills/CustomSkillLogic.h"

#include <memory>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

// Skills of this type get the effect line in RefreshGetSkill; other types go without it.
constexpr std::int32_t kActiveSkillType = 1;

void CustomTip(std::int32_t nText) {
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void SetCustomText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void CustomSkillLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void CustomSkillLogic::InitData() {
    // Without a root object no view is attached, so the methods that touch a widget test GetUI for
    // null first.
    if (GetRootObj() == nullptr) return;
    m_CustomSkillUI = LogicView::Attach<CustomSkillUI>(*this);
    CustomSkillUI* ui = GetUI();
    if (ui == nullptr) return;
    // The rename button's handler has no body.
    RegisterButtons({
        {stage::NodeOf(ui->GetButton_RenameObject()), [](stage::SceneNode*) {}},
        {stage::NodeOf(ui->GetButton_YesObject()), [this](stage::SceneNode* o) { Button_YesOnButtonClick(o); }},
    });
    // Hidden from set-up on; the name is sent through the Yes button instead.
    if (stage::PushButton* rename = ui->GetButton_RenameObject()) rename->Node()->SetActive(false);
}

void CustomSkillLogic::SetVisible(bool bVisable) { Logic::SetVisible(bVisable); }

void CustomSkillLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (m_bIsShowReName && !IsShow()) ShowSkillReName(m_lShowGetOnlyID);
    // AckReName clears only the flag. The next pass then reaches this line with false and switches
    // the frame work off.
    SetFrameWork(m_bIsShowReName);
}

void CustomSkillLogic::AckCustomSkill(const S_CustomSkill* pData) {
    if (pData == nullptr) {
        m_pCustomData.reset();
        return;
    }
    // A copy is kept because the caller's record may be gone by the time ShowCustom runs: the
    // reply handler passes the address of a local.
    m_pCustomData = *pData;
    // Registration comes before any showing, since RefreshGetSkill looks the skill up in the
    // manager by its id.
    GameCustomSkillMgr::GetInstance().AddCustomSkill(pData);
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    if (detail == nullptr || !detail->IsShowCustomEff()) {
        ShowCustom();
        return;
    }
    // The effect is still running, so the screen steps aside and leaves a request with the detail
    // screen, which ShowCustom withdraws when it finally runs.
    if (IsShow()) SetVisible(false);
    detail->NeedShowCustom(true);
}

void CustomSkillLogic::ShowCustom() {
    if (HeroDetailLogic* detail = HeroDetailLogic::GetInstance()) detail->NeedShowCustom(false);
    if (!IsShow()) SetVisible(true);
    HeroData::GetInstance().ResetCustomSkill();
    m_lShowGetOnlyID = m_pCustomData ? m_pCustomData->lOnlyID : 0;
    RefreshGetSkill();
}

// Fills the screen for m_lShowGetOnlyID. If the skill, the cell or the carrying item is missing it
// returns before changing a widget, so the earlier content stays and the panel is not opened.
void CustomSkillLogic::RefreshGetSkill() {
    CustomSkillUI* ui = GetUI();
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_lShowGetOnlyID);
    stage::SceneNode* cell = ui != nullptr ? ui->GetItemInfoObject() : nullptr;
    if (skill == nullptr || cell == nullptr) return;
    const CCharItem* item = CustomItemOf(m_lShowGetOnlyID);
    if (item == nullptr) return;
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item, false, true, false, false,
                              false, false);
    SetCustomText(ui->GetItem_DecObject(),
                  GameCustomSkillMgr::GetInstance().GetCustomSkillDesc(m_lShowGetOnlyID, "[323325]", true));
    std::string pro;
    if (skill->nSkillType == kActiveSkillType) {
        const std::string effect = SkillLogicCommon::GetSkillSpeProInfo_Custom(skill, 1, true, 0, 0);
        if (!effect.empty())
            pro += stage::Format("{0}{1}{2}[-]", "[6B4C30]", LogicCommon::TableString(eEnumType_SkillEffectTitle),
                                 effect) +
                   "\n";
    }
    // The property text grows part by part. The effect and hero parts bring their own line break
    // only when they have text, so an empty part leaves no blank line.
    if (const auto& heroes = CHeroTable::Instance()) {
        const std::string spe = heroes->GetHeroSpeSkillInfo_Custom(&skill->mapSpeHeroPro, false);
        pro += spe;
        if (!spe.empty()) pro += "\n";
    }
    const std::string counter = GameHeroMgr::GetSkillKeZhiInfo(false, m_lShowGetOnlyID, false, true, true, true, true);
    pro += counter;
    pro += GameHeroMgr::Instance().GetSkillAddProInfo(m_lShowGetOnlyID, true, -1, 0, false, false);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->IsOpenAdventure()) {
        if (!counter.empty()) pro += "\n";
        pro += GameHeroMgr::GetCustomTrickAddProInfoEx(m_lShowGetOnlyID, false, false);
    }
    SetCustomText(ui->GetLabel_ProInfoObject(), pro);
    ShowTipsSkill(true);
}

void CustomSkillLogic::ShowSkillReName(std::int64_t lOnlyID) {
    if (!IsShow()) SetVisible(true);
    m_bIsShowReName = true;
    // While the name waits, the frame pass shows the box again if it closes.
    SetFrameWork(true);
    // The id is set before the refresh, and UpdateUI passes this same id back in when it reopens
    // the screen, so the same skill is shown again.
    m_lShowGetOnlyID = lOnlyID;
    RefreshGetSkill();
}

const CCharItem* CustomSkillLogic::CustomItemOf(std::int64_t lOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return nullptr;
    for (const CPack* pack : {role->GetBag(), role->GetCangkuBag()})
        if (pack != nullptr)
            if (const CCharItem* item = pack->GetItemByOnlyeID(lOnlyID)) return item;
    return nullptr;
}

bool CustomSkillLogic::IsNameRefused(std::string_view strName) {
    if (strName.empty() || !LogicCommon::CheckStringInLow(strName)) return true;
    for (std::size_t i = 0; i < strName.size(); ++i) {
        // The cast matters where char is signed: there 0xC2 would be negative, count as below
        // 0x20, and every name with non-ASCII letters would be refused.
        const auto c = static_cast<unsigned char>(strName[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // U+0080 to U+009F, the second block of control characters.
        if (c == 0xC2 && i + 1 < strName.size()) {
            const auto next = static_cast<unsigned char>(strName[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

void CustomSkillLogic::Button_YesOnButtonClick(stage::SceneNode* /*obj*/) {
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_lShowGetOnlyID);
    if (skill == nullptr) return;
    if (!skill->bCanReName) {
        CustomTip(eEnumType_NotReName2);
        ShowTipsSkill(false);
        return;
    }
    CustomSkillUI* ui = GetUI();
    const stage::TextField* input = ui != nullptr ? ui->GetNewSkillNameObject() : nullptr;
    const std::string name = input != nullptr ? input->Value() : std::string();
    // A missing input field yields an empty name, which is refused here like an empty entry.
    if (IsNameRefused(name)) {
        CustomTip(eEnumType_NotReName);
        return;
    }
    if (SkillLogicCommon::CheckSameSkillName(name)) {
        CustomTip(eEnumType_NotReName1);
        return;
    }
    // Nothing changes locally yet. The panel and rename mode stay as they are until AckReName, so
    // after a refusal the player can type another name.
    CustomSkillNet::Instance().ReqReName(m_lShowGetOnlyID, name);
}

void CustomSkillLogic::AckReName(std::int64_t lOnlyID, const std::string& strName) {
    // The panel and the mode are closed before the lookup, so rename mode ends even when the
    // manager no longer knows the skill.
    ShowTipsSkill(false);
    m_bIsShowReName = false;
    m_lShowGetOnlyID = -1;
    CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    if (skill == nullptr) return;
    skill->strSkillName = strName;
    // From now on the Yes handler stops at its first check for this skill and sends no second
    // rename.
    skill->bCanReName = false;
    CustomSkillUI* ui = GetUI();
    if (stage::TextField* input = ui != nullptr ? ui->GetNewSkillNameObject() : nullptr) input->SetValue({});
}

// Switches the panel alone; the visibility of the screen as a whole goes through SetVisible.
void CustomSkillLogic::ShowTipsSkill(bool bShow) {
    CustomSkillUI* ui = GetUI();
    if (stage::SceneNode* panel = ui != nullptr ? ui->GetackCustomSkillObject() : nullptr) panel->SetActive(bShow);
}

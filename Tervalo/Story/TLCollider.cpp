/*
 * Starts a cut scene when something enters a trigger zone and runs its jump button while it plays.
 * OnTriggerEnter picks the cut by the main role's sex, loads it and turns on frame work for the
 * zones. OnFrame then waits for the cut to play, finds the tagged button and either hooks it up or
 * hides it, and frame work goes off once neither of the zone's cuts is loaded. A click moves the
 * sequence to the next authored time. Game state is reached through TLColliderHost, which can be
 * replaced as a whole.
 */
#include "Tervalo/Story/TLCollider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UITypewriterEffect.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr const char* kCutSceneTag = "CutScene";
constexpr const char* kJumpButton = "Button_JumpBtn";
constexpr std::int32_t kPressSound = 7;

// A static inside the function is built on first use, so Get and Set work whatever the order in
// which other statics are set up.
std::shared_ptr<TLColliderHost>& ColliderHostSlot() {
    static std::shared_ptr<TLColliderHost> host;
    return host;
}

// Returns the first tagged node with exactly this name, or null. Cut scene, button and labels are
// all found this way, so each needs the tag as well as the name.
stage::SceneNode* TaggedNamed(const std::string& name) {
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(kCutSceneTag))
        if (node != nullptr && node->Name() == name) return node;
    return nullptr;
}

}  // namespace

bool TLColliderHost::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }
std::int32_t TLColliderHost::MainRoleSex() {
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a role this gives 0, the same number as the male cut, so callers ask HasMainRole
    // first.
    return role ? role->Sex() : 0;
}
// Points at the list in the role's own data, so a name pushed by OnTriggerEnter is recorded there.
// Null without a role or without that data.
std::vector<std::string>* TLColliderHost::PlayedCutScenes() {
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    return other ? &other->m_TLPlayedAnims : nullptr;
}
std::int32_t TLColliderHost::GuideQuestState() { return GuideData::GetInstance().GetGuildQuestID(); }
void TLColliderHost::LoadCut(const std::string& name) { CutSceneMgr::GetInstance().LoadCut(name, true); }
bool TLColliderHost::IsCutPlaying(const std::string& name) { return CutSceneMgr::GetInstance().IsPlaying(name); }
bool TLColliderHost::IsCutLoaded(const std::string& name) { return CutSceneMgr::GetInstance().CutLoaded(name); }
bool TLColliderHost::IsNeedCheckBtnPos() { return LogicCommon::Instance().IsNeedCheckBtnPos(); }
void TLColliderHost::PlayPressSound() { GameSound::PlaySound(kPressSound, nullptr, false, 1.0f); }

TLColliderHost& TLColliderHost::Get() {
    // The default host is made on first need; after Set(nullptr) the next Get makes a new one.
    if (!ColliderHostSlot()) ColliderHostSlot() = std::make_shared<TLColliderHost>();
    return *ColliderHostSlot();
}
void TLColliderHost::Set(std::shared_ptr<TLColliderHost> host) { ColliderHostSlot() = std::move(host); }

void TLCollider::ReadSettings(const stage::SettingsReader& s) {
    m_strMaleCutPlay = s.GetString("m_strMaleCutPlay");
    m_strFemaleCutPlay = s.GetString("m_strFemaleCutPlay");
    m_lstCutNextTime.clear();
    for (const stage::SettingsReader& jump : s.NestedList("m_lstCutNextTime")) {
        CJumpInfo info;
        // A missing index becomes -1, which the click handler takes as a jump without a label.
        info.nIndex = jump.GetInt("nIndex", -1);
        // Read from the raw value to keep double precision; anything but a number leaves the field
        // at its default.
        if (const auto* raw = jump.Raw("m_fNextTime"); raw != nullptr && raw->is_number())
            info.m_fNextTime = raw->get<double>();
        m_lstCutNextTime.push_back(info);
    }
}

std::string TLCollider::GetCutPlayName(std::int32_t nSex) const {
    if (nSex == 0) return m_strMaleCutPlay;
    if (nSex == 1) return m_strFemaleCutPlay;
    // Any other sex gives an empty name, on which OnTriggerEnter stops.
    return {};
}

void TLCollider::OnTriggerEnter(stage::SceneNode& /*other*/) {
    TLColliderHost& host = TLColliderHost::Get();
    // Both names must be authored, even though only one of them is going to play.
    if (m_strMaleCutPlay.empty() || m_strFemaleCutPlay.empty() || !host.HasMainRole()) return;
    const std::int32_t sex = host.MainRoleSex();
    DebugCustom::Log("Sex = " + stage::IntegerToString(sex));
    const std::string name = GetCutPlayName(sex);
    if (name.empty()) return;
    std::vector<std::string>* played = host.PlayedCutScenes();
    if (played == nullptr) return;
    for (const std::string& seen : *played)
        if (seen == name) return;
    // With a guide quest state other than 0 the cut is noted as played without being loaded, so
    // later entries stop at the check above.
    if (host.GuideQuestState() != 0) {
        played->push_back(name);
        return;
    }
    host.LoadCut(name);
    // Every live zone may wait for this cut scene (two zones may name one).
    for (TLCollider* zone : stage::World::GetInstance().FindComponents<TLCollider>()) zone->SetFrameWork(true);
    SetFrameWork(true);
}

// Returns the zone's own string for the cut now playing, or null. The pointer is good only while
// the zone lives and its settings are not read again.
const std::string* TLCollider::PlayingCutName() {
    TLColliderHost& host = TLColliderHost::Get();
    if (m_strMaleCutPlay.empty() || m_strFemaleCutPlay.empty() || !host.HasMainRole()) return nullptr;
    const std::int32_t sex = host.MainRoleSex();
    const std::string* name = sex == 0 ? &m_strMaleCutPlay : sex == 1 ? &m_strFemaleCutPlay : nullptr;
    if (name == nullptr || !host.IsCutPlaying(*name)) return nullptr;
    return name;
}

// Either cut counts, whichever sex the role has. A cut that is loaded but not yet playing
// therefore keeps the zone checking each frame.
void TLCollider::RestUnlessCutLoaded() {
    TLColliderHost& host = TLColliderHost::Get();
    const bool loaded = (!m_strMaleCutPlay.empty() && host.IsCutLoaded(m_strMaleCutPlay)) ||
                        (!m_strFemaleCutPlay.empty() && host.IsCutLoaded(m_strFemaleCutPlay));
    if (!loaded) SetFrameWork(false);
}

void TLCollider::OnFrame() {
    const bool check = TLColliderHost::Get().IsNeedCheckBtnPos();
    if (!m_bIsRegisterBtn && check) {
        const std::string* name = PlayingCutName();
        // The cut may still be loading, so the zone rests only if it is not loaded at all.
        if (name == nullptr) return RestUnlessCutLoaded();
        if (stage::SceneNode* cut = TaggedNamed(*name))
            m_playDire = stage::ComponentRef<stage::SequencePlayer>(cut->GetComponent<stage::SequencePlayer>());
        stage::SceneNode* button = TaggedNamed(kJumpButton);
        m_Button_JumpBtn = button ? button->Ref() : stage::NodeRef();
        // When the button is not found nothing is registered, and the next frame tries again.
        if (button != nullptr) RegisterButtonOnButtonClick(button);
    } else if (!check && m_Button_JumpBtn.Get() == nullptr) {
        if (PlayingCutName() == nullptr) return RestUnlessCutLoaded();
        stage::SceneNode* button = TaggedNamed(kJumpButton);
        if (button == nullptr) return;
        // Keeping the reference makes this branch run once per button; a second pass would turn
        // the mirrored position back.
        m_Button_JumpBtn = button->Ref();
        button->SetActive(false);
        stage::Vector3 local = button->GetPlacement().LocalPosition();
        // Mirrors the button across its parent's origin: x 120 becomes -120.
        local.x = -local.x;
        button->GetPlacement().SetLocalPosition(local);
    } else {
        RestUnlessCutLoaded();
    }
}

void TLCollider::RegisterButtonOnButtonClick(stage::SceneNode* obj) {
    // Keeps a second set of handlers off the button, which would make one click jump twice.
    if (m_bIsRegisterBtn || obj == nullptr) return;
    UIMessageManager& messages = UIMessageManager::GetInstance();
    // The button may outlive the zone: the handlers reach it weakly.
    const stage::ComponentRef<TLCollider> self(this);
    messages.AddClickNotify(obj, [self](stage::SceneNode* clicked) {
        if (TLCollider* zone = self.Get()) zone->Button_JumpBtnOnButtonClick(clicked);
    });
    messages.AddPressNotify(obj, [self](stage::SceneNode* pressed, bool down) {
        if (TLCollider* zone = self.Get()) zone->Button_JumpBtnOnBtnPress(pressed, down);
    });
    m_bIsRegisterBtn = true;
}

// Gives the first entry in authored order that lies after the current time, so the list has to be
// in rising order for this to be the nearest. With 5, 12 and 20, time 7 gives 12 and time 20 gives
// nothing, since an equal time does not count. Entries at 0 or below are passed over.
std::optional<TLCollider::CJumpInfo> TLCollider::GetNextTime(double fCurTime) const {
    if (std::isnan(fCurTime) || fCurTime < 0.0) return std::nullopt;
    for (const CJumpInfo& jump : m_lstCutNextTime)
        if (jump.m_fNextTime > 0.0 && jump.m_fNextTime > fCurTime) return jump;
    return std::nullopt;
}

stage::SceneNode* TLCollider::GetCurShowLabel(std::int32_t nIndex) {
    if (nIndex < 0) return nullptr;
    // Index 3 looks for the node "Label3".
    return TaggedNamed("Label" + stage::IntegerToString(nIndex));
}

void TLCollider::Button_JumpBtnOnButtonClick(stage::SceneNode* /*obj*/) {
    stage::SequencePlayer* player = m_playDire.Get();
    if (player == nullptr) return;
    const auto jump = GetNextTime(player->Time());
    if (!jump) return;
    if (jump->nIndex >= 0) {
        if (stage::SceneNode* label = GetCurShowLabel(jump->nIndex)) {
            if (auto* typing = label->GetComponent<UITypewriterEffect>()) {
                // The end handler is registered before the effect is ended, so it is in place when
                // that call runs.
                typing->RegisterTypewriterEnd([this] { OnWriterEnd(); });
                typing->EndTypewriterEffect();
            }
        }
    }
    // The jump is made even when the label or its typewriter effect is not found.
    player->SetTime(jump->m_fNextTime);
}

void TLCollider::Button_JumpBtnOnBtnPress(stage::SceneNode* /*obj*/, bool bIsPressDown) {
    // Sounds on the way down only; the release is silent.
    if (bIsPressDown) TLColliderHost::Get().PlayPressSound();
}

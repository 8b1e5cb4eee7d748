/*
 * Queues texts and turns them into floating copies of a template line. ShowTips fills the queue
 * and wakes the frame pass, UpdateUI removes finished lines and releases at most one text per
 * call, and StarShowTips builds the line. Once both queue and lines are empty the screen leaves
 * the pass.
 */
#include "Tervalo/UI/MessageTipsLogic.h"

#include "Stage/scene/World.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/GameState/GameState.h"

void MessageTipsLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_MessageTipsUI = stage::ComponentRef<MessageTipsUI>(MessageTipsUI::Attach(*root));
    if (!m_MessageTipsUI) return;
    // The template only serves as the pattern of the copies.
    if (stage::SceneNode* line = m_MessageTipsUI->GetAnimationObject()) line->SetActive(false);
}

void MessageTipsLogic::ShowTips(const std::string& strText) {
    // A tip entering an empty queue sets the clock to 1.0, past the 0.4 limit, so it is due at the
    // next UpdateUI however recent the last tip was.
    if (m_lstTipsInfo.empty()) m_fCurShowHoldTime = m_fHoldShowTime;
    m_lstTipsInfo.push_back(strText);
    SetFrameWork(true);
    // Asked only while hidden, so further tips do not run the whole show step again.
    if (!IsShow()) SetVisible(true);
}

void MessageTipsLogic::UpdateUI(float /*fTime*/, float fDTime) {
    // A line whose float has played out has faded away: it goes.
    std::erase_if(m_lstItem, [](const stage::NodeRef& ref) {
        stage::SceneNode* line = ref.Get();
        if (line == nullptr) return true;
        const auto* animation = line->GetComponent<stage::WidgetAnimation>();
        // A line without an animation never counts as finished; it goes only when the line limit
        // pushes it out.
        if (animation == nullptr || animation->IsPlaying()) return false;
        stage::World::GetInstance().Destroy(line);
        return true;
    });
    m_fCurShowHoldTime += fDTime;
    // With no line floating and none queued the pass has nothing to do; the
    // hold time is not read again before a tip is queued, which sets it.
    if (m_lstItem.empty() && m_lstTipsInfo.empty()) return SetFrameWork(false);
    // The limit is 1.0 * 0.4 = 0.4 s. With frames of 0.25 s the clock reads 0.25 and waits, then
    // 0.5 and releases; it restarts at 0, and the extra 0.1 is not carried over.
    if (m_lstTipsInfo.empty() || m_fCurShowHoldTime < m_fHoldShowTime * m_fShowSpeed) return;
    const std::string text = std::move(m_lstTipsInfo.front());
    m_lstTipsInfo.pop_front();
    StarShowTips(text);
    m_fCurShowHoldTime = 0.0f;
}

void MessageTipsLogic::SetVisible(bool bVisable) {
    if (bVisable) Logic::SetVisible(true);
}

void MessageTipsLogic::StarShowTips(const std::string& strText) {
    // During loading a text is dropped, not delayed: UpdateUI has already taken it off the queue
    // and restarts the clock either way.
    if (GameState::GetInstance().GetGameState() == GameState::eLoading || strText.empty()) return;
    stage::World& world = stage::World::GetInstance();
    // New lines join at the back, so the front is the oldest. Six lines shrink to five here, and
    // the new one makes six again.
    while (m_lstItem.size() >= kMaxLines) {
        world.Destroy(m_lstItem.front().Get());
        m_lstItem.pop_front();
    }
    const MessageTipsUI* view = m_MessageTipsUI.Get();
    stage::SceneNode* panel = view ? view->GetPanel_MessageTipsObject() : nullptr;
    stage::SceneNode* pattern = view ? view->GetAnimationObject() : nullptr;
    if (panel == nullptr || pattern == nullptr) return;
    stage::SceneNode* line = world.AddChild(panel, *pattern);
    if (line == nullptr) return;
    line->SetActive(true);
    auto* label = line->GetComponentInChildren<stage::TextLabel>();
    if (label == nullptr) {
        world.Destroy(line);
        return;
    }
    label->SetText(strText);
    auto* animation = line->GetComponent<stage::WidgetAnimation>();
    auto* trigger = line->GetComponent<stage::PlayAnimationTrigger>();
    if (animation != nullptr && trigger != nullptr) {
        animation->SetEnabled(true);
        trigger->Play(true);
    }
    m_lstItem.emplace_back(line);
    // Needed when this is called directly, without ShowTips: UpdateUI must run to remove the line
    // later.
    SetFrameWork(true);
}

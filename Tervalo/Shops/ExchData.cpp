/*
 * Passes each announcement through three places: the waiting list, the taken entry and the open
 * box. ShowWaitInfo moves the front of the list to the taken slot, Update opens it when the
 * message box is free, and its button calls ShowWaitInfo again for the next one. m_bCanShow is
 * false from the taking of an entry until its box is answered or lost, which keeps the boxes to
 * one at a time.
 */
#include "Tervalo/Shops/ExchData.h"

#include <memory>
#include <utility>

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<ExchData>& ExchDataHolder() {
    static std::unique_ptr<ExchData> holder;
    return holder;
}

bool InPlay() { return GameState::GetInstance().GetGameState() == GameState::eGame; }

}  // namespace

ExchData& ExchData::Instance() {
    auto& holder = ExchDataHolder();
    if (!holder) {
        holder = std::make_unique<ExchData>();
        ResetRegistry::Register(&ExchData::ResetInstance);
    }
    return *holder;
}

void ExchData::ResetInstance() { ExchDataHolder().reset(); }

void ExchData::AddWaitInfo(const std::string& strTitle, const std::string& strInfo, const std::string& strPrice,
                           bool bCard) {
    // The plain text is the default and only a card replaces it. A third card with price "30"
    // reads "Card 3:价值 30," and then the info, with colour tags around both numbers.
    CWaitShow show{strTitle, strInfo};
    if (bCard) {
        ++m_nCardNumber;
        show.m_strShow = strPrice.empty()
                             ? stage::Format("Card [ff0000]{0}[-]:{1}", m_nCardNumber, strInfo)
                             : stage::Format("Card [ff0000]{0}[-]:价值 [00ff00]{1}[-],{2}", m_nCardNumber, strPrice,
                                             strInfo);
    }
    m_lstWaitShow.push_back(std::move(show));
}

void ExchData::ShowWaitInfo(bool bPressYes) {
    if (!bPressYes && !m_bCanShow) return;
    if (bPressYes) {
        // Forgetting the answered entry first keeps CheckOpenBox from queuing it again.
        m_openShow.reset();
        m_nOpenTicket = 0;
    }
    // Stays true when the list is empty, so the next caller can start the queue.
    m_bCanShow = true;
    if (m_lstWaitShow.empty()) return;
    m_bCanShow = false;
    m_pNextShow = std::move(m_lstWaitShow.front());
    m_lstWaitShow.pop_front();
}

void ExchData::Update() {
    // Comes first so that a lost entry, back at the front, can be taken in this same pass and
    // opened in the next.
    CheckOpenBox();
    if (m_pNextShow) {
        OpenNext();
        return;
    }
    if (m_bNeedShowCard && InPlay()) {
        m_bNeedShowCard = false;
        ShowWaitInfo(false);
    }
}

void ExchData::OpenNext() {
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    // Another box is answered first; the entry waits for the free box.
    if (box == nullptr || box->IsShow()) return;
    CWaitShow show = std::move(*m_pNextShow);
    m_pNextShow.reset();
    m_nOpenTicket = box->Show(show.m_strTitle, show.m_strShow, [](bool) { ExchData::Instance().ShowWaitInfo(true); },
                              eTypeConfirm, false, false);
    // Kept only after Show has been given the texts, since the move empties them.
    m_openShow = std::move(show);
    // If Show did not put up this ticket, the entry returns to the queue at once.
    CheckOpenBox();
}

void ExchData::CheckOpenBox() {
    if (!m_openShow) return;
    const MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box != nullptr && box->IsShownTicket(m_nOpenTicket)) return;
    // The front keeps the order: A lost while B and C wait gives A, B, C.
    m_lstWaitShow.push_front(std::move(*m_openShow));
    m_openShow.reset();
    m_nOpenTicket = 0;
    m_bCanShow = true;
    m_bNeedShowCard = true;
}

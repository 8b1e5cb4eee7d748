#pragma once
// The queue of result boxes: accepted redeem codes and credited purchases
// are announced in confirm boxes, one at a time and only during play, so
// that nothing is announced over a loading screen or lost behind another
// box. A queue box that another box replaced before its button was pressed
// goes back to the front of the queue and opens again once the message box
// is free.
//
// One object, made by Instance() on first use; it lives to the end of the
// program, and its card number is never reset. Main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

struct CWaitShow {
    std::string m_strTitle;
    std::string m_strShow;
};

class ExchData {
public:
    static ExchData& Instance();
    static void ResetInstance();  // tests only

    // Queues a box; a card's text is numbered with the next card number
    // ("Card [ff0000]n[-]:..."), with the price when there is one.
    void AddWaitInfo(const std::string& strTitle, const std::string& strInfo, const std::string& strPrice,
                     bool bCard);
    // Takes the oldest entry for the next pass, unless a queue box is open
    // and this is not its button (bPressYes).
    void ShowWaitInfo(bool bPressYes);
    // Every frame: opens the taken entry, or starts the queue once play has
    // begun when a caller asked for it.
    void Update();

    std::deque<CWaitShow> m_lstWaitShow;
    std::int32_t m_nCardNumber = 0;
    std::optional<CWaitShow> m_pNextShow;
    bool m_bCanShow = true;
    bool m_bNeedShowCard = false;

private:
    void OpenNext();
    // The open queue box was replaced or closed without its button: its
    // entry goes back to the front and the queue starts again in play.
    void CheckOpenBox();

    std::optional<CWaitShow> m_openShow;
    std::uint64_t m_nOpenTicket = 0;
};

#pragma once
// One learnt meridian of a hero: the meridian, the last acupoint opened and
// whether the meridian is covered. Which acupoints are open follows from the
// current one's place in the meridian's table list; the row is looked up
// again on every query, never kept.

#include <cstdint>

class S_CharJingMai;
class StreamWrapper;

class CCharJingMai {
public:
    std::int32_t GetCurXueWeiID() const { return m_nXueWeiID; }
    // Makes the acupoint the current one; no check that it belongs here.
    bool AddXueWei(std::int32_t nXueWeiID) {
        m_nXueWeiID = nXueWeiID;
        return true;
    }
    bool IsCover() const { return m_bCover; }
    void SetCover(bool bIs) { m_bCover = bIs; }
    void SetServerData(const S_CharJingMai& info);

    // The current acupoint's place in the list, from 1; 0 without a row or
    // when it is not on the list.
    std::int32_t GetCurXueWeiCount() const;
    // The next acupoint to open: the first while none is, the last once all
    // are; 0 without a row.
    std::int32_t GetCanLearnXueWeiID() const;
    // Whether the acupoint is open: its last place is not after the current
    // one's (so an id off the list counts as open, and while none is open
    // every listed one is closed); false without a row.
    bool IsLearnXueWeiByID(std::int32_t nXueWeiID) const;

    // 9 bytes: meridian int32, acupoint int32, cover byte (any non-zero byte
    // reads true). A stream that ends early leaves the flag false; false then.
    void Write1(StreamWrapper& lf) const;
    bool Read1(StreamWrapper& lf);

    std::int32_t m_nJingMaiID = 0;
    std::int32_t m_nXueWeiID = 0;
    bool m_bCover = false;
};

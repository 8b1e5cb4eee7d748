#pragma once
// One question of a row: a lower part of the game asks, the owner of the
// answer fills it once at start-up in its own file, and the asker calls it
// when it is filled (an empty member answers nothing, which each asker
// handles). Each member lives under its row's name ("WorldRows.member") in
// one list, so `tervalo --seams` prints every member with the file that
// filled it and the composed-game test finds an empty one.
//   struct WorldRows { HubRow<void(std::int32_t)> refresh{"WorldRows.refresh"}; };
//   WorldRows::Hub().refresh = [](std::int32_t n) { ... };  // in the owner's file
//   if (const auto& refresh = WorldRows::Hub().refresh) refresh(3);
// An assignment notes the file it is written in as the member's filler.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HubRowMember {
public:
    struct Line {
        std::string_view name;
        bool bFilled = false;
        // The project file that filled the member.
        std::string_view filler;
    };
    // The members alive now, in the order of their names (a row copied
    // in a test lists its member twice).
    static std::vector<Line> Lines();
    // "name<TAB>game<TAB>filler" or "name<TAB>empty", a line each.
    static std::string LinesText();

    HubRowMember(const HubRowMember&) = delete;
    HubRowMember& operator=(const HubRowMember&) = delete;

protected:
    explicit HubRowMember(const char* name);
    const char* Name() const { return m_name; }
    ~HubRowMember();
    void Filled(bool bFilled, const char* filler) {
        m_bFilled = bFilled;
        m_filler = bFilled ? filler : nullptr;
    }
    void CopyFill(const HubRowMember& other) {
        m_bFilled = other.m_bFilled;
        m_filler = other.m_filler;
    }

private:
    const char* m_name;
    const char* m_filler = nullptr;
    bool m_bFilled = false;
    HubRowMember* m_prev = nullptr;
    HubRowMember* m_next = nullptr;
    static inline constinit HubRowMember* s_first = nullptr;
};

template <class Sig>
class HubRow;

template <class R, class... A>
class HubRow<R(A...)> : public HubRowMember {
public:
    using Function = std::function<R(A...)>;
    // An answer with the file that assigns it: the default argument is read
    // where the assignment is written.
    struct Answer {
        template <class F>
        Answer(F&& fn, const char* filler = __builtin_FILE()) : fn(std::forward<F>(fn)), filler(filler) {}
        Function fn;
        const char* filler;
    };

    explicit HubRow(const char* name) : HubRowMember(name) {}
    // Not copied into a new member: a std::function made from a member
    // would wrap it, and answer even while the member is empty. Read the
    // answer itself (`std::function<…> f = row.member;` converts).
    HubRow(const HubRow&) = delete;
    HubRow& operator=(const HubRow& other) {
        m_fn = other.m_fn;
        CopyFill(other);
        return *this;
    }
    HubRow& operator=(Answer answer) {
        m_fn = std::move(answer.fn);
        Filled(static_cast<bool>(m_fn), answer.filler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    R operator()(A... args) const { return m_fn(std::forward<A>(args)...); }
    const Function& AsFunction() const { return m_fn; }

private:
    Function m_fn;
};

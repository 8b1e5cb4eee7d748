#pragma once
// The texts offered for sharing the game, the game's name for sharing, and
// the advert switch (which the server's switch list sets as well). No start
// step loads a share-text file yet.

#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Core/InstanceHolder.h"

class ShareTextXML : public InstanceHolder<ShareTextXML> {
public:
    static ShareTextXML& Instance() { return GetInstance(); }

    // "share" children add their "text", a "game" child sets the name and,
    // for an "openAdver" other than 0, the advert switch. A fault (malformed
    // text, an "openAdver" that is no whole number) is logged and keeps what
    // was read before it. The settings screen refreshes in every case.
    void LoadXML(const std::string& content);
    // "null" without texts, else one of them at random.
    std::string GetRandShareText() const;

    bool IsOpenAdver() const;
    void SetOpenAdver(bool bOpen);

    std::vector<stage::NullableString> m_lstAllText;
    std::string m_strGameName;

private:
    void ReadXML(const std::string& content);
};

#pragma once
// A hero character, as the hero data block holds it. The roster builds the
// full hero (its per-hero record, derived attributes, equipment) and installs
// its maker here; until then a hero keeps the server record it was given,
// which is also what the block hands back to the server's record.

#include "Tervalo/Records/S_Hero.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCharItem;

class CHero {
public:
    using Maker = std::function<std::unique_ptr<CHero>()>;

    virtual ~CHero() = default;

    // Loads the server's hero record; bUpdate recomputes the derived values.
    virtual void SetServerData(const S_Hero& record, bool bUpdate);
    // The hero as the server's record.
    virtual void FillServerRecord(S_Hero& out) const;
    // The status ids the hero's geniuses add in fights, in slot order; the
    // keeping hero knows no genius table and has none.
    virtual std::vector<std::int32_t> GetGeniusStatus() const { return {}; }
    // For each bonus of the suit, in table order, whether it is in force on
    // the hero; the keeping hero has no active bonus.
    virtual std::vector<bool> GetSuitActiveList(std::int32_t /*nSuitID*/) const { return {}; }
    // The equipment in a slot (enumPartId); the keeping hero wears none.
    virtual const CCharItem* GetEquip(std::int32_t /*nPart*/) const { return nullptr; }

    // A new hero through the installed maker (a keeping hero without one).
    static std::unique_ptr<CHero> Make();
    // Null goes back to the keeping hero.
    static void SetMaker(Maker maker);

private:
    S_Hero m_sRecord;
};

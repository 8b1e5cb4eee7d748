/*
 * Holds a simulated fight in two forms and moves both through a cursor. The full form has fixed
 * places for both sides and carries no detail count, so its reader must be told the count; the
 * compact form sends a count before each side and before the details. SetData turns another
 * fight's compact lists into the full form, while SetDataEx takes over the compact lists as they
 * are.
 */
#include "Tervalo/Records/SVersifyFightData.h"

#include <algorithm>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/IntptrToObject.h"

namespace {

using Fighter = std::shared_ptr<SVersifyFightCharData>;
using Detail = std::shared_ptr<SVersifyFightDetail>;

// A missing fighter is written as a default one, so each place still takes its 105 bytes and the
// fields after it keep their offsets.
void WriteFighter(NativeCursor& ptr, const Fighter& f) { (f ? *f : SVersifyFightCharData()).Write(ptr); }

// The compact form of one side: a count byte, then that many fighters.
void WriteSide(NativeCursor& ptr, const std::vector<Fighter>& side) {
    // The count byte and the loop use the same capped number, so a longer list is cut and the two
    // still agree.
    const std::size_t count = std::min<std::size_t>(side.size(), SVersifyFightData::kSideCount);
    IntptrToObject::SetByte(ptr, static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) WriteFighter(ptr, side[i]);
}

// The old side is dropped first. A count above the limit is refused before any fighter is created,
// and the loop stops once the cursor fails.
bool ReadSide(NativeCursor& ptr, std::vector<Fighter>& side) {
    side.clear();
    const uint8_t count = IntptrToObject::GetByte(ptr);
    if (count > SVersifyFightData::kSideCount) {
        ptr.Refuse("read the fighters of a count above 9, count", count);
        return false;
    }
    for (uint8_t i = 0; i < count && !ptr.Failed(); ++i) {
        auto f = std::make_shared<SVersifyFightCharData>();
        f->Init(ptr);
        side.push_back(std::move(f));
    }
    return !ptr.Failed();
}

}  // namespace

// Each fixed place starts with a fighter object; the compact lists start empty.
SVersifyFightData::SVersifyFightData() {
    for (auto& f : vHeros) f = std::make_shared<SVersifyFightCharData>();
    for (auto& f : vMonsters) f = std::make_shared<SVersifyFightCharData>();
}

// The full form: key, result byte, all hero places, all monster places, then the details without a
// count.
bool SVersifyFightData::Write(NativeCursor& ptr) const {
    IntptrToObject::SetInt64(ptr, lKey);
    IntptrToObject::SetByte(ptr, bWin ? 1 : 0);
    for (const auto& f : vHeros) WriteFighter(ptr, f);
    for (const auto& f : vMonsters) WriteFighter(ptr, f);
    // By now the head is already in the buffer; a body without details ends there. The return
    // value reports only the cursor's state.
    if (!vFightDetail) {
        DebugCustom::LogError("vFightDetail is null");
        return !ptr.Failed();
    }
    // A null entry goes out as a default detail, so the number of records equals the list's size.
    for (const auto& d : *vFightDetail) (d ? *d : SVersifyFightDetail()).Write(ptr);
    return !ptr.Failed();
}

bool SVersifyFightData::WriteEx(NativeCursor& ptr) const {
    IntptrToObject::SetInt64(ptr, lKey);
    IntptrToObject::SetByte(ptr, bWin ? 1 : 0);
    WriteSide(ptr, lstHero);
    WriteSide(ptr, lstMonster);
    // The count is the number of details that follow, never more, so the
    // server reads exactly what was sent.
    const std::size_t count = std::min<std::size_t>(lstFightDetail.size(), kMaxCompactDetails);
    IntptrToObject::SetShort(ptr, static_cast<int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        (lstFightDetail[i] ? *lstFightDetail[i] : SVersifyFightDetail()).WriteEx(ptr);
    }
    return !ptr.Failed();
}

// Reads what Write produced; the caller supplies detailCount because the body does not hold it.
// The limit divides the remaining bytes by the record size instead of multiplying the count, which
// could overflow for a huge count.
bool SVersifyFightData::Init(NativeCursor& ptr, std::size_t detailCount) {
    lKey = IntptrToObject::GetInt64(ptr);
    bWin = IntptrToObject::GetByte(ptr) != 0;
    for (auto& f : vHeros) {
        f = std::make_shared<SVersifyFightCharData>();
        f->Init(ptr);
    }
    for (auto& f : vMonsters) {
        f = std::make_shared<SVersifyFightCharData>();
        f->Init(ptr);
    }
    // The count comes from the frame, so it never asks for more than it holds.
    if (detailCount > ptr.Remaining() / SVersifyFightDetail::kFullSize) {
        ptr.Refuse("read fight details beyond the frame, count", detailCount);
        return false;
    }
    // Created even for a count of 0, so a fight read without details has an empty list, not an
    // absent one.
    vFightDetail.emplace();
    vFightDetail->reserve(detailCount);
    for (std::size_t i = 0; i < detailCount && !ptr.Failed(); ++i) {
        auto d = std::make_shared<SVersifyFightDetail>();
        d->Init(ptr);
        vFightDetail->push_back(std::move(d));
    }
    return !ptr.Failed();
}

bool SVersifyFightData::InitEx(NativeCursor& ptr) {
    lKey = IntptrToObject::GetInt64(ptr);
    bWin = IntptrToObject::GetByte(ptr) != 0;
    // The heroes must be read before the monsters, in WriteEx's order. A failure on the first side
    // skips the second, since the cursor no longer stands at a known field.
    if (!ReadSide(ptr, lstHero) || !ReadSide(ptr, lstMonster)) return false;
    const int16_t count = IntptrToObject::GetShort(ptr);
    lstFightDetail.clear();
    if (count < 0 || count > kMaxCompactDetails) {
        // The cast through uint16_t reports a negative count as its unsigned 16-bit value: -1
        // shows as 65535 rather than a huge size_t.
        ptr.Refuse("read the fight details of a count outside 0 to 120, count",
                   static_cast<std::size_t>(static_cast<uint16_t>(count)));
        return false;
    }
    for (int16_t i = 0; i < count && !ptr.Failed(); ++i) {
        auto d = std::make_shared<SVersifyFightDetail>();
        d->InitEx(ptr);
        lstFightDetail.push_back(std::move(d));
    }
    return !ptr.Failed();
}

// A full clear drops the key, both compact sides and the can-fight flag. The other kind keeps them
// and puts the fighters back to their starting cooldown and health, for example from nHP 0 to
// nBeginHP. Either way the result and the compact details go, while the fixed places and the full
// detail list stay.
void SVersifyFightData::Clear(bool full) {
    bWin = false;
    if (full) {
        lKey = 0;
        lstHero.clear();
        lstMonster.clear();
        bCanFight = false;
    } else {
        for (auto* side : {&lstHero, &lstMonster}) {
            for (auto& f : *side) {
                if (!f) continue;
                // Resets the same four values as the fighter's ResetForReplay, but leaves its
                // formula record alone.
                f->nSkillIndex = 0;
                f->nCDTime = f->nInitCDTime;
                f->nTempFightTime = f->nInitCDTime;
                f->nHP = f->nBeginHP;
            }
        }
    }
    lstFightDetail.clear();
}

// Builds the full form with exactly length details. Fighters and details are copied into objects
// of this fight, so later changes to the source's do not show here.
void SVersifyFightData::SetData(const std::shared_ptr<SVersifyFightData>& other, int32_t length) {
    Clear(true);
    if (!other || length <= 0) return;
    lKey = other->lKey;
    bWin = other->bWin;
    auto place = [](std::array<Fighter, kSideCount>& places, const std::vector<Fighter>& side) {
        const std::size_t n = std::min<std::size_t>(side.size(), kSideCount);
        for (std::size_t i = 0; i < n; ++i) {
            // An existing place is overwritten in its own object, so whoever else holds that
            // pointer sees the new values.
            if (!places[i]) places[i] = std::make_shared<SVersifyFightCharData>();
            places[i]->SetData(side[i]);
        }
    };
    place(vHeros, other->lstHero);
    place(vMonsters, other->lstMonster);
    // Makes length null entries, and the loop below fills as many as the source has. With length
    // 50 and 12 source details, 38 stay null and Write sends them as default records; with 60
    // source details the last 10 are left out.
    vFightDetail.emplace(static_cast<std::size_t>(length));
    const std::size_t n = std::min<std::size_t>(other->lstFightDetail.size(), static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < n; ++i) {
        auto d = std::make_shared<SVersifyFightDetail>();
        d->SetData(other->lstFightDetail[i]);
        (*vFightDetail)[i] = std::move(d);
    }
}

// Copies the pointers, not the objects: both fights then share their fighters and details, and a
// change such as Clear(false) on one shows in the other. Unlike SetData, it also takes over
// bCanFight.
void SVersifyFightData::SetDataEx(const std::shared_ptr<SVersifyFightData>& other) {
    Clear(true);
    if (!other) return;
    lKey = other->lKey;
    bWin = other->bWin;
    bCanFight = other->bCanFight;
    lstHero.insert(lstHero.end(), other->lstHero.begin(), other->lstHero.end());
    lstMonster.insert(lstMonster.end(), other->lstMonster.begin(), other->lstMonster.end());
    lstFightDetail.insert(lstFightDetail.end(), other->lstFightDetail.begin(), other->lstFightDetail.end());
}

// The key takes 8 bytes and the result 1; the nine places on each side make 18 fighters of 105
// bytes, 1890, and together 1899. The details start at that offset.
static_assert(SVersifyFightData::kFullHeadSize == 1899);

#include "Tervalo/Heroes/CHero.h"

namespace {

CHero::Maker& InstalledMaker() {
    static CHero::Maker maker;
    return maker;
}

}  // namespace

void CHero::SetServerData(const S_Hero& record, bool /*bUpdate*/) { m_sRecord.InitData(record); }

void CHero::FillServerRecord(S_Hero& out) const { out.InitData(m_sRecord); }

std::unique_ptr<CHero> CHero::Make() {
    const Maker& maker = InstalledMaker();
    std::unique_ptr<CHero> hero = maker ? maker() : nullptr;
    return hero ? std::move(hero) : std::make_unique<CHero>();
}

void CHero::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

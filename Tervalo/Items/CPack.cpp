#include "Tervalo/Items/CPack.h"

#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_Pack.h"

void CPack::SetServerData(const S_Pack* info) {
    if (info == nullptr) return;
    m_ePackType = static_cast<ePackType>(info->eCurPackType);
    KeyedRefill(m_dicPackItem, info->dicPackItem, [](std::shared_ptr<CCharItem>& item, const S_CharItem& record) {
        item = std::make_shared<CCharItem>();
        item->SetServerData(record);
    });
}

void CPack::AddItem(std::shared_ptr<CCharItem> item) {
    if (!item) return;
    const std::int64_t onlyId = item->nOnlyInt;
    m_dicPackItem.TryAdd(onlyId, std::move(item));
}

CCharItem* CPack::GetItemByOnlyeID(std::int64_t lOnlyID) const {
    const std::shared_ptr<CCharItem>* item = m_dicPackItem.Find(lOnlyID);
    return item != nullptr ? item->get() : nullptr;
}

std::int32_t CPack::GetItemCount(std::int32_t nItemID, bool /*bShow*/) const {
    if (nItemID < 1 || nItemID == CCharItem::kNullItemID) return 0;
    std::int32_t count = 0;
    for (const auto& entry : m_dicPackItem) {
        if (entry.second && entry.second->m_nItemID == nItemID) count += entry.second->m_nItemCount;
    }
    return count;
}

void S_Pack::InitLocalData(const CPack* obj) {
    if (obj == nullptr) return;
    eCurPackType = obj->m_ePackType;
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_CharItem& record, const std::shared_ptr<CCharItem>& item) { record.InitLocalData(item.get()); });
}

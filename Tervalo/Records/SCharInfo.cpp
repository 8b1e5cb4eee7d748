/*
 * Fills a character record from the client's character block, handing each part of the block to
 * the matching part record.
 */
#include "Tervalo/Records/SCharInfo.h"

#include "Tervalo/PlayerData/CharInfo.h"

// Creates just the parts that are absent; a part already there keeps its content.
void SCharInfo::Init() {
    if (!baseinfo) baseinfo.emplace();
    if (!iteminfo) iteminfo.emplace();
    if (!heroinfo) heroinfo.emplace();
    if (!otherinfo) otherinfo.emplace();
    if (!waroffoginfo) waroffoginfo.emplace();
    if (!autoSceneinfo) autoSceneinfo.emplace();
    if (!masterinfo) masterinfo.emplace();
}

void SCharInfo::InitLocalData(const CharInfo* obj) {
    // A null block returns before Init, so no part is created. Init then has to run first, as the
    // calls below dereference all seven optionals.
    if (obj == nullptr) return;
    Init();
    baseinfo->InitLocalData(obj->m_baseinfo);
    masterinfo->InitLocalData(obj->m_masterinfo);
    iteminfo->InitLocalData(obj->m_iteminfo);
    heroinfo->InitLocalData(obj->m_heroinfo);
    otherinfo->InitLocalData(obj->m_otherinfo);
    waroffoginfo->InitLocalData(obj->m_waroffoginfo);
    autoSceneinfo->InitLocalData(obj->m_autoSceneinfo);
}

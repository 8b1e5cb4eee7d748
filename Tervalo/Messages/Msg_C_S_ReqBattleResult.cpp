// The heroes whose HP waits for the server are a map of hero only id to HP;
// the body carries them as CUpdateHeroHP records in the map's order, and no
// member at all when the map is empty.

#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"

#include "Tervalo/Messages/HeroHPList.h"

void Msg_C_S_ReqBattleResult::WriteJson() {
    WriteJsonFields();
    HeroHPList::Write(dicHeroHP, strJ9);
}

void Msg_C_S_ReqBattleResult::InitJson() {
    InitJsonFields();
    HeroHPList::Read(strJ9, dicHeroHP);
}

/*
 * Carries its hero HP map as records in strJ1; on reading, InitJsonFields must fill strJ1 before
 * it is converted.
 */
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"

#include "Tervalo/Messages/HeroHPList.h"

void Msg_C_S_ReqUpdateHP::WriteJson() {
    WriteJsonFields();
    HeroHPList::Write(dicHeroHP, strJ1);
}

void Msg_C_S_ReqUpdateHP::InitJson() {
    InitJsonFields();
    HeroHPList::Read(strJ1, dicHeroHP);
}

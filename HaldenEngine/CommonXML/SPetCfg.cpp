/*
 * Puts the pet settings back to their starting values, for new and reused records alike.
 */
#include "HaldenEngine/CommonXML/SPetCfg.h"

void SPetCfg::Clear() {
    lstPetAddExpItem.clear();
    nOpenPetLv = 50;
    nOpenPetMapLv = 50;
    nPetMapID = 12;
    nPetSearchMax = 10;
    nSearchQuestID = 465;
    nPointQuestID = 466;
}

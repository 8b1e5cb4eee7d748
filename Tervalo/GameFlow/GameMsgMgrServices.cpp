#include "Tervalo/GameFlow/GameMsgMgrServices.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"

bool GameMsgMgrServices::IsNotGame() { return LogicCommon::m_bNotGame; }

bool GameMsgMgrServices::HasMainRole() { return GameMain::Host().HasMainRole(); }

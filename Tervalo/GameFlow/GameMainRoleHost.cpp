#include "Tervalo/Quests/GameQuestMgr.h"

#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameMainLogic.h"



std::int32_t GameMainRoleHost::GetQuestCount(std::int32_t nQuest) { return GameQuestMgr::GetInstance().GetQuestCount(nQuest); }

}

std::int32_t GameMainRoleHost::GetTaskCount(std::int32_t taskId) { return GameTaskCountMgr::GetInstance().GetTaskCount(taskId); }

}


}

}






}




}

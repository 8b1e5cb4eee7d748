/*
 * Records a killing hit and its time; a repeated call overwrites the time.
 */
#include "Tervalo/Creatures/CThing.h"

#include "Stage/core/FrameClock.h"

void CThing::SetHitToDie() {
    bHitToDie = true;
    m_fHitToDieTime = stage::FrameClock::GetInstance().RealtimeSinceStartup();
}

// The secrets and statuses of an attack: what fires as a locally computed
// hit starts, on each target hit and after the skill's last act.

#include "Tervalo/Creatures/States/AttackState.h"

void AttackState::ProcessSecretState_AllTargets() {}

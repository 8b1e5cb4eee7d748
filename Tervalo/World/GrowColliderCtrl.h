#pragma once
// The mark of a growing field's building volume in a town scene: the HUD
// keeps the first volume that carries it, and the field's building opens the
// growing list of the field numbered by the object's name. The component
// itself is the life skills' (its children mark the plots).

#include "Tervalo/LifeSkills/PlotZones.h"

#include "Tervalo/Records/S_ItemProperty.h"

// The life-skill make requests fill their property this way.
void S_ItemProperty::SetData(int32_t nType, int32_t nValue, int32_t nValueMax) {
    nProType = nType;
    nProValue = nValue;
    nProValueMax = nValueMax;
}

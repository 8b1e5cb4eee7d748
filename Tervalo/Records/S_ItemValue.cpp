#include "Tervalo/Records/S_ItemValue.h"

void S_ItemValue::InitData(int64_t lKey, int32_t value) {
    lKeyID = lKey;
    nValue = value;
}

// The client holds these values in plain maps, so the local form is the same
// pair.
void S_ItemValue::InitLocalData(int64_t lKey, int32_t value) { InitData(lKey, value); }

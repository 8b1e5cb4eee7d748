#include "Tervalo/Records/SCompressData_HeroShop.h"

// Built as the reader builds the base, so the base's larger reservation is
// never made.
SCompressData_HeroShop::SCompressData_HeroShop() : SCompressData(JsonRaw{}) { m_nDataInfo.reserve(20000); }

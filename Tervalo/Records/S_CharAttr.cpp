#include "Tervalo/Records/S_CharAttr.h"

#include <algorithm>

#include "Utilites/Net/JasonMsgProcess.h"

// Element k from text k, for as many texts as there are up to the 22
// attributes; later attributes keep their values. A text that is not a
// decimal integer reads 0, as every numeric slot does.
void S_CharAttr::InitJson(const std::optional<std::vector<stage::NullableString>>& texts) {
    if (!texts) return;
    const std::size_t n = std::min(texts->size(), nAttr.size());
    for (std::size_t k = 0; k < n; ++k) JasonMsgProcess::ReadJasonParse((*texts)[k], nAttr[k]);
}

#pragma once
// The loading bar the shared table rules' preloading advances: the load
// chain's bar and its count of necessary resources. Pools and preload
// entities keep the base answers until the entity managers install theirs.

#include "TervaloUtil/Common/TableCommonPreloader.h"

class GameTableCommonPreloader : public TableCommonPreloader {
public:
    std::int32_t GetTotalNecessaryFileCount() const override;
    void DrawResLoadeInfo(float fPercent) override;
};

#pragma once
// One weather chance of a station: the kind and its chance in percent.

#include "TervaloUtil/Tables/eWeatherType.h"

#include <cstdint>

struct WeatherInfo {
    eWeatherType WeatherType = eLittleRain;
    std::int32_t Percent = 0;

    bool operator==(const WeatherInfo&) const = default;
};

#pragma once
// The kinds of weather a town draws; a station's weather cell counts them
// from 1.

#include <cstdint>

enum eWeatherType : std::int32_t {
    eLittleRain = 0,
    eLightningRain = 1,
    eSnow = 2,
    WeatherTypeMax = 3,
};

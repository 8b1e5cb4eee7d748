#pragma once
// Stands for the Tencent advert network on its scene object; no fields and
// no behaviour.

#include "Stage/scene/NodeComponent.h"

class TXAds : public stage::CopyableComponent<TXAds> {};

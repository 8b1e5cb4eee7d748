#include "HaldenEngine/Resource/ResourceHolderKinds.h"

#include "HaldenEngine/Resource/IndexHolder.h"
#include "HaldenEngine/Resource/MaterialHolder.h"
#include "HaldenEngine/Resource/StringHolder.h"
#include "HaldenEngine/Resource/Texture2DHolder.h"
#include "Stage/scene/ComponentFactory.h"

namespace {
template <class T>
void Kind(stage::ComponentFactory& factory, const char* name) {
    if (!factory.Has(name)) factory.Register<T>(name);
}
}  // namespace

void ResourceHolderKinds::Register(stage::ComponentFactory& factory) {
    Kind<MaterialHolder>(factory, "MaterialHolder");
    Kind<Texture2DHolder>(factory, "Texture2DHolder");
    Kind<IndexHolder>(factory, "IndexHolder");
    Kind<StringHolder>(factory, "StringHolder");
}

void ResourceHolderKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }

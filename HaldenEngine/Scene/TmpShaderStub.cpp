/*
 * Gives UpdateMaterial an empty body, so calling it changes no material.
 */
#include "HaldenEngine/Scene/ShaderManager.h"
void ShaderManager::UpdateMaterial(stage::Material&, ShaderType, const stage::Vector4&, float) {}

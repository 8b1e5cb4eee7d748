# The screens: eAllUIs, the views, a default document per screen (the
# screens family of tools/codegen), then each screen's document
# (content/ui/screens/ui_<Screen>.json when there is one, else the default)
# packed into build/ui/screens/ui_<screen lower-cased>.bundle. The header
# ScreenBundleFolder.h tells tests and tools where the bundles are.

include(${PROJECT_SOURCE_DIR}/tools/codegen/TervaloCodegen.cmake)
tervalo_generate(TervaloUtil FAMILY screens
  DESCRIPTIONS TervaloUtil/Screens/screens.desc TervaloUtil/Screens/views.desc)

set(screen_documents ${PROJECT_BINARY_DIR}/gen/TervaloUtil/Screens/Documents)
set(screen_overrides ${PROJECT_SOURCE_DIR}/content/ui/screens)
set(screen_bundles ${PROJECT_BINARY_DIR}/ui/screens)
file(GLOB screen_override_files CONFIGURE_DEPENDS ${screen_overrides}/*.json ${screen_overrides}/carried/*/*)
file(GLOB screen_packer_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/codegen/screen_bundles.py
  ${PROJECT_SOURCE_DIR}/tools/codegen/tervalo_codegen/screen_bundles.py
  ${PROJECT_SOURCE_DIR}/tools/bundle/make_bundle.py)

add_custom_command(
  OUTPUT ${screen_bundles}/screens.stamp
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/codegen/screen_bundles.py
          ${screen_documents} ${screen_overrides} ${screen_bundles}
  COMMAND ${CMAKE_COMMAND} -E touch ${screen_bundles}/screens.stamp
  DEPENDS ${PROJECT_BINARY_DIR}/gen/screens.stamp ${screen_override_files} ${screen_packer_sources}
  COMMENT "Packing the screen bundles"
  VERBATIM)
add_custom_target(TervaloUtil_screen_bundles DEPENDS ${screen_bundles}/screens.stamp)
add_dependencies(TervaloUtil_screen_bundles TervaloUtil_screens_generated)
add_dependencies(TervaloUtil TervaloUtil_screen_bundles)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/gen/TervaloUtil/Screens/ScreenBundleFolder.h CONTENT
"// Written by TervaloUtil/Screens/Screens.cmake at configure time.
#pragma once

// The folder the build packs the screen bundles into.
inline constexpr const char* kScreenBundleFolder = \"${screen_bundles}\";
")

# Precompiled headers: the library headers that nearly every unit reads (the
# standard library's most used ones, glm, spdlog and fmt), parsed once per
# layer instead of once per unit.
#
#   tervalo_precompile(<target> <what the target links, transitively>...)
#
# A layer gets the headers of the packages it reaches (glm only where it
# links glm, ...), a test program also GoogleTest's. Layers of a few units
# get none: building the header would cost what it saves. nlohmann/json.hpp
# stays out: a third of the units read it, and loading it with the others
# costs the remaining units more than it saves the third.
#
# The project's own headers stay out too: a unit then depends on nothing it
# does not include, and a change to one of them recompiles only its readers.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without (a
# check that every unit includes what it uses).
set(TERVALO_PCH_MIN_UNITS 6)

set(tervalo_pch_std
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstring> <deque> <functional> <limits> <list>
  <map> <memory> <optional> <set> <span> <sstream> <string> <string_view> <tuple> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)

# The headers of the packages a target reaches.
function(tervalo_pch_headers out)
  set(reach ${ARGN})
  set(headers ${tervalo_pch_std})
  if(glm::glm IN_LIST reach)
    list(APPEND headers <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp>
      <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
  endif()
  if(spdlog::spdlog IN_LIST reach)
    list(APPEND headers <spdlog/spdlog.h>)
  endif()
  if(spdlog::spdlog IN_LIST reach OR fmt::fmt IN_LIST reach)
    list(APPEND headers <fmt/format.h>)
  endif()
  if(GTest::gmock IN_LIST reach)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# gcc 12 does not keep the system-header mark of the headers it reads from a
# precompiled header, so its known false alarms inside the standard library's
# inlined string code (array-bounds and its kin, silent for a system header)
# would stop the build.
function(tervalo_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                             -Wno-restrict)
  endif()
endfunction()

function(tervalo_precompile target)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(LENGTH srcs units)
  if(units LESS TERVALO_PCH_MIN_UNITS)
    return()
  endif()
  tervalo_pch_headers(headers ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  tervalo_pch_warnings(${target})
endfunction()

# The small programs (the app's, the benchmarks: a unit or a few each) that
# reach the whole of Stage share one precompiled header of what Stage reaches
# (a program that links less is compiled under other macro definitions).
# gcc only: clang refuses a precompiled header made under other macro
# definitions, and the programs' own definitions differ.
function(tervalo_program_pch target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  get_target_property(layers ${target} TERVALO_LAYERS)
  if(NOT layers)
    return()
  endif()
  tervalo_reach(reach ${layers})
  tervalo_reach(stage_reach Stage)
  foreach(part ${stage_reach})
    if(NOT part IN_LIST reach)
      return()
    endif()
  endforeach()
  if(NOT TARGET tervalo_program_pch)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tervalo_program_pch.cpp
         CONTENT "// The unit that makes the small programs' precompiled header.\n")
    add_library(tervalo_program_pch OBJECT ${PROJECT_BINARY_DIR}/tervalo_program_pch.cpp)
    target_link_libraries(tervalo_program_pch PRIVATE tervalo_flags Stage)
    tervalo_reach(reach Stage)
    tervalo_pch_headers(headers ${reach})
    target_precompile_headers(tervalo_program_pch PRIVATE ${headers})
    tervalo_pch_warnings(tervalo_program_pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM tervalo_program_pch)
  tervalo_pch_warnings(${target})
endfunction()

# What a layer or group reaches: what it links and what those reach.
function(tervalo_reach out)
  set(reach ${ARGN})
  foreach(dep ${ARGN})
    if(NOT dep MATCHES "::")
      get_property(r GLOBAL PROPERTY TERVALO_REACH_${dep})
      list(APPEND reach ${r})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

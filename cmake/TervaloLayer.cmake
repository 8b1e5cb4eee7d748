# The layers of the client and how they may link.
include(${CMAKE_CURRENT_LIST_DIR}/TervaloPch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TervaloUnity.cmake)
#
#   tervalo_add_layer(<name> [DIR <sub-folder>] [TESTS_ONLY] DEPS <what it uses>...)
#
# One static library per layer folder (the calling folder, or its DIR
# sub-folder). Sources are found by glob, so adding a file never means
# editing a shared list; a folder without sources yet is an interface
# library that only passes its dependencies on.
#
# The declarations run bottom to top, and a layer may link only layers
# declared before it: a dependency without "::" that is not a target yet
# points up the order and stops the configure step. tools/check_layers.py
# reads the same declarations and refuses an #include that reaches a layer
# the including one does not link. A TESTS_ONLY layer (a test kit) is linked
# by test programs, benchmarks, fuzz harnesses and other test kits, never by a
# layer or the app.
function(tervalo_add_layer name)
  cmake_parse_arguments(L "TESTS_ONLY" "DIR" "DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(L_DIR)
    set(dir ${dir}/${L_DIR})
  endif()
  foreach(dep ${L_DEPS})
    if(dep MATCHES "::")
      continue()
    endif()
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "layer ${name} links ${dep}, which is no layer declared below it "
                          "(the declarations run bottom to top; see CONTRIBUTING.md, \"Layout and dependency direction\")")
    endif()
    get_property(dep_tests_only GLOBAL PROPERTY TERVALO_TESTS_ONLY_${dep})
    if(dep_tests_only AND NOT L_TESTS_ONLY)
      message(FATAL_ERROR "layer ${name} links the test kit ${dep}; only tests link it")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY TERVALO_TESTS_ONLY_${name} ${L_TESTS_ONLY})
  tervalo_reach(reach ${L_DEPS})
  set_property(GLOBAL PROPERTY TERVALO_REACH_${name} "${reach}")

  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_link_libraries(${name} PUBLIC tervalo_flags ${L_DEPS})
    tervalo_precompile(${name} ${reach})
    tervalo_unity(${name} ${srcs})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tervalo_flags ${L_DEPS})
  endif()
endfunction()

# A name for several layers taken together (Stage: its modules), with no
# sources of its own.
function(tervalo_add_group name)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  foreach(dep ${G_DEPS})
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "group ${name} joins ${dep}, which is no layer declared before it")
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${G_DEPS})
  tervalo_reach(reach ${G_DEPS})
  set_property(GLOBAL PROPERTY TERVALO_REACH_${name} "${reach}")
endfunction()

# Links a program with the layers its sources include, and nothing else: an
# include "<Layer>/..." (or "Stage/<module>/...") names the layer; any other
# quoted include of a file of the program (beside the source, or from the
# source tree's root) is read the same way. The configure
# step runs again when one of the sources changes, so an include added later
# links its layer without an edit here.
function(tervalo_link_used_layers target)
  set(layers)
  set(seen)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue src)
    get_filename_component(src ${src} ABSOLUTE)
    if(src IN_LIST seen OR NOT EXISTS ${src})
      continue()
    endif()
    list(APPEND seen ${src})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    get_filename_component(src_dir ${src} DIRECTORY)
    file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(path ${CMAKE_MATCH_1})
      set(layer "-")
      if(path MATCHES "^Stage/([a-z]+)/")
        set(layer Stage_${CMAKE_MATCH_1})
      elseif(path MATCHES "^([A-Za-z]+)/")
        set(layer ${CMAKE_MATCH_1})
      endif()
      if(TARGET ${layer})
        list(APPEND layers ${layer})
      elseif(EXISTS ${src_dir}/${path})
        list(APPEND queue ${src_dir}/${path})
      elseif(EXISTS ${PROJECT_SOURCE_DIR}/${path})
        list(APPEND queue ${PROJECT_SOURCE_DIR}/${path})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES layers)
  target_link_libraries(${target} PRIVATE tervalo_flags ${layers})
  set_property(TARGET ${target} PROPERTY TERVALO_LAYERS ${layers})
endfunction()

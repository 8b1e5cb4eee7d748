# Generation of regular classes from the data descriptions of a layout folder.
#
#   tervalo_generate(<target> FAMILY <family> [SET <name>] DESCRIPTIONS <path relative to the source tree>...)
#
# The generator lists its output files at configure time (so a changed
# description that adds or drops a class re-runs the configure step) and
# writes them at build time into ${PROJECT_BINARY_DIR}/gen, which every layer
# has on its include path; the generated .cpp files join <target>.

set(TERVALO_CODEGEN_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tervalo_generate target)
  cmake_parse_arguments(G "" "FAMILY;SET" "DESCRIPTIONS" ${ARGN})
  if(NOT G_SET)
    set(G_SET ${G_FAMILY})
  endif()
  set(gen_dir ${PROJECT_BINARY_DIR}/gen)
  set(script ${TERVALO_CODEGEN_DIR}/codegen.py)
  file(GLOB_RECURSE generator_sources CONFIGURE_DEPENDS ${TERVALO_CODEGEN_DIR}/tervalo_codegen/*.py)
  set(description_files "")
  foreach(d ${G_DESCRIPTIONS})
    list(APPEND description_files ${PROJECT_SOURCE_DIR}/${d})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description_files} ${generator_sources} ${script})

  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${script} --family ${G_FAMILY} --root ${PROJECT_SOURCE_DIR} --list ${G_DESCRIPTIONS}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "code generation (${G_FAMILY}) failed:\n${errors}")
  endif()
  string(REPLACE "\n" ";" listed "${listing}")
  set(outputs "")
  set(sources "")
  foreach(f ${listed})
    if(f STREQUAL "")
      continue()
    endif()
    list(APPEND outputs ${gen_dir}/${f})
    if(f MATCHES "\\.cpp$")
      list(APPEND sources ${gen_dir}/${f})
    endif()
  endforeach()

  # The stamp is written on every run; the generated files only when their
  # text changes, so an edit that leaves a class alone rebuilds nothing of it.
  set(stamp ${gen_dir}/${G_SET}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${script} --family ${G_FAMILY} --set ${G_SET} --root ${PROJECT_SOURCE_DIR} --out ${gen_dir} ${G_DESCRIPTIONS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${description_files} ${generator_sources} ${script}
    COMMENT "Generating the ${G_SET} classes"
    VERBATIM)
  add_custom_target(${target}_${G_SET}_generated DEPENDS ${stamp})
  add_dependencies(${target} ${target}_${G_SET}_generated)
  target_sources(${target} PRIVATE ${sources})
  # The generator already writes its classes in batches of a size it chose.
  set_source_files_properties(${sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

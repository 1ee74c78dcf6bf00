# Batched compilation of a library's own C++ files (CMake unity groups).
#
# Most of a source file's compile time goes to the headers it includes (Qt,
# nlohmann::json, cpp-httplib), and the files of one folder include the same
# ones. With QELORA_UNITY_BUILD on, qelora_unity_groups() compiles the files
# of each folder together, at most SIZE to a group, so those headers are read
# once per group instead of once per file. The CI and instrumented presets turn
# it on; a development build keeps one file per compilation, so that editing a
# file rebuilds only that file.
#
# A file whose text must come first in its translation unit (one that defines
# a macro before its includes) or that cannot share one sets the source
# property SKIP_UNITY_BUILD_INCLUSION and is compiled on its own. Generated
# sources (moc, resources, compiled QML) are left as they are.
option(QELORA_UNITY_BUILD "Compile each folder's C++ files in batches" OFF)

# qelora_unity_groups(TARGET [SIZE n]): call once all of TARGET's sources are added.
function(qelora_unity_groups target)
  if(NOT QELORA_UNITY_BUILD)
    return()
  endif()
  cmake_parse_arguments(U "" "SIZE" "" ${ARGN})
  if(NOT U_SIZE)
    set(U_SIZE 8)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(grouped 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE generated)
    if(generated)
      continue()
    endif()
    get_source_file_property(alone "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(alone)
      continue()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${U_SIZE}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${key}_${batch}")
    math(EXPR grouped "${grouped} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # With a batch's code all in view, GCC 12's inliner reports its known false
  # "may be used uninitialized" inside std::variant's storage (the database
  # parameters). It stays a warning there instead of stopping the build.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized>)
  message(STATUS "${target}: ${grouped} C++ files compiled in folder batches of up to ${U_SIZE}")
endfunction()

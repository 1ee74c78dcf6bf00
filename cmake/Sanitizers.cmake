# Instrumented builds (the "asan" preset): AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer on every target, and libFuzzer coverage on every
# target when the fuzz harnesses are built alongside.
#
#   QELORA_SANITIZE  list of -fsanitize= checks, e.g. "address;undefined"
#   QELORA_FUZZ      build the fuzz harnesses under fuzz/ (clang only)

set(QELORA_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address;undefined")
option(QELORA_FUZZ "Build the libFuzzer harnesses (needs clang)" OFF)

if(QELORA_SANITIZE)
  list(JOIN QELORA_SANITIZE "," _qelora_checks)
  # A report ends the process, so a test cannot pass over an undefined
  # operation that merely printed a line.
  add_compile_options(-fsanitize=${_qelora_checks} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${_qelora_checks})
endif()

if(QELORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QELORA_FUZZ needs clang (libFuzzer); use the asan preset")
  endif()
  # Coverage feedback for everything the harnesses call; the harnesses
  # themselves link libFuzzer's main (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

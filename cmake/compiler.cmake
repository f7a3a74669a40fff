# Flags for everything we compile.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Fixed-point arithmetic wraps on purpose, and the computed tables must come out the same on every machine.
add_compile_options(-fwrapv -ffp-contract=off)
# Records are often initialised by naming only the fields that matter.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(KORVAX_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)  # GCC 12 reports overlaps inside std::string's own operator+
endif()

if(KORVAX_SANITIZERS)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${KORVAX_SANITIZERS} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVAX_SANITIZERS})
    set(SANITIZER_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_filters.cpp)
endif()
if(KORVAX_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/embedded)

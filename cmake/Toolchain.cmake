# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The libraries also go into the shared object that a Java host loads.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # GCC bug 105329: raised by plain string concatenation
endif()
if(KORVELLO_WERROR)
    add_compile_options(-Werror)
endif()

if(KORVELLO_SANITIZE)
    add_compile_options(-fsanitize=${KORVELLO_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${KORVELLO_SANITIZE})
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignore.txt>)
endif()
if(KORVELLO_SANITIZE MATCHES fuzzer)
    set(coverage_ignore ${CMAKE_CURRENT_LIST_DIR}/coverage-ignore.txt)
    add_compile_options(-fsanitize-coverage-ignorelist=${coverage_ignore})
    # The compiler cache does not read the list, so its digest goes on the command line, which a change of it renews.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${coverage_ignore})
    file(MD5 ${coverage_ignore} coverage_ignore_digest)
    add_compile_definitions(KORVELLO_COVERAGE_IGNORE=${coverage_ignore_digest})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths below the checkout are hashed as relative ones, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Not mold: version 1.10 can begin a program's read-only-after-relocation range, where it starts with thread-local
# data, on a page it never maps, and the loader then refuses to start the program. Which programs depends on
# their sizes, so on where the checkout lies.
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()
add_link_options(-Wl,--as-needed)

# One folder is one target, made of the sources that lie in it. A new folder with a CMakeLists.txt joins the build by
# itself, so that adding a game edits no list.

# Adds every topmost folder below `parent` that has a CMakeLists.txt.
function(korvello_add_subdirectories parent)
    file(GLOB entries CONFIGURE_DEPENDS ${parent}/*)
    foreach(entry IN LISTS entries)
        if(EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        elseif(IS_DIRECTORY ${entry})
            korvello_add_subdirectories(${entry})
        endif()
    endforeach()
endfunction()

# The sources in the given folders (by default the current one) and below them.
function(korvello_sources result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# korvello_library(<name> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
# A file called main.cpp is left for the program that the folder also builds.
function(korvello_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    korvello_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# korvello_test(<name> [THREADED] [FOLDERS <folder>...] LIBRARIES <library>...)
# THREADED tests also run under the thread sanitizer.
function(korvello_test name)
    cmake_parse_arguments(arg "THREADED" "" "FOLDERS;LIBRARIES" ${ARGN})
    korvello_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_compile_options(${name} PRIVATE -O1)
    target_link_libraries(${name} PRIVATE test_support ${arg_LIBRARIES})
    set(label plain)
    if(arg_THREADED)
        set(label threads)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${label})
endfunction()

# korvello_fuzzer(<name> [SEEDS <file>...] [SEED_MAKER] LIBRARIES <library>...)
# The `fuzz` preset links it with libFuzzer, for scripts/fuzz to find. Other builds just compile it, so it cannot rot.
# With SEED_MAKER, the folder's main.cpp is a program that writes seeds into the folder that it is given, and every
# build of the fuzzers runs it: seeds that a program makes need not be kept as files.
function(korvello_fuzzer name)
    cmake_parse_arguments(arg "SEED_MAKER" "" "SEEDS;LIBRARIES" ${ARGN})
    korvello_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT TARGET fuzzers)
        add_custom_target(fuzzers)
    endif()
    if(KORVELLO_SANITIZE MATCHES fuzzer)
        add_executable(fuzz_${name} ${sources})
        set_target_properties(fuzz_${name} PROPERTIES
            OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        file(COPY ${arg_SEEDS} DESTINATION ${PROJECT_BINARY_DIR}/corpus/${name})
    else()
        add_library(fuzz_${name} OBJECT ${sources})
    endif()
    target_link_libraries(fuzz_${name} PRIVATE ${arg_LIBRARIES})
    add_dependencies(fuzzers fuzz_${name})

    if(arg_SEED_MAKER)
        add_executable(fuzz_${name}_seeds main.cpp)
        set_target_properties(fuzz_${name}_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        target_link_libraries(fuzz_${name}_seeds PRIVATE ${arg_LIBRARIES})
        if(KORVELLO_SANITIZE MATCHES fuzzer)
            add_custom_target(fuzz_${name}_seeds_written
                COMMAND fuzz_${name}_seeds ${PROJECT_BINARY_DIR}/corpus/${name} VERBATIM)
            add_dependencies(fuzzers fuzz_${name}_seeds_written)
        else()
            add_dependencies(fuzzers fuzz_${name}_seeds)
        endif()
    endif()
endfunction()

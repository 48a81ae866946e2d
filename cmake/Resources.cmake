# The `resources` target, and the two ways for a tool to add to it (docs/assets.md). assets/CMakeLists.txt does the rest.

set(KORVELLO_BAKE_DIR ${PROJECT_BINARY_DIR}/bake)
add_custom_target(resources ALL)
add_custom_target(svg_fragments)
add_custom_target(generated_resources)

# korvello_svg_fragment(<area>/<name>.svg <tool> [<argument>...])
# What the tool prints is found by the drawings as if it were the file assets/<area>/<name>.svg.
function(korvello_svg_fragment path tool)
    if(KORVELLO_BAKED_RESOURCES)
        return()
    endif()
    set(output ${KORVELLO_BAKE_DIR}/fragments/${path})
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} DEPENDS ${tool} COMMENT "Generating ${path}" VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${tool} ${ARGN} > ${output}.new
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${output}.new ${output})
    string(MAKE_C_IDENTIFIER fragment_${path} target)
    add_custom_target(${target} DEPENDS ${output})
    add_dependencies(svg_fragments ${target})
endfunction()

# korvello_generated_resource(<resource path> <tool> [<argument>...] [DEPENDS <file>...])
# The tool runs in the current source folder, and is given the file to write as its last argument.
function(korvello_generated_resource path tool)
    if(KORVELLO_BAKED_RESOURCES)
        return()
    endif()
    cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
    set(output ${KORVELLO_RESOURCE_ROOT}/${path})
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} DEPENDS ${tool} ${arg_DEPENDS} COMMENT "Generating ${path}" VERBATIM
                       WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${tool} ${arg_UNPARSED_ARGUMENTS} ${output})
    string(MAKE_C_IDENTIFIER resource_${path} target)
    add_custom_target(${target} DEPENDS ${output})
    add_dependencies(generated_resources ${target})

    set(receipt ${KORVELLO_BAKE_DIR}/receipts/${target})
    file(CONFIGURE OUTPUT ${receipt} CONTENT "source|${tool}\nmade|${path}\n")
    set_property(GLOBAL APPEND PROPERTY KORVELLO_RECEIPTS ${receipt})
endfunction()

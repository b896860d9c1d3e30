# Adds the code generated from the component declarations to a target.
function(add_entity_code target)
    find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
    set(declarations ${PROJECT_SOURCE_DIR}/src/entities/components.toml)
    set(root ${PROJECT_BINARY_DIR}/generated)
    set(generator ${PROJECT_SOURCE_DIR}/tools/entity-generator)
    set(generate ${Python3_EXECUTABLE} -B ${generator}/generate.py ${declarations} ${root}/entities)
    file(GLOB scripts ${generator}/*.py)

    # Which files there are depends on the declared contexts.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${declarations} ${scripts})
    execute_process(COMMAND ${generate} --list
        OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" files "${files}")

    add_custom_command(OUTPUT ${files} COMMAND ${generate} DEPENDS ${declarations} ${scripts}
        COMMENT "Generating the entity code" VERBATIM)
    target_sources(${target} PRIVATE ${files})
    target_include_directories(${target} PUBLIC ${root})
endfunction()

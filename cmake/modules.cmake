# How a folder becomes a target.

# add_module(<name> [OBJECT] [EXCLUDE <regex>] [USES <target>...] [HIDES <library>...])
#
# A library of every .cpp in and below the calling folder. Users of the module see what it USES, but not what it HIDES.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "OBJECT" "EXCLUDE" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(module_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${module_EXCLUDE})
    endif()
    if(module_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${module_USES} PRIVATE ${module_HIDES})
endfunction()

# add_program(<name> <module>)
#
# An executable in bin/: the platform layer's main, around the module that supplies app_main.
function(add_program name module)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/engine/platform/main.cpp ${SANITIZER_SOURCES})
    target_link_libraries(${name} PRIVATE ${module})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name})
endfunction()

# embed_text(<file>...)
#
# Lets code compile a text file in: #include "<the file's path from the root>.inc" expands to a string literal.
function(embed_text)
    foreach(file ${ARGN})
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        file(READ ${file} text)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endforeach()
endfunction()

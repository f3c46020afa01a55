# Every header must compile by itself, without the precompiled set: a file that includes it first must not depend on
# what happened to be read before. The target vlx_header_check compiles each header of src/ alone; it is not part of
# the default build.

add_custom_target(vlx_header_check)

# Compiles each header in and below src/`folder` alone, with the usage requirements of the libraries that follow.
# Headers below a sub-folder named in EXCLUDE are left to a call of their own.
function(vexlora_check_headers folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;EXCLUDE")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(FILTER headers EXCLUDE REGEX "^${folder}/${excluded}/")
    endforeach()

    set(sources)
    foreach(header IN LISTS headers)
        set(source ${PROJECT_BINARY_DIR}/header_check/${header}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()

    string(REPLACE "/" "_" name vlx_${folder}_header_check)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name} PRIVATE vlx_headers ${arg_LIBRARIES})
    add_dependencies(vlx_header_check ${name})
endfunction()

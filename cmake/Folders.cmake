# A folder's CMakeLists.txt lists only its own files; these functions tie the lists to targets.

# Reads every list in and below `folder`.
function(vexlora_read_lists folder)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH directory)
        add_subdirectory(${directory})
    endforeach()
endfunction()

# Makes the static library vlx_<folder> ("ui/shell" gives vlx_ui_shell) from the lists in and below `folder`.
# The remaining arguments are the libraries it stands on.
function(vexlora_library folder)
    string(REPLACE "/" "_" VEXLORA_TARGET vlx_${folder})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${VEXLORA_TARGET} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${VEXLORA_TARGET} PUBLIC ${ARGN})
    vexlora_read_lists(${folder})
    if(CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/src")
        vexlora_check_headers(${folder} LIBRARIES ${VEXLORA_TARGET})
    endif()
endfunction()

# Adds sources and forms to the library that the calling folder belongs to.
function(vexlora_sources)
    target_sources(${VEXLORA_TARGET} PRIVATE ${ARGN})
endfunction()

# Runs Qt's generators for the classes and forms that `target` has by now.
function(vexlora_use_qt_generators target)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON AUTOMOC_PATH_PREFIX ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOGEN_PARALLEL 2)
    # CMake does not by itself run moc again when a new folder brings its own list.
    file(REMOVE ${generated}/timestamp)

    # Our classes declare Q_OBJECT in headers only, so moc reads the header beside each source and never the source.
    # A source that moc reads becomes a dependency of the whole library's moc step, which then runs on every edit of
    # any of them. A class with Q_OBJECT in a .cpp fails to link, for want of its meta-object.
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
        if(EXISTS ${header})
            target_sources(${target} PRIVATE ${header})
        endif()
    endforeach()

    # With AUTOUIC, an edited form would reach the program only in the second build.
    get_target_property(forms ${target} SOURCES)
    list(FILTER forms INCLUDE REGEX "\\.ui$")
    foreach(form IN LISTS forms)
        cmake_path(GET form STEM name)
        cmake_path(ABSOLUTE_PATH form)
        set(header ${generated}/include/ui_${name}.h)
        add_custom_command(OUTPUT ${header} DEPENDS ${form} COMMAND Qt5::uic ${form} -o ${header})
        set_source_files_properties(${header} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${header})
    endforeach()
endfunction()

# Makes one test program of the calling folder ("tests/render/seams" gives render_seams_tests) and links it with
# the layer of the same name. A folder of the user interface gets its own library and those below it, or with
# WITH_MAIN_WINDOW the whole program. The tests of a loadable library name what of the program they use as LIBRARY.
function(vexlora_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WITH_MAIN_WINDOW" "LIBRARY" "")
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/tests OUTPUT_VARIABLE folder)
    string(REPLACE "/" "_" name ${folder}_tests)
    string(REGEX REPLACE "/.*" "" layer ${folder})

    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE vlx_test_support)
    if(layer IN_LIST VEXLORA_ENGINE_LAYERS)
        target_link_libraries(${name} PRIVATE vlx_engine_test_main vlx_${layer})
        vexlora_use_headers(${name} engine_test)
        add_dependencies(vlx_engine_tests ${name})
        if(NOT layer MATCHES "^(core|color|geometry|render|registration)$")
            add_dependencies(${name} vlx_plugins)
        endif()
        if(layer MATCHES "^(model|files)$")
            target_link_libraries(${name} PRIVATE vlx_resources)
        endif()
    elseif(folder STREQUAL "ui/widgets")
        target_link_libraries(${name} PRIVATE vlx_window_test_main vlx_ui_widgets vlx_resources)
        add_dependencies(${name} vlx_catalogues)
        vexlora_use_headers(${name} window_test)
    else()
        set(program vlx_ui)
        if(arg_LIBRARY)
            set(program ${arg_LIBRARY})
        elseif(folder MATCHES "^ui/([^/]+)" AND NOT arg_WITH_MAIN_WINDOW)
            set(program vlx_ui_${CMAKE_MATCH_1})
        endif()
        target_link_libraries(${name} PRIVATE vlx_window_test_main ${program} vlx_resources)
        add_dependencies(${name} vlx_runtime_files)
        vexlora_use_headers(${name} window_test)
    endif()
    # The thread sanitizer runs the stitching tests several times slower than the other builds.
    set(timeout 600)
    if(VEXLORA_SANITIZERS MATCHES "thread")
        set(timeout 900)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT ${timeout})
endfunction()

# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The loadable libraries carry private copies of parts of the engine, which must not merge with the program's.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# The colour tables rely on infinities and NaN, so -ffast-math is out; nothing reads errno after arithmetic.
add_compile_options(-fno-math-errno)

# GCC builds the product; Clang builds the fuzzers and reads the code for clang-tidy. Both hold it to their warnings.
add_compile_options(-Wall -Wextra -Werror "$<$<CXX_COMPILER_ID:Clang>:-fconstexpr-steps=100000000>")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer")

# The libraries link in one order, each before those that it uses. lld stops at a symbol that an archive takes from one
# named before it, which a linker that reads each archive once would not find.
add_link_options(-fuse-ld=lld LINKER:--warn-backrefs LINKER:--fatal-warnings)

set(VEXLORA_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(VEXLORA_SANITIZERS)
    # Instrumentation misleads GCC's flow analysis; the release build still checks for this.
    add_compile_options(-fsanitize=${VEXLORA_SANITIZERS} -fno-sanitize-recover=all
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${VEXLORA_SANITIZERS})
    add_library(vlx_known_leaks INTERFACE)
    set(suppressions ${CMAKE_CURRENT_LIST_DIR}/known_leaks.cpp)
    if(VEXLORA_SANITIZERS MATCHES "thread")
        list(APPEND suppressions ${CMAKE_CURRENT_LIST_DIR}/known_races.cpp)
    endif()
    target_sources(vlx_known_leaks INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${suppressions}>")
    link_libraries(vlx_known_leaks)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,pch_defines,time_macros CCACHE_INODECACHE=1 ${CCACHE})
endif()

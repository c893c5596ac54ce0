# How everything in the project is compiled and linked.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs stand beside assets/ in the build folder, which is where they look for it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option records are filled by naming only the members that differ from their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(QUORVEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUORVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The sanitizers' checks hide from the compiler what the standard library's <regex> sets, and it
    # then warns of values read before they are set.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -O1 -g1 -D_GLIBCXX_ASSERTIONS
                        -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold LINKER:--gc-sections)
endif()

find_package(PkgConfig REQUIRED)

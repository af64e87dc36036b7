set(GRAVOK_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
option(GRAVOK_FUZZING "Instrument everything for libFuzzer, which takes clang" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The static layers are linked into the shared libraries too, which export only what they mark.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 reports overlapping
# copies inside std::string that cannot happen.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(GRAVOK_SANITIZERS)
    # Instrumented code defeats GCC's flow analysis; the release build keeps these warnings.
    add_compile_options(-fsanitize=${GRAVOK_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GRAVOK_SANITIZERS})
endif()

if(GRAVOK_FUZZING)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

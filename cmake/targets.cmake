# The kinds of target that this project is made of. A folder with a CMakeLists.txt is one target
# (or a few), and its sources are the .cpp files below it that no deeper CMakeLists.txt claims.

include(GoogleTest)

set(GAME_FOLDER "${CMAKE_BINARY_DIR}/game")

# Everything that belongs in the game folder.
add_custom_target(game ALL)

# Adds every folder at or below the given ones that has a CMakeLists.txt.
function(gravok_add_subfolders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${root}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

# The sources of the current folder, without main.cpp, which belongs to gravok_program.
function(gravok_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS CMakeLists.txt)
    list(REMOVE_ITEM lists "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt")
    foreach(source IN LISTS sources)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            cmake_path(IS_PREFIX folder "${source}" claimed)
            if(claimed)
                list(REMOVE_ITEM sources "${source}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    set(${result} "${sources}" PARENT_SCOPE)
endfunction()

# Lets `target` and whatever links it include this folder's headers by their path below src/ (or
# below the project, for assets/ and tests/). Each folder gets an include root of its own, so a
# header of a layer that a target does not link cannot be found.
function(gravok_expose_headers target scope)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}"
               OUTPUT_VARIABLE path)
    string(REGEX REPLACE "^src/" "" path "${path}")
    string(REPLACE "/" "_" root "${path}")
    set(root "${PROJECT_BINARY_DIR}/include/${root}")
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${path}" SYMBOLIC)
    target_include_directories(${target} ${scope} "${root}")
endfunction()

# gravok_library(<target> [QT] [PUBLIC <libraries>] [PRIVATE <libraries>])
# The current folder as a static library. QT runs moc over it.
function(gravok_library target)
    cmake_parse_arguments(arg "QT" "" "PUBLIC;PRIVATE" ${ARGN})
    gravok_folder_sources(sources)
    if(NOT sources)
        add_library(${target} INTERFACE)
        gravok_expose_headers(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    gravok_expose_headers(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_QT})
endfunction()

# gravok_program(<target> FILE <name> LINK <libraries>)
# The current folder's main.cpp as a program in the game folder.
function(gravok_program target)
    cmake_parse_arguments(arg "" "FILE" "LINK" ${ARGN})
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${arg_FILE}"
                                               RUNTIME_OUTPUT_DIRECTORY "${GAME_FOLDER}")
    add_dependencies(game ${target})
endfunction()

# gravok_module(<target> FILE <name> EXPORTS <functions> LINK <libraries>)
# The current folder's main.cpp as a shared library in the game folder with exactly these exports.
function(gravok_module target)
    cmake_parse_arguments(arg "" "FILE" "EXPORTS;LINK" ${ARGN})
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.exports")
    file(CONFIGURE OUTPUT "${script}" CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
    add_library(${target} MODULE main.cpp)
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script}")
    set_target_properties(${target} PROPERTIES
        PREFIX "" SUFFIX "" OUTPUT_NAME "${arg_FILE}" LIBRARY_OUTPUT_DIRECTORY "${GAME_FOLDER}"
        CXX_VISIBILITY_PRESET default LINK_DEPENDS "${script}")
    add_dependencies(game ${target})
endfunction()

# gravok_bake(<target> OUTPUTS <files> LINK <libraries> [ARGS <arguments>] [DEPENDS <files>])
# The current folder's main.cpp as a baker, which the build runs with the arguments whenever it or
# one of the files that it depends on has changed.
function(gravok_bake target)
    cmake_parse_arguments(arg "" "" "OUTPUTS;LINK;ARGS;DEPENDS" ${ARGN})
    add_executable(${target}_baker main.cpp)
    target_link_libraries(${target}_baker PRIVATE ${arg_LINK})
    # A baker runs once and ends; what the libraries that it draws with keep is of no interest.
    add_custom_command(OUTPUT ${arg_OUTPUTS}
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                TSAN_OPTIONS=report_bugs=0 OMP_NUM_THREADS=1
                $<TARGET_FILE:${target}_baker> ${arg_ARGS}
        DEPENDS ${target}_baker ${arg_DEPENDS}
        COMMENT "Baking ${target}" VERBATIM)
    add_custom_target(${target} DEPENDS ${arg_OUTPUTS})
    add_dependencies(game ${target})
endfunction()

# gravok_tests(<target> LABEL <area> [QT] LINK <libraries> [NEEDS <targets>] [PROPERTIES <pairs>])
# The current folder as a GoogleTest program. QT gives it a running application object. NEEDS
# names what the tests load from the game folder.
function(gravok_tests target)
    cmake_parse_arguments(arg "QT" "LABEL" "LINK;NEEDS;PROPERTIES" ${ARGN})
    gravok_folder_sources(sources)
    add_executable(${target} ${sources})
    gravok_expose_headers(${target} PRIVATE)
    target_link_libraries(${target} PRIVATE ${arg_LINK} test_support GTest::gmock)
    if(arg_QT)
        target_link_libraries(${target} PRIVATE test_support_desktop)
    else()
        target_link_libraries(${target} PRIVATE GTest::gtest_main)
    endif()
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${arg_LABEL} ${arg_PROPERTIES})
endfunction()

# gravok_benchmarks(LINK <libraries> [NEEDS <targets>])
# The current folder, bench/<group>, as the program bench_<group> that scripts/bench runs.
function(gravok_benchmarks)
    cmake_parse_arguments(arg "" "" "LINK;NEEDS" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME group)
    gravok_folder_sources(sources)
    add_executable(bench_${group} ${sources})
    gravok_expose_headers(bench_${group} PRIVATE)
    target_link_libraries(bench_${group} PRIVATE ${arg_LINK} bench_frame)
    if(arg_NEEDS)
        add_dependencies(bench_${group} ${arg_NEEDS})
    endif()
    set_target_properties(bench_${group} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
endfunction()

# gravok_fuzzer(LINK <libraries>)
# The current folder, tests/fuzz/<harness>, as the program fuzz_<harness> that scripts/fuzz runs.
# In every other build it is a test, which replays its seeds and the inputs in kept/.
function(gravok_fuzzer)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME harness)
    gravok_folder_sources(sources)
    add_executable(fuzz_${harness} ${sources})
    target_link_libraries(fuzz_${harness} PRIVATE ${arg_LINK} fuzz_frame)
    set_target_properties(fuzz_${harness} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    if(GRAVOK_FUZZING)
        target_link_options(fuzz_${harness} PRIVATE -fsanitize=fuzzer)
    else()
        file(GLOB kept CONFIGURE_DEPENDS kept/*)
        add_test(NAME FuzzReplay.${harness} COMMAND fuzz_${harness} ${kept})
        set_tests_properties(FuzzReplay.${harness} PROPERTIES LABELS fuzz)
    endif()
endfunction()

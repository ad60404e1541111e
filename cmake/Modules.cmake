# The three kinds of target in this tree. Each folder's CMakeLists.txt is one call to one of these.

function(zorvella_configure target)
    cmake_parse_arguments(ARG "MOC" "PCH" "SOURCES;DEPENDS" ${ARGN})
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    set_target_properties(${target} PROPERTIES AUTOMOC ${ARG_MOC})
    if(ARG_PCH)
        target_precompile_headers(${target} REUSE_FROM pch_${ARG_PCH})
    endif()
endfunction()

# zorvella_library(NAME [PCH core|gui] [MOC] SOURCES ... DEPENDS ...)
# MOC is for the few folders that declare Q_OBJECT classes.
function(zorvella_library name)
    add_library(${name} STATIC)
    zorvella_configure(${name} ${ARGN})
endfunction()

# zorvella_game(NAME ...) is a zorvella_library for a folder with table scenes, named after its path with "_" for "/"
# (games_FOLDER). The namespace of that path defines `void RegisterGame(engine::Scenes&)` (games::FOLDER::RegisterGame),
# which the program calls at start-up.
function(zorvella_game name)
    zorvella_library(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY zorvella_games ${name})
endfunction()

# zorvella_tests(NAME [PCH core|gui] SOURCES ... DEPENDS ...) builds NAME_tests; CTest runs each case alone.
function(zorvella_tests name)
    add_executable(${name}_tests)
    zorvella_configure(${name}_tests ${ARGN})
    target_link_libraries(${name}_tests PUBLIC GTest::gmock)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# zorvella_bench(NAME ...) builds NAME_bench, which prints one "name value" line for each of its figures.
function(zorvella_bench name)
    add_executable(${name}_bench)
    zorvella_configure(${name}_bench ${ARGN})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_dependencies(benches ${name}_bench)
endfunction()

add_custom_target(benches)

# How a folder becomes a library, a program or a test. A target takes every source under its folder, but for the
# subfolders that have a CMakeLists.txt of their own; those are added by themselves.

include(GoogleTest)

# A flavour is a precompiled header with the flags that it was made for.
function(_tavlo_flavour name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OPTIMISE" "LINKS;HEADERS")
    add_library(flags_${name} INTERFACE)
    if(NOT CMAKE_BUILD_TYPE)
        target_compile_options(flags_${name} INTERFACE ${arg_OPTIMISE})
    endif()
    target_link_libraries(flags_${name} INTERFACE ${arg_LINKS})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// A target needs at least one source.\n")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(pch_${name} PRIVATE flags_${name})
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    <algorithm> <array> <chrono> <coroutine> <deque> <functional> <map> <memory> <optional> <random> <ranges> <set>
    <span> <unordered_map> <variant> <vector>
    <QDateTime> <QHash> <QLoggingCategory> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>)
set(quick_headers <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QQuickWindow>)
set(test_headers <gmock/gmock.h> <gtest/gtest.h>)

# The rules and the server are where the processor's time goes. Code with a window spends its time inside Qt, and
# builds much faster for a little less optimisation.
_tavlo_flavour(core OPTIMISE -O2 LINKS Qt6::Core HEADERS ${core_headers})
_tavlo_flavour(quick OPTIMISE -O1 LINKS Qt6::Quick HEADERS ${core_headers} ${quick_headers})
_tavlo_flavour(core_test OPTIMISE -O0 LINKS Qt6::Core GTest::gmock HEADERS ${core_headers} ${test_headers})
_tavlo_flavour(quick_test OPTIMISE -O0 LINKS Qt6::Quick Qt6::Test GTest::gmock
    HEADERS ${core_headers} ${quick_headers} ${test_headers})

# The files under this folder that match the patterns and belong to no target further down.
function(tavlo_own_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt. Those folders add none themselves.
function(tavlo_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(_tavlo_compile target flavour)
    tavlo_own_files(sources *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE flags_${flavour})
    target_precompile_headers(${target} REUSE_FROM pch_${flavour})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)

    # AUTOMOC watches only the files that it has already seen, so it has to be told of a new one.
    if(NOT "${sources}" STREQUAL "$CACHE{${target}_SOURCES}")
        set(${target}_SOURCES "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

add_custom_target(lint_qml)
# Delegates may name their file's ids, and a control's parts may have ids. Qt 6.4 calls needed imports unused.
set(lint_options --unqualified disable --deferred-property-id disable --unused-imports disable)

# Every QML file, picture and QML_ELEMENT of the folder, subfolders flattened, as qrc:/qt/qml/<uri as a path>/<file>.
function(_tavlo_qml_module target uri)
    tavlo_own_files(qml_files *.qml)
    tavlo_own_files(pictures *.svg)
    foreach(file IN LISTS qml_files pictures)
        cmake_path(GET file FILENAME name)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    string(REPLACE "." "/" path ${uri})
    # Presenters have properties of the kit's types, which the linter finds only through a dependency.
    set(dependencies QtQuick Tavlo.Ui)
    if(uri MATCHES "^Tavlo.Games")
        list(APPEND dependencies Tavlo.Table Tavlo.Games.Common)
    elseif(uri MATCHES "^Tavlo.Screens")
        list(APPEND dependencies Tavlo.Table Tavlo.Screens.Shared Tavlo.Voice)
    endif()
    list(REMOVE_ITEM dependencies ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN NO_CACHEGEN DEPENDENCIES ${dependencies}
        RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path} IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
        QML_FILES ${qml_files} RESOURCES ${pictures})

    # The module's flattened copies are linted, since only there does a file lie beside its siblings.
    if(qml_files)
        list(TRANSFORM qml_files REPLACE "^.*/" "")
        add_custom_target(lint_${target} VERBATIM WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path}
            COMMAND Qt6::qmllint -I ${CMAKE_BINARY_DIR}/qml ${lint_options} ${qml_files})
        add_dependencies(lint_${target} tavlo_app)
        add_dependencies(lint_qml lint_${target})
    endif()

    # The generated registration includes headers by their bare names.
    tavlo_own_files(folders *.h)
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    # Nothing calls the registration, so the linker has to be told to keep it.
    string(MAKE_C_IDENTIFIER qml_register_types_${uri} function)
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:-u,_Z${length}${function}v)
endfunction()

# tavlo_library(<name> [QML <uri>] [LINKS <public>...] [USES <private>...]) makes the library tavlo_<name>.
function(tavlo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML" "LINKS;USES")
    add_library(tavlo_${name} STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(tavlo_${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY tavlo_floors tavlo_${name})
    if(arg_QML)
        _tavlo_compile(tavlo_${name} quick)
        _tavlo_qml_module(tavlo_${name} ${arg_QML})
    else()
        _tavlo_compile(tavlo_${name} core)
    endif()
endfunction()

# tavlo_program(<name> [WINDOW] [LINKS <library>...]) makes build/bin/<name>.
function(tavlo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOW" "" "LINKS")
    add_executable(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    set_property(GLOBAL APPEND PROPERTY tavlo_floors ${name})
    if(arg_WINDOW)
        _tavlo_compile(${name} quick)
    else()
        _tavlo_compile(${name} core)
    endif()
endfunction()

# Once every target under src/ is made: the build fails on an include or import that runs up, or sideways, past what
# the target's links allow. The links are written out as a table of floors for scripts/check_floors.sh, and every
# library and program under src/ waits for that check.
function(tavlo_hold_floors)
    get_property(targets GLOBAL PROPERTY tavlo_floors)
    set(floors)
    foreach(target IN LISTS targets)
        get_target_property(folder ${target} SOURCE_DIR)
        cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR ${folder} under)
        if(under)
            list(APPEND floors ${target})
        endif()
    endforeach()
    set(table "# Made from the links of the targets under src/.\n")
    foreach(target IN LISTS floors)
        get_target_property(folder ${target} SOURCE_DIR)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        set(row ${folder})
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link IN_LIST floors)
                get_target_property(below ${link} SOURCE_DIR)
                cmake_path(RELATIVE_PATH below BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
                string(APPEND row " ${below}")
            endif()
        endforeach()
        string(APPEND table "${row}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/floors.txt CONTENT "${table}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
    set(checker ${PROJECT_SOURCE_DIR}/scripts/check_floors.sh)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/floors.held VERBATIM
        COMMAND ${checker} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/floors.txt
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/floors.held
        DEPENDS ${checker} ${CMAKE_BINARY_DIR}/floors.txt ${sources}
        COMMENT "Every include runs down the links")
    add_custom_target(floors DEPENDS ${CMAKE_BINARY_DIR}/floors.held)
    foreach(target IN LISTS floors)
        add_dependencies(${target} floors)
    endforeach()
endfunction()

function(_tavlo_compile_test target window)
    if(window)
        _tavlo_compile(${target} quick_test)
    else()
        _tavlo_compile(${target} core_test)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# tavlo_test_library(<name> [WINDOW] [LINKS <library>...]) makes <name>, a library of fixtures.
function(tavlo_test_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOW" "" "LINKS")
    add_library(${name} STATIC)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    _tavlo_compile_test(${name} ${arg_WINDOW})
endfunction()

# tavlo_test(<name> LABEL <label> [WINDOW] [LINKS <library>...]) makes build/tests/bin/<name>_test.
# Unless it has a main of its own, that comes from window_harness for a test with a window, else from test_support.
function(tavlo_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOW" "LABEL" "LINKS")
    add_executable(${name}_test)
    target_link_libraries(${name}_test PRIVATE ${arg_LINKS} $<IF:$<BOOL:${arg_WINDOW}>,window_harness,test_support>)
    _tavlo_compile_test(${name}_test ${arg_WINDOW})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
endfunction()

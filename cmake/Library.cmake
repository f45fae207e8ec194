# Ninja reruns moc only when a known input changes, so a header added by the glob would be missed:
# when the list of sources changes, the moc stamp goes, and moc runs again.
function(tk_moc_segue_glob target)
    string(JOIN "\n" _lista ${ARGN})
    set(_arquivo ${CMAKE_CURRENT_BINARY_DIR}/${target}_fontes.txt)
    set(_anterior "")
    if(EXISTS ${_arquivo})
        file(READ ${_arquivo} _anterior)
    endif()
    if(NOT _anterior STREQUAL _lista)
        file(WRITE ${_arquivo} "${_lista}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# One static library per top-level folder: every .cpp below the folder belongs to it, so adding a
# unit needs no edit here.
set(TK_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Qt headers precompiled once per library.
set(TK_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash> <QMap>
    <QObject> <QMetaObject> <QMetaProperty> <QByteArray> <memory> <optional> <vector> <functional>)

function(tk_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER _sources INCLUDE REGEX "\\.cpp$")
    if(NOT _sources)
        # A folder whose units have not been written yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${TK_WARNINGS})
    target_precompile_headers(${name} PRIVATE ${TK_PCH_HEADERS})
    tk_moc_segue_glob(${name} ${_sources})
endfunction()

# One GoogleTest program per library, its tests found by discovery.
function(tk_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(${name} ${_sources})
    tk_moc_segue_glob(${name} ${_sources})
    target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
    target_compile_options(${name} PRIVATE ${TK_WARNINGS})
    target_precompile_headers(${name} PRIVATE ${TK_PCH_HEADERS} <gtest/gtest.h>)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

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

# One static library per foundation or component folder, and `business` over the domain folders:
# every .cpp below a folder belongs to its library, so adding a unit needs no edit here.
set(TK_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Unity builds: a library's or test program's .cpp files are compiled in batches of
# TK_UNITY_LOTE, one compiler run per batch, which spares parsing the same Qt headers again for
# each file. So a file-local name (anonymous namespace, static) must be unique within its library.
# -DTK_UNITY=OFF compiles file by file (to find where an error comes from).
option(TK_UNITY "Compile each library and test program in batches of files" ON)
set(TK_UNITY_LOTE 12 CACHE STRING "Files per batch of a unity build")

function(tk_unity target)
    if(TK_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${TK_UNITY_LOTE})
        # g++ takes a batched .cpp for a header: a class of one file with a member of a type in
        # that file's anonymous namespace would be reported as if a header exposed it.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# Qt headers precompiled once per library.
set(TK_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash> <QMap>
    <QObject> <QMetaObject> <QMetaProperty> <QByteArray> <memory> <optional> <vector> <functional>)

function(tk_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    tk_library_de(${name} SOURCES ${_sources} DEPS ${ARG_DEPS})
endfunction()

# A static library over the given .cpp and .h files; an interface library while none is a .cpp.
function(tk_library_de name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    set(_cpps ${ARG_SOURCES})
    list(FILTER _cpps INCLUDE REGEX "\\.cpp$")
    if(NOT _cpps)
        # A folder whose units have not been written yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${TK_WARNINGS})
    target_precompile_headers(${name} PRIVATE ${TK_PCH_HEADERS})
    tk_unity(${name})
    tk_moc_segue_glob(${name} ${ARG_SOURCES})
endfunction()

# The .cpp and .h files below raiz/<pasta> for each pasta that exists, outside the component
# folders (a component is a library of its own even when it lies inside a domain folder).
function(tk_fontes_de saida raiz)
    set(_fontes "")
    foreach(_pasta ${ARGN})
        if(IS_DIRECTORY ${raiz}/${_pasta})
            file(GLOB_RECURSE _daqui CONFIGURE_DEPENDS ${raiz}/${_pasta}/*.cpp ${raiz}/${_pasta}/*.h)
            list(APPEND _fontes ${_daqui})
        endif()
    endforeach()
    foreach(_componente ${TK_COMPONENTES})
        list(FILTER _fontes EXCLUDE REGEX "^${raiz}/${_componente}/")
    endforeach()
    set(${saida} ${_fontes} PARENT_SCOPE)
endfunction()

# The libraries a component folder's CMakeLists.txt made.
function(tk_bibliotecas_de saida pasta)
    get_property(_alvos DIRECTORY ${PROJECT_SOURCE_DIR}/${pasta} PROPERTY BUILDSYSTEM_TARGETS)
    set(_bibliotecas "")
    foreach(_alvo ${_alvos})
        get_target_property(_tipo ${_alvo} TYPE)
        if(_tipo MATCHES "LIBRARY$")
            list(APPEND _bibliotecas ${_alvo})
        endif()
    endforeach()
    set(${saida} ${_bibliotecas} PARENT_SCOPE)
endfunction()

# One library, `business`, over every domain folder: the domains use each other in every
# direction, so their folders are for finding code, and the order that holds inside is by kind
# (scripts/check-includes.py). A domain folder needs no CMakeLists.txt; one that has it adds
# settings of its own to `business`.
function(tk_business)
    tk_fontes_de(_fontes ${PROJECT_SOURCE_DIR} ${TK_DOMINIOS})
    set(_deps parameters database)
    foreach(_componente ${TK_COMPONENTES})
        tk_bibliotecas_de(_bibliotecas ${_componente})
        list(APPEND _deps ${_bibliotecas})
    endforeach()
    tk_library_de(business SOURCES ${_fontes} DEPS ${_deps})
    foreach(_dominio ${TK_DOMINIOS})
        if(EXISTS ${PROJECT_SOURCE_DIR}/${_dominio}/CMakeLists.txt)
            add_subdirectory(${PROJECT_SOURCE_DIR}/${_dominio})
        endif()
    endforeach()
endfunction()

# One GoogleTest program per library or domain folder (every file below the current folder
# unless SOURCES names them), run by ctest as a few shards: one process runs a share of the tests
# (GoogleTest's own sharding), which spares the start of a process per test. A program gets one
# shard per TK_ARQUIVOS_POR_FRAGMENTO test files, at most TK_MAXIMO_FRAGMENTOS.
set(TK_ARQUIVOS_POR_FRAGMENTO 10)
set(TK_MAXIMO_FRAGMENTOS 8)
function(tk_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    set(_sources ${ARG_SOURCES})
    if(NOT _sources)
        file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    add_executable(${name} ${_sources})
    tk_moc_segue_glob(${name} ${_sources})
    # The database helpers for every program but those of the libraries before database.
    set(_apoio test_support_banco)
    set(_antes_do_banco ${ARG_DEPS})
    list(REMOVE_ITEM _antes_do_banco platform core)
    if(NOT _antes_do_banco)
        set(_apoio test_support)
    endif()
    target_link_libraries(${name} PRIVATE ${_apoio} ${ARG_DEPS} GTest::gtest GTest::gmock)
    target_compile_options(${name} PRIVATE ${TK_WARNINGS})
    target_precompile_headers(${name} PRIVATE ${TK_PCH_HEADERS} <gtest/gtest.h>)
    tk_unity(${name})

    set(_testes ${_sources})
    list(FILTER _testes INCLUDE REGEX "\\.cpp$")
    list(LENGTH _testes _arquivos)
    math(EXPR _fragmentos "(${_arquivos} + ${TK_ARQUIVOS_POR_FRAGMENTO} - 1) / ${TK_ARQUIVOS_POR_FRAGMENTO}")
    if(_fragmentos GREATER TK_MAXIMO_FRAGMENTOS)
        set(_fragmentos ${TK_MAXIMO_FRAGMENTOS})
    elseif(_fragmentos LESS 1)
        set(_fragmentos 1)
    endif()
    math(EXPR _ultimo "${_fragmentos} - 1")
    foreach(_indice RANGE ${_ultimo})
        math(EXPR _numero "${_indice} + 1")
        set(_teste ${name}.${_numero}de${_fragmentos})
        add_test(NAME ${_teste} COMMAND ${name})
        set_tests_properties(${_teste} PROPERTIES TIMEOUT 600 ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_fragmentos};GTEST_SHARD_INDEX=${_indice}")
        if(_apoio STREQUAL "test_support_banco")
            set_tests_properties(${_teste} PROPERTIES FIXTURES_REQUIRED BancoModelo)
        endif()
    endforeach()
endfunction()

# How the tree is compiled and linked, kept apart from what it builds: the
# fast linker, split debug info, precompiled headers, and a plain compile for
# code that never ships (the stand-ins and the tests).
include(CheckLinkerFlag)

# Catch a precompiled header that a target cannot use: the compile would
# silently parse every header again.
add_compile_options(-Winvalid-pch)

option(KORVEX_USE_LLD "Link with lld when the toolchain accepts it" ON)
if(KORVEX_USE_LLD)
    check_linker_flag(CXX -fuse-ld=lld KORVEX_HAVE_LLD)
    if(KORVEX_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Unity builds: every target compiles its sources in batches, so the heavy
# headers (nlohmann json, QCoro, the Qt modules) and the templates they
# instantiate are parsed once per batch instead of once per file. It more
# than halves a cold build on two cores. File-local names must therefore be
# unique within a target (an anonymous namespace is shared by its batch).
option(KORVEX_UNITY_BUILD "Compile each target's sources in batches" ON)
if(KORVEX_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Debug info goes to .dwo files beside the objects, so no link copies it.
option(KORVEX_SPLIT_DWARF "Keep debug info out of the link (-gsplit-dwarf)" ON)
if(KORVEX_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

# The headers nearly every client file parses; each costs seconds per file.
set(KORVEX_PCH_HEADERS
    <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString>
    <QStringList> <QTimer> <QVariant>
    <QCoroTask> <nlohmann/json.hpp>
    <chrono> <functional> <memory> <optional>)

# Code that is not shipped compiles without optimisation: it is recompiled
# far more often than it runs long, and the tests' timing does not rest on it.
function(korvex_plain_compile target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
endfunction()

# One precompiled header for every client library: their flags differ only
# in macros the headers above never read, so one compile serves them all.
function(korvex_client_pch target)
    if(NOT TARGET korvex_client_pch)
        add_library(korvex_client_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
        set_target_properties(korvex_client_pch PROPERTIES AUTOMOC OFF)
        target_link_libraries(korvex_client_pch PRIVATE
            Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json)
        target_precompile_headers(korvex_client_pch PRIVATE ${KORVEX_PCH_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM korvex_client_pch)
endfunction()

# Test code reads the test library too; the headers are checked against each
# target's own macros, so every test target would precompile its own. In a
# unity build a test room compiles as one or two batches, so its header
# would be parsed about as often as it is used: it only costs (a 230 MB
# file per room), and the batches parse the headers themselves.
function(korvex_test_pch target)
    if(KORVEX_UNITY_BUILD)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <QByteArray> <QHash> <QList> <QObject> <QString> <QStringList> <QTimer>
        <QCoroTask> <nlohmann/json.hpp> <QSignalSpy> <QTest>
        <chrono> <functional> <memory> <optional>)
endfunction()

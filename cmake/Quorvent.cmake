# qv_library(<name> SOURCES ... [LIBS ...])
# A static library of the calling folder (most folders make one, a few several; each
# folder's layer is in cmake/layers.txt). The repository root is the include root, so
# code includes "<folder>/<Class>.h".
function(qv_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# qv_test(<name> [CORE] SOURCES ... [LIBS ...])
# A GoogleTest program run by CTest; the shared test main isolates settings and files.
# CORE: the program tests a library that computes or stores and runs over a core
# application object, linking no Qt Gui or Widgets (the layering check verifies it).
function(qv_test name)
    cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_CORE)
        target_link_libraries(${name} PRIVATE qv_test_support_core ${ARG_LIBS})
        set_property(GLOBAL APPEND PROPERTY QV_CORE_TESTS ${name})
    else()
        target_link_libraries(${name} PRIVATE qv_test_support ${ARG_LIBS})
    endif()
    # One CTest entry per test program: starting the application object costs most of a
    # second, so running each case in a process of its own would multiply the run time.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# qv_manual(<program> <source> <file name>)
# Makes the program's manual from its Markdown text (source, in the calling folder) into a
# PDF of that file name beside the program, where View Manual and the help window's link
# open it; building the program makes it. The program is kept in the calling folder's
# build folder, so the two stay side by side.
function(qv_manual program source name)
    set(text ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    set(pdf ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # The maker needs no display; in a sanitizer build its font library's caches would
    # read as leaks.
    add_custom_command(OUTPUT ${pdf}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:quorvent-make-manual> ${text} ${pdf}
        DEPENDS quorvent-make-manual ${text}
        COMMENT "Making ${name}"
        VERBATIM)
    add_custom_target(${program}-manual ALL DEPENDS ${pdf})
    add_dependencies(${program} ${program}-manual)
endfunction()

# qv_compile_apart(<folder of the target> <source> ...)
# Keeps sources out of their target's unity batches: their file-scope names clash with
# another source of the target. Sources are given from the repository root.
function(qv_compile_apart folder)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# qv_precompile_headers()
# Precompiles the standard, Qt and GoogleTest headers that most sources include, once for
# each kind of target (engine or windows, test or not, benchmark), and lets every target
# of that kind reuse the result. The kind is read from the libraries a target links,
# directly or through others, as those bring the definitions a precompiled header must be
# used with. Each kind's header is made by a target of its own (qv_pch_<n>) that links
# only those libraries: a header made with a definition of one target's own would be
# refused by every other target. A library that computes and stores gets only standard
# and QtCore headers, so a Gui or Widgets name it uses without its own include still
# fails. Called once at the end of the top folder when QV_PCH is on.
set(QV_PCH_STANDARD <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits>
    <map> <memory> <optional> <set> <span> <string> <tuple> <utility> <vector>)
set(QV_PCH_CORE <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QMap> <QObject> <QSet> <QString> <QStringList> <QTimer> <QVariant>)
set(QV_PCH_WIDGETS <QAction> <QApplication> <QComboBox> <QFont> <QFontMetrics> <QImage>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMouseEvent>
    <QPainter> <QPixmap> <QPointer> <QScreen> <QScrollBar> <QTreeWidget> <QWidget>)
set(QV_PCH_TEST <gtest/gtest.h> <QTemporaryDir>)
set(QV_PCH_BENCHMARK <benchmark/benchmark.h>)

# The targets <target> links, directly or through the targets it links, in <out>.
function(qv_linked_closure target out)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # $<LINK_ONLY:x> still brings x's definitions; other expressions are left out.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<" AND TARGET ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every target of the project that compiles sources, folder by folder, in <out>.
function(qv_compiled_targets out)
    set(targets "")
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(in_folder DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS in_folder)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
                list(APPEND targets ${target})
            endif()
        endforeach()
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(PREPEND folders ${below})
    endwhile()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(qv_precompile_headers)
    set(qv_pch_count 0)
    set(qv_pch_empty ${PROJECT_BINARY_DIR}/qv_pch_empty.cpp)
    file(CONFIGURE OUTPUT ${qv_pch_empty} CONTENT "// The precompiled headers' own target.\n")
    qv_compiled_targets(targets)
    foreach(target IN LISTS targets)
        qv_linked_closure(${target} closure)
        # The kind: which of the libraries whose headers are precompiled it links. Those
        # bring the definitions the header is made with; definitions of other libraries
        # (QtTest, QtPrintSupport) and of the target itself, which no precompiled header
        # reads, do not matter.
        set(kind Qt6::Core)
        set(headers ${QV_PCH_STANDARD} ${QV_PCH_CORE})
        if(Qt6::Widgets IN_LIST closure)
            list(APPEND kind Qt6::Widgets)
            list(APPEND headers ${QV_PCH_WIDGETS})
        endif()
        if(GTest::gtest IN_LIST closure)
            list(APPEND kind GTest::gtest)
            list(APPEND headers ${QV_PCH_TEST})
        endif()
        if(benchmark::benchmark IN_LIST closure)
            list(APPEND kind benchmark::benchmark)
            list(APPEND headers ${QV_PCH_BENCHMARK})
        endif()
        string(MAKE_C_IDENTIFIER "${kind}" key)
        if(NOT DEFINED qv_pch_${key})
            set(donor qv_pch_${qv_pch_count})
            math(EXPR qv_pch_count "${qv_pch_count} + 1")
            add_library(${donor} OBJECT ${qv_pch_empty})
            set_target_properties(${donor} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
            target_link_libraries(${donor} PRIVATE ${kind})
            if(GTest::gtest IN_LIST kind)
                target_compile_options(${donor} PRIVATE ${QV_TEST_OPTIMIZATION})
            endif()
            target_precompile_headers(${donor} PRIVATE ${headers})
            set(qv_pch_${key} ${donor})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${qv_pch_${key}})
        # The moc output of most targets is empty, and loading the header would cost more
        # than compiling it.
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# Test code (whatever links GoogleTest) is compiled for a quick build rather than a quick
# run in the optimised configurations: the code under test keeps its own optimisation in
# its libraries, and a test program's own code runs for a small part of its time. A
# precompiled header must be made at the optimisation it is used with, so the test kinds'
# headers get it too (qv_precompile_headers).
set(QV_TEST_OPTIMIZATION $<$<NOT:$<CONFIG:Debug>>:-Og>)
function(qv_optimize_tests_for_build)
    qv_compiled_targets(targets)
    foreach(target IN LISTS targets)
        qv_linked_closure(${target} closure)
        if(GTest::gtest IN_LIST closure)
            target_compile_options(${target} PRIVATE ${QV_TEST_OPTIMIZATION})
        endif()
    endforeach()
endfunction()

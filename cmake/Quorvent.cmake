# qv_library(<name> SOURCES ... [LIBS ...])
# One static library per folder; the folder itself is the include root for its headers,
# and the repository root lets code include "<folder>/<Class>.h".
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

# qv_compile_apart(<folder of the target> <source> ...)
# Keeps sources out of their target's unity batches: their file-scope names clash with
# another source of the target. Sources are given from the repository root.
function(qv_compile_apart folder)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

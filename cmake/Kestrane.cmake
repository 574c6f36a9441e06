# Sources of a library: every .cpp below the folders, but tests and program entry points.
function(kestrane_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  # When the globbed file list changes, moc must look at every file again: its own dependency file
  # does not know of new headers in an existing build folder.
  set(list_file ${CMAKE_BINARY_DIR}/CMakeFiles/${name}_sources.txt)
  string(REPLACE ";" "\n" listed "${sources}")
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL listed)
    file(WRITE ${list_file} "${listed}")
    file(REMOVE ${CMAKE_BINARY_DIR}/${name}_autogen/timestamp
                ${CMAKE_BINARY_DIR}/CMakeFiles/${name}_autogen.dir/ParseCache.txt)
  endif()
  kestrane_precompiled_header(${name})
endfunction()

# The shared precompiled header (or another below cmake/, named after the target), included by a path
# relative to the source folder, and beside it the checksum that ccache hashes instead of the header's
# binary form (which holds the clone's absolute paths): with both, a clone in any folder is served from
# the cache another clone filled.
function(kestrane_precompiled_header name)
  set(header cmake/pch.h)
  if(ARGC GREATER 1)
    set(header ${ARGV1})
  endif()
  target_precompile_headers(${name} PRIVATE "<${header}>")
  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir)
  set(preprocessed ${dir}/cmake_pch.preprocessed)
  set(sum ${dir}/cmake_pch.hxx.pch.sum)
  set(includes $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
  set(defines $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  add_custom_command(
    OUTPUT ${sum}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -P -MD -MF ${sum}.d -MT ${sum}
            "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
            "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
            ${CMAKE_SOURCE_DIR}/${header} -o ${preprocessed}
    COMMAND ${CMAKE_COMMAND} -DPREPROCESSED=${preprocessed} -DSUM=${sum}
            -P ${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/${header} ${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake
    DEPFILE ${sum}.d
    COMMAND_EXPAND_LISTS
    COMMENT "Checksum of the precompiled header of ${name}")
  target_sources(${name} PRIVATE ${sum})
endfunction()

# One test executable per top folder, from its *_test.cpp files.
function(kestrane_tests folder)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*_test.cpp)
  # CorvelleIX's tests run on the shared library, which cannot be linked beside Corvelle's own: both
  # define the viewer settings class and its global.
  if(folder STREQUAL "viewers")
    list(FILTER tests EXCLUDE REGEX "/viewers/version9/")
  endif()
  if(NOT tests)
    return()
  endif()
  string(REPLACE "/" "_" exe ${folder})
  set(exe ${exe}_tests)
  add_executable(${exe} ${tests})
  if(folder STREQUAL "viewers")
    target_link_libraries(${exe} PRIVATE kestrane_testmain corvelle_lib)
  elseif(folder STREQUAL "platform")
    # The lowest layer is tested on its own library: nothing of the program's start-up reaches it.
    target_link_libraries(${exe} PRIVATE kestrane_testmain kestrane_platform)
  else()
    target_link_libraries(${exe} PRIVATE kestrane_testmain kestrane)
    # The published files are read back through the version-8.1 viewer's own readers.
    if(folder STREQUAL "exchange")
      target_link_libraries(${exe} PRIVATE corvelle_lib)
    endif()
    if(folder STREQUAL "viewers/version9")
      target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/testing/viewer_hooks_for_tests.cpp)
    else()
      target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/testing/frame_hooks_for_tests.cpp)
    endif()
  endif()
  target_compile_options(${exe} PRIVATE ${KESTRANE_DRIVER_OPTIONS})
  target_precompile_headers(${exe} REUSE_FROM kestrane_testmain)
  # Each executable runs as a few shards, one process each: a process per test case would start a
  # sanitized QApplication hundreds of times. Run one case with `<exe> --gtest_filter=Suite.Case`.
  math(EXPR last_shard "${KESTRANE_TEST_SHARDS} - 1")
  # The leak check's thread stop can read a dynamic TLS range left behind by an unloaded library and
  # crash after every case passed; it then scans without following __tls_get_addr.
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${exe}.${shard} COMMAND ${exe} --gtest_brief=1)
    set_tests_properties(${exe}.${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${KESTRANE_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testing/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0")
  endforeach()
endfunction()

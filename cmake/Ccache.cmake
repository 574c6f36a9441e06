find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Sloppiness lets ccache serve objects built with precompiled headers, hashing the header's checksum
  # file in place of its binary form. The base folder, the unhashed working folder and the launcher's
  # relative header paths, with the source folder mapped out of the objects below, let any clone share
  # the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_PCH_EXTSUM=1
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${CMAKE_SOURCE_DIR}/cmake/ccache-launcher ${CCACHE_PROGRAM})
endif()
# Paths in objects and line tables are relative to the source folder.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

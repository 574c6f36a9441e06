find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Sloppiness lets ccache serve objects built with precompiled headers. The base folder and the
  # unhashed working folder, with the source folder mapped out of the objects below, let any clone
  # share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()
# Paths in objects and line tables are relative to the source folder.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

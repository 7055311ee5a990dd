find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout on the machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Thin archives only point at their objects, which saves copying them at every link.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcTs <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qTs <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
option(TAVIQ_WERROR "Treat warnings as errors" OFF)
if(TAVIQ_WERROR)
  add_compile_options(-Werror)
endif()

option(TAVIQ_SANITIZE "Build with ASan and UBSan" OFF)
if(TAVIQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

option(TAVIQ_TSAN "Build with ThreadSanitizer" OFF)
if(TAVIQ_TSAN)
  if(TAVIQ_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer does not build together with ASan")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

set(TAVIQ_PRECOMPILED <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# A static library of every source in the given folders, except a main.cpp.
function(taviq_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" FOLDERS)
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} OPTIMIZE_DEPENDENCIES ON)
  target_link_libraries(${name} PUBLIC taviq_common)
  target_precompile_headers(${name} PRIVATE ${TAVIQ_PRECOMPILED})
endfunction()

# Under a sanitizer every program carries the suppressions in tools/sanitizers, so that no step of the build and no
# test needs them in its environment.
set(TAVIQ_SANITIZER_DEFAULTS "")
foreach(kind IN ITEMS leaks races)
  set(file ${PROJECT_SOURCE_DIR}/tools/sanitizers/${kind}.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  set(${kind}_text "${text}")
endforeach()
if(TAVIQ_SANITIZE)
  set(TAVIQ_SANITIZER_DEFAULTS "const char* __lsan_default_suppressions() { return R\"(${leaks_text})\"; }")
elseif(TAVIQ_TSAN)
  set(TAVIQ_SANITIZER_DEFAULTS "const char* __tsan_default_suppressions() { return R\"(${races_text})\"; }")
endif()
if(TAVIQ_SANITIZER_DEFAULTS)
  configure_file(${PROJECT_SOURCE_DIR}/tools/sanitizers/defaults.cpp.in ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp
                 @ONLY)
endif()

function(taviq_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" LINKS)
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE taviq_common ${ARG_LINKS})
  if(TAVIQ_SANITIZER_DEFAULTS)
    target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)
  endif()
endfunction()

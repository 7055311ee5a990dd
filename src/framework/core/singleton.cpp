/*
 * Demangles a type's name for logs and object names. The demangler allocates with malloc, hence
 * std::free; on failure the raw name is returned.
 */
#include "framework/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace taviq {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace taviq

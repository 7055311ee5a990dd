/*
 * Reads the launch option anew at each call and falls back to the built-in value when that option
 * is empty, so neither result is empty.
 */
#include "framework/online_links.h"

#include "engine/core/application.h"

namespace taviq {

std::string WebContestSalt() {
  constexpr const char* kBuiltIn = "kV7#pQ2mZ9tL4xW8rB";
  const std::string given = application::Option("webContestSalt");
  return given.empty() ? kBuiltIn : given;
}

std::string ScoreFeedApiKey() {
  constexpr const char* kBuiltIn = "q7XbT2mK9vLp4RwN8sYd3HcJ6fGz";
  const std::string given = application::Option("scoreFeedApiKey");
  return given.empty() ? kBuiltIn : given;
}

}  // namespace taviq

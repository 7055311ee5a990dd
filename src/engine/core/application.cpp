#include "engine/core/application.h"

#include <SDL.h>

#include <map>

#include "engine/core/log.h"
#include "engine/net/http.h"

namespace taviq::application {
namespace {

constexpr int kDefaultFrameRate = 30;

bool quitting = false;
int frameRate = kDefaultFrameRate;
IVec2 screenSize{1280, 720};
std::map<std::string, std::string, std::less<>> options;
std::string lastUrl;

}  // namespace

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

int TargetFrameRate() { return frameRate; }
void SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate; }

IVec2 ScreenSize() { return screenSize; }
void SetScreenSize(IVec2 size) { screenSize = glm::max(size, IVec2(1)); }

std::string Option(std::string_view name) {
  const auto found = options.find(name);
  return found == options.end() ? "" : found->second;
}

void SetOption(std::string_view name, std::string_view value) { options[std::string(name)] = value; }

void OpenUrl(std::string_view url) {
  if (!http::IsWebUrl(url)) {
    log::Warn("Not opening '{}': it is no web link", url);
    return;
  }
  lastUrl = url;
  if (SDL_GetKeyboardFocus() && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
    SDL_OpenURL(lastUrl.c_str());
}

std::string LastOpenedUrl() { return lastUrl; }

void Reset() {
  quitting = false;
  frameRate = kDefaultFrameRate;
  options.clear();
  lastUrl.clear();
}

}  // namespace taviq::application

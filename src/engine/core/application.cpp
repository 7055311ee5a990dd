/*
 * Holds the program's state in plain variables: quit flag, frame rate, screen size, launch
 * options, last link and device id. Setters for the rate and size replace unusable values instead
 * of refusing them. The device id is looked for in memory, then in its file, and is otherwise
 * drawn and written.
 */
#include "engine/core/application.h"

#include <SDL.h>

#include <map>
#include <random>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace taviq::application {
namespace {

constexpr int kDefaultFrameRate = 30;
constexpr const char* kDeviceIdFile = "device_id";
constexpr size_t kDeviceIdDigits = 32;

bool quitting = false;
int frameRate = kDefaultFrameRate;
IVec2 screenSize{1280, 720};
std::map<std::string, std::string, std::less<>> options;
std::string lastUrl;
std::string deviceId;

// A stored id that is cut short or altered fails here, and `DeviceId` then makes a new one.
bool IsDeviceId(std::string_view text) {
  return text.size() == kDeviceIdDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

int TargetFrameRate() { return frameRate; }
void SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate; }

IVec2 ScreenSize() { return screenSize; }
// Each side is at least 1: (0, 600) becomes (1, 600).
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
  // Focus is tested first: without video the driver's name is null, which a string_view must not
  // be given.
  if (SDL_GetKeyboardFocus() && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
    SDL_OpenURL(lastUrl.c_str());
}

std::string LastOpenedUrl() { return lastUrl; }

std::string DeviceId() {
  if (!deviceId.empty()) return deviceId;
  const std::string stored = files::Read(kDeviceIdFile).value_or("");
  if (IsDeviceId(stored)) return deviceId = stored;
  // Not from the game's random source, which replays a seed: two installations must never share an id.
  std::random_device entropy;
  for (size_t i = 0; i < kDeviceIdDigits; ++i) deviceId += "0123456789abcdef"[entropy() % 16];
  if (!files::Write(kDeviceIdFile, deviceId)) log::Warn("The device id could not be kept; it lasts this run only");
  return deviceId;
}

void Reset() {
  // Drops only the copy in memory; the next request reads the file again.
  deviceId.clear();
  quitting = false;
  frameRate = kDefaultFrameRate;
  options.clear();
  lastUrl.clear();
}

}  // namespace taviq::application

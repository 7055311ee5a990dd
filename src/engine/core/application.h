#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The running program and the device under it.
namespace taviq::application {

/// Ends the program after this frame.
void Quit();
bool IsQuitting();

/// Frames a second; 30 unless changed.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// In pixels. The origin is at the bottom left.
IVec2 ScreenSize();
void SetScreenSize(IVec2 size);

/// A setting given at launch, such as "edition"; empty when it was not.
std::string Option(std::string_view name);
void SetOption(std::string_view name, std::string_view value);

/// Shows an http or https link in the device's browser. With no window it is only remembered.
void OpenUrl(std::string_view url);
std::string LastOpenedUrl();

/// This installation's own identifier: made on first request and kept in the data folder, so that two data folders on
/// one machine are two devices. 32 hexadecimal digits.
std::string DeviceId();

/// For the main loop: as at launch.
void Reset();

}  // namespace taviq::application

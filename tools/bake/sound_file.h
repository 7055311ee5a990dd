#pragma once

#include <filesystem>

#include "signal.h"

namespace taviq::bake {

/// Reads a mono sound file recorded at kSampleRate; empty when it cannot.
Signal ReadSound(const std::filesystem::path& file);

/// Writes Ogg Vorbis, making the folder if need be. The file appears whole or not at all.
bool WriteOgg(const std::filesystem::path& file, const Signal& signal);

}  // namespace taviq::bake

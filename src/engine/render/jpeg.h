#pragma once

#include <string>

namespace taviq {

class Bitmap;

/// For a rendered picture without transparency, which would be ten times the size as PNG. False when it is not written.
bool SaveJpeg(const Bitmap& picture, const std::string& path);

}  // namespace taviq

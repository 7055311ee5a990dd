#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace taviq {

/// A picture in memory: RGBA bytes, not premultiplied, top row first. Drawing is clipped and blends over what is there.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::kClear);
  /// PNG, JPEG or SVG. `size` is what an SVG is drawn to fit; zero takes its own.
  static std::optional<Bitmap> Decode(std::string_view bytes, IVec2 size = {});
  /// Asks `shade` for every pixel, by its centre in 0..1 from the top left.
  static Bitmap Paint(int width, int height, const std::function<Color(Vec2 uv)>& shade);

  int Width() const { return width; }
  int Height() const { return height; }
  IVec2 Size() const { return {width, height}; }
  bool Empty() const { return bytes.empty(); }
  uint8_t* Data() { return bytes.data(); }
  const uint8_t* Data() const { return bytes.data(); }

  /// Clamps to the edge.
  Color Get(int x, int y) const;
  void Set(int x, int y, Color color);
  void Blend(int x, int y, Color color);

  // In pixels, with smoothed edges.
  void FillRect(Vec2 corner, Vec2 size, Color color);
  void FillEllipse(Vec2 centre, Vec2 radii, Color color);
  void DrawLine(Vec2 from, Vec2 to, float thickness, Color color);
  void Draw(const Bitmap& picture, Vec2 corner, Vec2 size, Color tint = colors::kWhite);
  /// Copies pixel for pixel, with no blending.
  void Paste(const Bitmap& picture, IVec2 corner);

  std::string EncodePng() const;
  bool SavePng(const std::string& path) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace taviq

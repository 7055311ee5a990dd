#pragma once

#include <string>
#include <unordered_map>

#include "engine/ui/fonts.h"

namespace taviq::ui {

/// One texture for the words and corners in use, so that panels and text share a draw call. It reads as white.
class Atlas {
 public:
  static constexpr int kSide = 2048;

  /// In texels from the top left, with a clear border one texel wide.
  struct Cell {
    Vec2 corner;
    Vec2 size;
    Vec2 origin;
  };

  Atlas();
  Atlas(const Atlas&) = delete;
  ~Atlas();

  unsigned GlHandle() const { return texture; }
  const Cell* Find(const std::string& key) const;
  /// Null when there is no room.
  const Cell* Add(const std::string& key, const Coverage& coverage);
  void Clear();

 private:
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  std::optional<IVec2> Reserve(IVec2 size);

  unsigned texture = 0;
  std::unordered_map<std::string, Cell> cells;
  std::vector<Shelf> shelves;
};

}  // namespace taviq::ui

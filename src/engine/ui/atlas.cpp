/*
 * Packs coverage pictures into one square texture on shelves: rows of one height, filled from the
 * left and stacked downwards. Room is not given back piece by piece; `Clear` forgets all cells at
 * once. Cell pointers survive later additions but not `Clear`.
 */
#include "engine/ui/atlas.h"

#include <utility>

#include "engine/render/gl.h"

namespace taviq::ui {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

Atlas::Atlas() {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
}

Atlas::~Atlas() { glDeleteTextures(1, &texture); }

const Atlas::Cell* Atlas::Find(const std::string& key) const {
  const auto found = cells.find(key);
  return found == cells.end() ? nullptr : &found->second;
}

std::optional<IVec2> Atlas::Reserve(IVec2 size) {
  // Rounded up to a multiple of 8, so heights 17 and 22 share a shelf 24 high.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](Shelf s) { return s.height == height && s.used + size.x <= kSide; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kSide || size.x > kSide) return std::nullopt;
    shelf = shelves.insert(shelf, {top, height});
  }
  return IVec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

const Atlas::Cell* Atlas::Add(const std::string& key, const Coverage& coverage) {
  // Two more each way for the border, which stays zero in `texels` and overwrites whatever an
  // earlier cell left there.
  const IVec2 size = coverage.size + 2;
  const std::optional<IVec2> corner = Reserve(size);
  if (!corner) return nullptr;
  std::vector<uint32_t> texels(static_cast<size_t>(size.x) * size.y);
  // The multiplication copies coverage into all four channels, which is premultiplied white: 128
  // becomes (128, 128, 128, 128).
  for (int y = 0; y < coverage.size.y; ++y)
    for (int x = 0; x < coverage.size.x; ++x)
      texels[(y + 1) * size.x + x + 1] = coverage.bytes[y * coverage.size.x + x] * 0x01010101u;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return &(cells[key] = {*corner, size, coverage.origin + 1});
}

void Atlas::Clear() {
  cells.clear();
  shelves.clear();
}

}  // namespace taviq::ui

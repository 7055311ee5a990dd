/*
 * Breaks shapes, pictures and words down into convex polygons and hands them to the batch. Rounded
 * shapes and words fetch a rasterised cell from the atlas, while pictures use their own texture.
 * Everything then passes through one path: a polygon is cut for a partial fill, then coloured,
 * leant and moved to the screen. Gradient and fill are therefore worked out on the upright shape
 * and lean with it. The placement must be set before a draw call, since snapping, tint and clip
 * are read from it.
 */
#include "engine/ui/painter.h"

#include "engine/core/enum.h"

namespace taviq::ui {
namespace {

using Point = Painter::Point;
using Points = std::vector<Point>;

constexpr int kCornerSegments = 4;

/// The part of a convex polygon on the side of a line that `normal` points to.
Points Cut(std::span<const Point> polygon, Vec2 through, Vec2 normal) {
  // Walks the edges in order, keeping the corners on the wanted side and adding a point where an
  // edge crosses the line. Distances of 2 and -6 put that point at t = 2 / 8 = 0.25. The signs
  // differ there, so the divisor is never zero. A polygon wholly on the other side comes back
  // empty.
  Points kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float from = glm::dot(a.at - through, normal), to = glm::dot(b.at - through, normal);
    if (from >= 0) kept.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    const float t = from / (from - to);
    kept.push_back({Lerp(a.at, b.at, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
  }
  return kept;
}

/// The convex parts of a polygon that a partial fill shows.
std::vector<Points> FilledParts(std::span<const Point> polygon, const Brush& brush) {
  const Vec2 centre = brush.area.Centre();
  // This relies on the order of the enum: the four straight fills come before the turning ones,
  // and `kGrowth` lists them in the same order.
  if (brush.fill < Image::Fill::Clockwise) {
    constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 growth = kGrowth[ToInt(brush.fill)];
    // For a rightward fill of 0.25 over x from 0 to 200, the line lies at 100 + 200 * -0.25 = 50,
    // and what is left of it stays.
    return {Cut(polygon, centre + growth * brush.area.Size() * (brush.fillAmount - 0.5f), -growth)};
  }
  const float turn = brush.fill == Image::Fill::Clockwise ? 1 : -1;
  const float angle = 2 * kPi * brush.fillAmount;
  const Vec2 behindHand{-turn * std::cos(angle), std::sin(angle)};
  // Up to half a turn the filled part is one wedge of the first half. Beyond that it would no
  // longer be convex, so the whole first half and a wedge of the second are returned apart. A
  // clockwise 0.75 gives the right half and the lower left quarter.
  const Points firstHalf = Cut(polygon, centre, {turn, 0});
  if (brush.fillAmount <= 0.5f) return {Cut(firstHalf, centre, behindHand)};
  return {firstHalf, Cut(Cut(polygon, centre, {-turn, 0}), centre, behindHand)};
}

// Runs anticlockwise from the right end of the top right arc, with `kCorners` in step with the
// quarter turns. The number of points never depends on the radius, so two outlines can be paired
// point by point.
Points RoundedOutline(const Bounds& area, float radius) {
  constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  const Bounds core = area.Grown(-radius);
  Points outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float angle = (corner + static_cast<float>(i) / kCornerSegments) * kPi / 2;
      outline.push_back({core.At(kCorners[corner]) + radius * Vec2(std::cos(angle), std::sin(angle))});
    }
  }
  return outline;
}

float HalfOfShorterSide(const Bounds& area) { return std::min(area.Size().x, area.Size().y) / 2; }

// Colour is scaled by alpha and alpha is stored as it is: white at alpha 0.5 becomes 128 in all
// four bytes.
std::array<uint8_t, 4> Premultiplied(Color color) {
  const auto byte = [&](float channel) {
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * Clamp01(color.a) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

struct Painter::Corner {
  /// How far the picture reaches outside the shape's edge, and inside it.
  int Outside() const { return blur + 1; }
  // Reaches past the curve, the stroke and the blur, so that coverage has settled where the
  // stretched middle begins.
  int Inside() const { return std::max({radius, static_cast<int>(std::ceil(ring)) + 1, blur}); }

  Coverage Rasterise() const {
    const int side = Outside() + Inside() + 1;
    Coverage coverage{IVec2(side)};
    for (int i = 0; i < side * side; ++i) {
      const Vec2 q = Vec2(Outside() + radius - 0.5f) - Vec2(i % side, i / side);
      // The signed distance from the pixel's centre to the rounded edge, negative inside. With
      // radius 0 and no blur, the pixels on either side of a straight edge are at 0.5 and -0.5 and
      // get coverage 0 and 1, which keeps it sharp.
      const float distance = Length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
      float cover = blur > 0 ? Smooth(0.5f - distance / (2 * blur)) : Clamp01(0.5f - distance);
      // Taking away the same shape, shrunk by the stroke's width, leaves a stroke that lies wholly
      // inside the edge.
      if (ring > 0) cover -= Clamp01(0.5f - distance - ring);
      coverage.bytes.push_back(static_cast<uint8_t>(std::lround(cover * 255)));
    }
    return coverage;
  }

  int radius = 0;
  float ring = 0;
  int blur = 0;
};

Vec2 Painter::Snap(Vec2 point) const {
  constexpr float kTolerance = 1e-3f;
  const glm::mat3& m = placement.toScreen;
  const float scale = CanvasScale();
  // Only a widget drawn upright at the plain canvas scale lines up with the pixel grid; others
  // keep their exact points.
  if (std::abs(m[0].x - scale) > kTolerance || std::abs(m[1].y - scale) > kTolerance) return point;
  // Rounds on the screen and converts back. At scale 2 with an offset of 0.5, 3.1 lands on 6.7, is
  // rounded to 7 and comes back as 3.25.
  return (glm::floor(point * scale + Vec2(m[2]) + 0.5f + kTolerance) - Vec2(m[2])) / scale;
}

template <class Make>
Atlas::Cell Painter::CellFor(const std::string& key, Make make) {
  // The key must name everything that changes the picture, or two different ones would share a
  // cell. The cell is returned by value, so it does not hang on the atlas's own storage.
  if (const Atlas::Cell* cell = atlas.Find(key)) return *cell;
  const Coverage coverage = make();
  if (const Atlas::Cell* cell = atlas.Add(key, coverage)) return *cell;
  // Triangles already queued still point at the old cells, so they must be drawn before the atlas
  // is cleared.
  batch.Flush();
  atlas.Clear();
  const Atlas::Cell* cell = atlas.Add(key, coverage);
  return cell ? *cell : *atlas.Add(key, {});
}

void Painter::Fill(const Bounds& area, float radius, const Brush& brush) { Rounded(area, radius, {}, false, brush); }

void Painter::Border(const Bounds& area, float radius, float width, const Brush& brush) {
  const float pixels = std::max(1.f, std::round(width * CanvasScale()));
  Rounded(area, radius, {.ring = pixels}, true, brush);
}

void Painter::Shadow(const Bounds& area, float radius, float blur, bool hollow, const Brush& brush) {
  Rounded(area, radius + blur / 2, {.blur = RoundToInt(blur * CanvasScale())}, hollow, brush);
}

void Painter::Rounded(const Bounds& area, float radius, Corner corner, bool hollow, const Brush& brush) {
  const Bounds box{Snap(area.min), Snap(area.max)};
  if (box.Empty() || brush.color.a <= 0) return;
  const float scale = CanvasScale();
  const float half = HalfOfShorterSide(box) * scale;
  // The radius is capped at half the shorter side, so `kRound` on a box of 40 by 20 pixels gives
  // 10. The small addition keeps a half of 9.999 from being cut down to 9.
  corner.radius = std::min(RoundToInt(radius * scale), static_cast<int>(half + 0.01f));
  const Atlas::Cell cell =
      CellFor(fmt::format("c{} {} {}", corner.radius, corner.ring, corner.blur), [&] { return corner.Rasterise(); });

  // Limited to half the box, so that opposite corners meet in a small shape instead of
  // overlapping.
  const float inside = std::min<float>(corner.Inside(), half);
  const Vec2 outerUv = (cell.corner + cell.origin) / float{Atlas::kSide};
  const Vec2 innerUv = outerUv + (corner.Outside() + inside) / Atlas::kSide;
  const Bounds outer = box.Grown(corner.Outside() / scale), inner = box.Grown(-inside / scale);
  // Both ends of the diagonal use the same texture points, so the one corner is mirrored into all
  // four and the middle stretches a single point.
  NineSlice({{{outer.min, outerUv}, {inner.min, innerUv}, {inner.max, innerUv}, {outer.max, outerUv}}}, hollow,
            atlas.GlHandle(), brush);
}

void Painter::Picture(Texture& texture, const Bounds& whole, const Bounds& window, float radius, const Brush& brush) {
  const Vec2 pixels = glm::round(whole.Size() * CanvasScale());
  const Vec2 origin = Snap(whole.min), size = pixels / CanvasScale();
  const Bounds box = Bounds{Snap(window.min), Snap(window.max)}.Intersection({origin, origin + size});
  if (box.Empty()) return;
  const unsigned handle = texture.GlHandle(pixels);
  const auto textured = [&](Vec2 at, float alpha = 1) {
    const Vec2 fraction = (at - origin) / size;
    // Canvas heights grow upwards while texture rows are counted from the top, hence the flip.
    return Point{at, {fraction.x, 1 - fraction.y}, alpha};
  };
  if (radius <= 0 && brush.slant == 0) return Quad(textured(box.min), textured(box.max), handle, brush);

  // The edge is smoothed by a rim, one pixel wide, that fades out.
  const float rim = 0.5f / CanvasScale();
  // At least the rim's half width, since the inner outline subtracts it and must not get a
  // negative radius. A picture that only leans comes this way too.
  radius = Clamp(radius, rim, HalfOfShorterSide(box));
  Points inner = RoundedOutline(box.Grown(-rim), radius - rim), outer = RoundedOutline(box.Grown(rim), radius + rim);
  for (Point& point : inner) point = textured(point.at);
  for (Point& point : outer) point = textured(point.at, 0);
  Polygon(inner, handle, brush);
  for (size_t i = 0, last = inner.size() - 1; i < inner.size(); last = i++)
    Polygon(std::array{inner[last], outer[last], outer[i], inner[i]}, handle, brush);
}

void Painter::SlicedPicture(Texture& texture, const Bounds& area, float border, const Brush& brush) {
  const Vec2 edge = border / Vec2(texture.Size());
  // In a small area the edges shrink to half the shorter side while their share of the texture
  // stays, so they are squeezed and not cropped.
  const Bounds inner = area.Grown(-std::min(border, HalfOfShorterSide(area)));
  NineSlice(
      {{{area.min, {0, 1}}, {inner.min, {edge.x, 1 - edge.y}}, {inner.max, {1 - edge.x, edge.y}}, {area.max, {1, 0}}}},
      false, texture.GlHandle(), brush);
}

void Painter::Word(const TextLayout::Piece& piece, Vec2 pen, float outline, const Brush& brush) {
  const float scale = CanvasScale();
  const float pixelSize = piece.size * scale;
  const int stroke = outline > 0 ? std::max(1, RoundToInt(outline * scale)) : 0;
  const Atlas::Cell cell = CellFor(fmt::format("w{} {} {} {}", ToInt(piece.face), pixelSize, stroke, piece.text),
                                   [&] { return fonts::Rasterise(piece.face, piece.text, pixelSize, stroke); });
  // The origin is counted from the top of the cell. With a height of 20 and an origin at 15, the
  // quad starts 5 pixels below the baseline.
  const Vec2 low = Snap(pen) + Vec2(-cell.origin.x, cell.origin.y - cell.size.y) / scale;
  const Bounds uv{cell.corner / float{Atlas::kSide}, (cell.corner + cell.size) / float{Atlas::kSide}};
  Quad({low, uv.At({0, 1})}, {low + cell.size / scale, uv.At({1, 0})}, atlas.GlHandle(), brush);
}

void Painter::NineSlice(const std::array<Point, 4>& diagonal, bool hollow, unsigned texture, const Brush& brush) {
  const auto knot = [&](int x, int y) {
    return Point{{diagonal[x].at.x, diagonal[y].at.y}, {diagonal[x].uv.x, diagonal[y].uv.y}};
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (!hollow || x != 1 || y != 1) Quad(knot(x, y), knot(x + 1, y + 1), texture, brush);
}

void Painter::Quad(Point low, Point high, unsigned texture, const Brush& brush) {
  // Strips with no width or height are dropped, such as the middle of a pill.
  if (high.at.x <= low.at.x || high.at.y <= low.at.y) return;
  const Point lowRight{{high.at.x, low.at.y}, {high.uv.x, low.uv.y}};
  const Point highLeft{{low.at.x, high.at.y}, {low.uv.x, high.uv.y}};
  Polygon(std::array{low, lowRight, high, highLeft}, texture, brush);
}

void Painter::Polygon(std::span<const Point> points, unsigned texture, const Brush& brush) {
  if (brush.fillAmount >= 1) return Emit(points, texture, brush);
  for (const Points& part : FilledParts(points, brush)) Emit(part, texture, brush);
}

void Painter::Emit(std::span<const Point> points, unsigned texture, const Brush& brush) {
  const Bounds& area = brush.area;
  scratch.clear();
  for (const auto& [at, uv, alpha] : points) {
    const float along = brush.gradient.horizontal ? InverseLerp(area.min.x, area.max.x, at.x)
                                                  : InverseLerp(area.max.y, area.min.y, at.y);
    const Color color = Lerp(brush.gradient.from, brush.gradient.to, along) * brush.color * placement.tint;
    // Points shift by their height above the centre: a slant of 0.2 on a height of 100 moves the
    // top 10 to the right and the bottom 10 to the left.
    const Vec3 leant{at.x + brush.slant * (at.y - area.Centre().y), at.y, 1};
    scratch.push_back({placement.toScreen * leant, uv, Premultiplied(color.WithAlpha(color.a * alpha))});
  }
  batch.Add(scratch, texture, placement.clip);
}

}  // namespace taviq::ui

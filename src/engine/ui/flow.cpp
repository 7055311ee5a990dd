/*
 * Measures what a layout's children need and works out where they go, without moving them.
 * Measuring and placing both build their lines with `LinesOf`, so both break items into lines in
 * the same way. Natural sizes recurse through nested layouts, and nothing is cached, so each call
 * measures the content below it again. Within a line, widths are settled before heights are asked
 * for.
 */
#include "engine/ui/flow.h"

#include <numeric>

#include "engine/ui/text.h"

namespace taviq::ui {
namespace {

using Lengths = std::vector<float>;

/// Children that stand side by side: all those of a row, one of a column, some of a grid.
struct Line {
  // Runs parallel to `widths`: an item and its width have the same index.
  std::vector<Rect*> items;
  Lengths widths;
  float height = 0;
  float weight = 0;  ///< Its claim on spare height.
};

float Span(const Lengths& lengths, float gap) {
  // The empty case is also kept apart because `size() - 1` would wrap around. Three lengths of 10
  // with a gap of 5 span 40.
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

float SidePadding(const Layout& layout) { return layout.padding.left + layout.padding.right; }

std::vector<Rect*> ItemsOf(const Layout& layout) {
  std::vector<Rect*> items;
  for (const SceneObject* child : layout.Object().Children()) {
    Rect* rect = child->ActiveSelf() && !child->IsBeingDestroyed() ? child->Get<Rect>() : nullptr;
    if (rect && !rect->ignoresLayout) items.push_back(rect);
  }
  return items;
}

/// Takes `excess` from the items that hug, the widest first, so that short labels keep their size.
void Squeeze(Line& line, float excess) {
  std::vector<float*> soft;
  // Becomes the total width left for the items that hug. It stays negative if the excess is larger
  // than all of them, and they then shrink to 0.
  float room = -excess;
  for (size_t i = 0; i < line.items.size(); ++i) {
    if (line.items[i]->widthRule != Sizing::Hug) continue;
    soft.push_back(&line.widths[i]);
    room += line.widths[i];
  }
  std::ranges::sort(soft, [](const float* a, const float* b) { return *a < *b; });
  // Each takes at most an even share of what is left, and a short one passes its remainder on.
  // Widths 40, 100 and 160 with an excess of 100 leave room for 200, and become 40, 80 and 80.
  for (size_t i = 0; i < soft.size(); ++i) {
    *soft[i] = Clamp(room / (soft.size() - i), 0, *soft[i]);
    room -= *soft[i];
  }
}

void ShareWidth(Line& line, float width, float gap) {
  float weights = 0;
  for (const Rect* item : line.items) {
    const bool fills = item->widthRule == Sizing::Fill;
    // Items that fill count as 0 here, so that `spare` is all theirs. They stay at 0 when the
    // others leave nothing.
    line.widths.push_back(fills ? 0 : NaturalWidth(*item));
    if (fills) weights += item->weight;
  }
  const float spare = width - Span(line.widths, gap);
  if (spare < 0) return Squeeze(line, -spare);
  // With width 300, gap 10, one fixed item of 100 and two that fill with weights 1 and 3, the
  // spare 180 is split into 45 and 135.
  for (size_t i = 0; i < line.items.size(); ++i)
    if (line.items[i]->widthRule == Sizing::Fill) line.widths[i] = spare * line.items[i]->weight / weights;
}

float WidthInCell(const Rect& item, float cell) {
  if (item.widthRule == Sizing::Fill) return cell;
  return item.widthRule == Sizing::Hug ? std::min(NaturalWidth(item), cell) : item.SizeDelta().x;
}

int ColumnsOf(const Layout& layout) { return layout.flow == Layout::Flow::Grid ? std::max(1, layout.columns) : 1; }

float CellWidth(const Layout& layout, float innerWidth) {
  // The added gap makes up for the one that the last column does not have: 320 in three columns
  // with a gap of 10 gives 330 / 3 - 10 = 100.
  return (innerWidth + layout.gap) / ColumnsOf(layout) - layout.gap;
}

std::vector<Line> LinesOf(const Layout& layout, float innerWidth) {
  std::vector<Line> lines;
  if (layout.flow == Layout::Flow::Row) {
    // A row yields one line even without items; `FlowSlots` relies on that when it takes the front
    // line.
    ShareWidth(lines.emplace_back(Line{ItemsOf(layout)}), innerWidth, layout.gap);
  } else {
    for (Rect* item : ItemsOf(layout)) {
      if (lines.empty() || std::ssize(lines.back().items) == ColumnsOf(layout)) lines.emplace_back();
      lines.back().items.push_back(item);
      lines.back().widths.push_back(WidthInCell(*item, CellWidth(layout, innerWidth)));
    }
  }
  return lines;
}

float TallestOf(const Line& line) {
  float tallest = 0;
  for (size_t i = 0; i < line.items.size(); ++i)
    tallest = std::max(tallest, NaturalHeight(*line.items[i], line.widths[i]));
  return tallest;
}

/// Gives each line its height, and returns what is left over.
float ShareHeight(std::vector<Line>& lines, float height, float gap) {
  // One gap extra, because the loop takes off a gap for each line, one more than lie between them.
  // Lines of 50 and 30 in 200 with a gap of 10 leave 110.
  float spare = height + gap;
  float weights = 0;
  for (Line& line : lines) {
    for (const Rect* item : line.items)
      if (item->heightRule == Sizing::Fill) line.weight = std::max(line.weight, item->weight);
    // One item that fills makes the whole line stretch from 0, whatever its other items need.
    line.height = line.weight > 0 ? 0 : TallestOf(line);
    spare -= line.height + gap;
    weights += line.weight;
  }
  if (weights == 0) return spare;
  for (Line& line : lines) line.height += std::max(0.f, spare) * line.weight / weights;
  return 0;
}

float ContentWidth(const Layout& layout) {
  Lengths widths;
  float weights = 0, widthPerWeight = 0;
  for (const Rect* item : ItemsOf(layout)) {
    widths.push_back(NaturalWidth(*item));
    // Widths 100 at weight 1 and 120 at weight 2 ask for 100 and 60 a share. The larger serves
    // both, so together they claim 300.
    if (layout.flow != Layout::Flow::Row || item->widthRule != Sizing::Fill) continue;
    // Items that fill will share by weight, so the neediest of them sets the size of a share.
    widthPerWeight = std::max(widthPerWeight, std::exchange(widths.back(), 0) / item->weight);
    weights += item->weight;
  }
  // Columns are equally wide and count even when empty: one item of 80 in a grid of three with a
  // gap of 10 asks for 260.
  if (layout.flow != Layout::Flow::Row && !widths.empty()) widths.assign(ColumnsOf(layout), std::ranges::max(widths));
  return Span(widths, layout.gap) + widthPerWeight * weights + SidePadding(layout);
}

float ContentHeight(const Layout& layout, float width) {
  Lengths heights;
  // Lines that fill count with their natural height here, unlike in `ShareHeight`, where they
  // start from 0.
  for (const Line& line : LinesOf(layout, width - SidePadding(layout))) heights.push_back(TallestOf(line));
  return Span(heights, layout.gap) + layout.padding.top + layout.padding.bottom;
}

void PlaceLine(const Layout& layout, const Line& line, const Bounds& band, std::vector<Slot>& slots) {
  const bool isRow = layout.flow == Layout::Flow::Row;
  // A row is aligned as a whole, by its leftover width. In a column or grid each item is aligned
  // within its cell instead.
  float x = band.min.x + (isRow ? (band.Size().x - Span(line.widths, layout.gap)) * layout.align.x : 0);
  for (size_t i = 0; i < line.items.size(); ++i) {
    Rect& item = *line.items[i];
    Vec2 size{line.widths[i], line.height};
    if (item.heightRule != Sizing::Fill) size.y = NaturalHeight(item, size.x);
    const Vec2 cell{isRow ? size.x : CellWidth(layout, band.Size().x), line.height};
    // In a row the cell is as wide as the item, so only the vertical part has an effect. y grows
    // upwards: 0 sits at the bottom, 1 at the top.
    const Vec2 corner = Vec2(x, band.min.y) + (cell - size) * layout.align;
    slots.push_back({&item, {corner, corner + size}});
    x += cell.x + layout.gap;
  }
}

}  // namespace

float NaturalWidth(const Rect& rect) {
  // For rules other than Fixed, the set size is a minimum that content can only raise.
  const float least = rect.SizeDelta().x;
  if (rect.widthRule == Sizing::Fixed) return least;
  if (const auto* layout = rect.Object().Get<Layout>()) return std::max(least, ContentWidth(*layout));
  if (const auto* text = rect.Object().Get<Text>()) return std::max(least, std::ceil(text->NaturalSize().x));
  return least;
}

float NaturalHeight(const Rect& rect, float width) {
  const float least = rect.SizeDelta().y;
  if (rect.heightRule == Sizing::Fixed) return least;
  if (const auto* layout = rect.Object().Get<Layout>()) return std::max(least, ContentHeight(*layout, width));
  if (const auto* text = rect.Object().Get<Text>()) return std::max(least, std::ceil(text->NaturalSize(width).y));
  return least;
}

std::vector<Slot> FlowSlots(const Layout& layout, const Bounds& area) {
  const Insets& padding = layout.padding;
  const Bounds inner{area.min + Vec2(padding.left, padding.bottom), area.max - Vec2(padding.right, padding.top)};
  std::vector<Line> lines = LinesOf(layout, inner.Size().x);
  float top = inner.max.y;
  if (layout.flow == Layout::Flow::Row) {
    lines.front().height = inner.Size().y;
  } else {
    // Lines go from the top down, so leftover height pushes them lower: 40 left with an alignment
    // of 0.5 moves them down by 20, and 1 keeps them at the top.
    top -= ShareHeight(lines, inner.Size().y, layout.gap) * (1 - layout.align.y);
  }
  std::vector<Slot> slots;
  for (const Line& line : lines) {
    PlaceLine(layout, line, {{inner.min.x, top - line.height}, {inner.max.x, top}}, slots);
    top -= line.height + layout.gap;
  }
  return slots;
}

}  // namespace taviq::ui

/*
 * Reads the description of a drag strip from JSON and accepts it whole or not at all. `Of` fetches
 * the text from a bundle and passes it to `Read`, which tests each member in turn; the first one
 * that fails is logged and ends the reading. Values beyond the limits are refused, not clamped.
 */
#include "minigames/drag_race_strip.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/bundle.h"

namespace taviq {
namespace {

constexpr float kShortest = 100, kLongest = 1000;
constexpr float kNarrowest = 8, kWidest = 40;
constexpr int kMostLanes = 4;
constexpr size_t kLongestText = 40;

// Takes exactly '#' and six hex digits, such as "#3d2a0c". Since the digits are checked first,
// `stoul` has no bad text to throw on.
std::optional<Color> ReadColor(const Json& value) {
  const std::string text = value.String();
  const bool isHex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
  if (!isHex) return std::nullopt;
  return Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Lower-case letters, digits and '_' only, which leaves no room for dots, slashes or spaces.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestText &&
         std::ranges::all_of(name, [](char c) { return std::islower(c) || std::isdigit(c) || c == '_'; });
}

}  // namespace

std::optional<DragStrip> DragStrip::Read(std::string_view document, const Bundle* bundle) {
  const Json strip = Json::Parse(document);
  const auto refuse = [](std::string_view why) {
    log::Warn("The drag strip is refused: {}", why);
    return std::nullopt;
  };
  if (!strip.IsObject() || strip["kind"].String() != kEntry) return refuse("it is no drag strip");
  DragStrip read;
  read.title = strip["title"].String();
  if (read.title.empty() || read.title.size() > kLongestText) return refuse("its title");
  const Json length = strip["length"], width = strip["width"], lanes = strip["lanes"];
  if (!length.IsNumber() || !width.IsNumber() || !lanes.IsNumber()) return refuse("its size");
  read.length = length.Float();
  read.width = width.Float();
  read.lanes = lanes.Int();
  // The limits themselves are allowed: a length of 100 or 1000 passes.
  if (read.length < kShortest || read.length > kLongest || read.width < kNarrowest || read.width > kWidest ||
      read.lanes < 1 || read.lanes > kMostLanes)
    return refuse("its size is beyond the limits");
  for (auto [member, color] : {std::pair{"sky", &read.sky},
                               {"ground", &read.ground},
                               {"tarmac", &read.tarmac},
                               {"lines", &read.lines},
                               {"barrier", &read.barrier}}) {
    // All five colours are required; the name of the first bad one becomes the reason in the log.
    const std::optional<Color> value = ReadColor(strip[member]);
    if (!value) return refuse(member);
    *color = *value;
  }
  read.banner = strip["banner"].String();
  // The banner may be empty. A named one must also be in the bundle, but without a bundle only the
  // form of its name is checked.
  if (!read.banner.empty() && (!IsPlainName(read.banner) || (bundle && !bundle->Has(read.banner))))
    return refuse("its banner");
  return read;
}

std::optional<DragStrip> DragStrip::Of(const Bundle& bundle) {
  const std::optional<std::string> document = bundle.Text(kEntry);
  if (!document) {
    log::Warn("The drag strip is refused: the bundle has no \"{}\"", kEntry);
    return std::nullopt;
  }
  return Read(*document, &bundle);
}

}  // namespace taviq

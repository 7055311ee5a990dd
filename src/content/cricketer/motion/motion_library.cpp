/*
 * Reads the pose files into one script on first use and hands out motions and clips by name.
 * Motions are copies that a caller may alter, while a clip is built once for each name and then
 * shared.
 */
#include "content/cricketer/motion/motion_library.h"

#include <unordered_map>

#include "content/cricketer/motion/motion_script.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace taviq::content {
namespace {

const MotionScript& Script() {
  static const MotionScript kScript = [] {
    MotionScript script;
    // The order matters: a pose must have been read before a later file can use it.
    for (const std::string file : {"common", "batting", "bowling", "fielding", "celebrating", "umpiring"}) {
      const auto text = files::ReadAbsolute(resources::Locate("animations/" + file, {".poses"}));
      const std::string fault = text ? script.Read(*text) : "cannot be read";
      // A fault ends the reading of that file alone; what it defined before the fault stays.
      if (!fault.empty()) log::Error("animations/{}.poses: {}", file, fault);
    }
    return script;
  }();
  return kScript;
}

}  // namespace

std::vector<std::string> MotionNames() {
  std::vector<std::string> names;
  for (const auto& [name, motion] : Script().motions) names.push_back(name);
  return names;
}

Motion FindMotion(std::string_view name) {
  const auto found = Script().motions.find(name);
  if (found != Script().motions.end() && !found->second.keys.empty()) return found->second;
  log::Error("There is no motion \"{}\"", name);
  Motion still;
  still.keys = {{0, {}}, {1, {}}};
  return still;
}

ClipPtr FindClip(std::string_view name) {
  // Asked for by every cricketer's animator in every frame: a hash finds a clip with one comparison of names.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  static std::unordered_map<std::string, ClipPtr, Hash, std::equal_to<>> clips;
  const auto found = clips.find(name);
  // The still figure for an unknown name is kept as well, so the error is not logged again in
  // every frame.
  return found != clips.end() ? found->second : clips.emplace(name, ToClip(FindMotion(name))).first->second;
}

}  // namespace taviq::content

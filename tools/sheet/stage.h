#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "sheet/cast.h"

namespace taviq {
class Camera;
}

namespace taviq::sheet {

/// Who plays the parts of a set-up, and where.
struct Casting {
  std::string venue;  ///< a stadium scene
  Actor hero{.face = Actor::kStar};
  Nation rivals = Nation::None;
};

struct Still {
  Bitmap picture;
  Vec2 speaker;  ///< the head of the first in the cast, in pixels from the top left
};

/// Photographs the set-ups of assets/pictures/setups.json in the game's stadiums.
class Stage {
 public:
  explicit Stage(Engine& engine);

  /// An unknown set-up or clip is logged as an error.
  Still Shoot(const std::string& setup, const Casting& casting, IVec2 size);

 private:
  void GoTo(const std::string& venue);
  void Place(SceneObject& set, const Json& part, const Casting& casting);

  Engine& engine;
  Json setups;
  Camera& camera;
  std::map<std::string, SceneObject*> stadiums;
};

/// A JSON file of the assets folder; logs an error when there is none.
Json ReadDocument(std::string_view path);
/// The side of that name; whites when there is none.
Nation SideNamed(const Json& name);

}  // namespace taviq::sheet

#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/cricketer/face_textures.h"
#include "content/cricketer/skeleton.h"
#include "engine/anim/clip.h"
#include "engine/scene/scene_object.h"
#include "framework/enums.h"

/// People who hold a pose for a picture.
namespace taviq::sheet {

enum class Dress { Batsman, Bowler, Fielder, Keeper, Umpire, Dancer };

struct Actor {
  /// The face of the featured star.
  static constexpr int kStar = content::kFaceCount;

  Dress dress = Dress::Fielder;
  Nation side = Nation::None;  ///< whose kit; `None` is whites
  int face = 0;
  int bat = 0;
  bool isBareheaded = false;
  bool holdsBall = true;  ///< if he is a bowler
};

SceneObject& AddActor(SceneObject* parent, const Actor& actor);
/// Holds that moment of the clip, on the spot.
void Strike(SceneObject& actor, const ClipPtr& clip, float seconds);
Vec3 BonePosition(const SceneObject& actor, content::Bone bone);

/// By name: every written clip, and every fitted shot, delivery and keeper's take. A fitted shot is named
/// "shot/DIRECTION/HEIGHT/LINE/VARIANT", then "/loft" for a lofted shot, with "/star" after it where the star plays a
/// stroke of his own.
const std::map<std::string, ClipPtr>& AllClips();
/// The fitted shots of `AllClips`, by direction, then height, then line, then variant.
const std::vector<std::string>& ShotNames();
/// Where each fitted shot of `AllClips` meets the ball, in the striker's space.
const std::map<std::string, Vec3>& ShotContacts();

}  // namespace taviq::sheet

/*
 * Builds players, umpires and dancers out of meshes made in code. A `Figure` comes first: it turns
 * the skeleton's table into scene objects with a skin and an animator, and the parts hung on it
 * afterwards look up that skin. A player gets more parts than he shows, and the `Outfit` handed
 * back holds the handles for switching them. Umpires and dancers have a fixed set of parts and
 * return just the animator. Meshes are cached by the function that shapes them, so another figure
 * of the same kind adds objects but no new geometry.
 */
#include "content/cricketer/cricketer.h"

#include <fmt/format.h>

#include <map>

#include "content/cricketer/animator_graphs.h"
#include "content/cricketer/face_textures.h"
#include "content/cricketer/kit_textures.h"
#include "content/cricketer/model/body_meshes.h"
#include "content/cricketer/model/gear_meshes.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"

namespace taviq::content {
namespace {

using Shape = void (*)(Geometry&, Detail);
using Levels = std::vector<MeshRenderer::Level>;

/// Metres round the pelvis that hold the figure with a bat at arm's length.
constexpr float kBoundingRadius = 1.6f;
/// The parts of the view's height that this sphere must fill for the near and the middle level of detail.
constexpr float kNearFraction = 0.5f;
constexpr float kMidFraction = 0.16f;
constexpr float kHeldBallRadius = 0.042f;
/// A walk-on that is steered by this bone heads for the middle from the +x side of the ground.
constexpr float kWalkOnYaw = 90;

/// Every figure shares the meshes of a shape.
const Levels& LevelsOf(Shape shape) {
  // The key is the function's address, so only a shape with a function of its own gets its own
  // meshes. An empty entry means a first request.
  static std::map<Shape, Levels> made;
  const auto mesh = [shape](Detail detail) { return Mesh::Make([=](Geometry& geometry) { shape(geometry, detail); }); };
  Levels& levels = made[shape];
  if (levels.empty()) {
    // In descending order, with 0 last to catch the rest: a sphere that fills 0.3 of the view
    // misses 0.5 but passes 0.16, and gets the middle mesh.
    levels = {{mesh(Detail::Near), kNearFraction}, {mesh(Detail::Mid), kMidFraction}, {mesh(Detail::Far), 0}};
  }
  return levels;
}

// Makes one shape of several, run in the order given. They become a single mesh under one
// renderer, so they must be able to share a material.
template <Shape... Shapes>
void Joined(Geometry& geometry, Detail detail) {
  (Shapes(geometry, detail), ...);
}

/// A skeleton with its animator, to hang parts on.
class Figure {
 public:
  Figure(SceneObject& object, AnimatorGraph graph) : animator(object.Add<Animator>()), object(object) {
    for (int bone = 0; bone < kBoneCount; ++bone) {
      const BoneInfo& info = Skeleton()[bone];
      // The skeleton must list a parent before its children, as `bones` holds only those made so
      // far. A negative parent stands for the figure's object. Indices match the skeleton's, which
      // lookups such as `bones[kPelvis]` rely on.
      SceneObject& parent = info.parent < 0 ? object : *bones[info.parent];
      bones.push_back(&parent.AddChild(std::string(info.name), BindPose()[bone].position));
      bones.back()->SetLocalRotation(BindPose()[bone].rotation);
    }
    Skin& skin = object.Add<Skin>();
    skin.radius = kBoundingRadius;
    skin.Bind(bones);
    animator.SetGraph(std::move(graph));
    animator.SetBones({bones.begin(), bones.end()});

    BlobShadow& shadow = bones[kPelvis]->AddChild("HardShadowProjector").Add<BlobShadow>();
    shadow.radius = 0.48f;
    shadow.opacity = 0.24f;
  }

  SceneObject& Part(std::string name, Shape shape, Material look = {}, SceneObject* parent = nullptr) {
    SceneObject& part = (parent ? *parent : object).AddChild(std::move(name));
    MeshRenderer& renderer = part.Add<MeshRenderer>();
    renderer.levels = LevelsOf(shape);
    renderer.material = std::move(look);
    renderer.skin = object.Get<Skin>();
    renderer.castsShadow = true;
    return part;
  }

  SceneObject& HiddenPart(std::string name, Shape shape, Material look = {}) {
    SceneObject& part = Part(std::move(name), shape, std::move(look));
    part.SetActive(false);
    return part;
  }

  /// Lettering or a badge on the shirt, too small to draw from afar.
  SceneObject& Print(std::string name, Shape shape, TexturePtr texture) {
    SceneObject& part = HiddenPart(std::move(name), shape, {.texture = std::move(texture), .blend = Blend::Cutout});
    MeshRenderer& renderer = *part.Get<MeshRenderer>();
    // `levels` is this renderer's own copy, so dropping its last mesh leaves the cached list whole
    // for the other parts.
    renderer.levels.back().mesh = nullptr;
    renderer.castsShadow = false;
    return part;
  }

  Animator& animator;
  std::vector<SceneObject*> bones;

 private:
  SceneObject& object;
};

void AddClothes(Figure& figure, Outfit& outfit) {
  const Material cloth{.texture = BaseKitTexture()};
  const Material skin{.texture = FaceTexture(0), .gloss = 0.08f};
  // Both heads have the same mesh in different paint and lie in the same place, so one of them
  // starts hidden.
  outfit.faces[static_cast<int>(FaceType::SpecificPlayer)] =
      figure.HiddenPart("StarFace", meshes::Head, {.texture = StarFaceTexture(), .gloss = skin.gloss});
  outfit.faces[static_cast<int>(FaceType::Other)] = figure.Part("Face", meshes::Head, skin);
  outfit.pam = figure.Part("Hands", meshes::Hands, skin);
  outfit.hand = figure.HiddenPart("BareArms", meshes::BareArms, skin);
  outfit.body = figure.Part("Shirt", meshes::Shirt, cloth);
  outfit.sleeves = figure.Part("Sleeves", meshes::LongSleeves, cloth);
  outfit.pant = figure.Part("Trousers", meshes::Trousers, cloth);
  outfit.jacket = figure.HiddenPart("Jacket", meshes::Jacket, {.texture = JacketTexture(0)});
  outfit.cap = figure.HiddenPart("Cap", meshes::Cap, cloth);
  outfit.shoes = figure.Part("Shoes", meshes::Shoes);
}

void AddPrints(Figure& figure, Outfit& outfit) {
  // Static, so that the lambdas below can use them without a capture; with one they would not
  // convert to the function pointer `Shape`. The plates sit at x = -0.0525 and 0.0525, one digit's
  // width apart, so the digits adjoin without overlap.
  static constexpr Vec2 kDigit{0.105f, 0.21f};
  static constexpr float kNumberY = 1.27f;
  outfit.numPlate1 = figure.Print(
      "Number_01",
      [](Geometry& g, Detail) {
        meshes::ShirtPrint(g, true, {-kDigit.x / 2, kNumberY}, kDigit);
      },
      DigitTexture(0));
  outfit.numPlate2 = figure.Print(
      "Number_02",
      [](Geometry& g, Detail) {
        meshes::ShirtPrint(g, true, {kDigit.x / 2, kNumberY}, kDigit);
      },
      DigitTexture(0));
  outfit.taviqPlate = figure.Print(
      "StarName",
      [](Geometry& g, Detail) {
        meshes::ShirtPrint(g, true, {0, 1.41f}, {0.21f, 0.055f});
      },
      StarNameTexture());
  outfit.nationPlate = figure.Print(
      "Badge",
      [](Geometry& g, Detail) {
        meshes::ShirtPrint(g, false, {0.085f, 1.375f}, {0.06f, 0.06f});
      },
      nullptr);
}

// A `Shape` has no argument for the form, so the form is fixed in the function itself. That also
// gives each form its own entry in the mesh cache.
template <BatForm Form>
void BatOfForm(Geometry& geometry, Detail detail) {
  meshes::Bat(geometry, detail, Form);
}

Shape ShapeOfBat(int batId) {
  using enum BatForm;
  // In the order of `BatForm`, whose value is the index: bat 4 is a `Hook`, value 5, and gets the
  // sixth entry. A new form needs its entry at the matching place.
  constexpr Shape kByForm[] = {BatOfForm<Blade>, BatOfForm<Belly>, BatOfForm<Plank>, BatOfForm<Barrel>,
                               BatOfForm<Club>,  BatOfForm<Hook>,  BatOfForm<Golf>};
  return kByForm[static_cast<int>(LookOfBat(batId).form)];
}

void AddEquipment(Figure& figure, Outfit& outfit) {
  outfit.batsmanPads = figure.HiddenPart("LegGuards", meshes::Pads, {.doubleSided = true});
  outfit.gloves = figure.HiddenPart("Gloves", meshes::BattingGloves);
  outfit.keeperGloves = figure.HiddenPart("KeeperGloves", meshes::KeeperGloves);
  outfit.helmet = figure.HiddenPart("Helmet", meshes::HelmetShell, {.doubleSided = true, .gloss = 0.45f});
  figure.Part("Grille", meshes::HelmetGrille, {.gloss = 0.6f}, outfit.helmet).Get<MeshRenderer>()->castsShadow = false;
  for (int id = 0; id < kBatCount; ++id) {
    // Added in the order of the ids, so `bats[id]` is the bat with that store id. Bats of one form
    // share their meshes and differ in texture.
    outfit.bats.push_back(
        figure.HiddenPart(fmt::format("Bat_{:02}", id), ShapeOfBat(id), {.texture = BatTexture(id), .gloss = 0.15f}));
  }
}

void AddHeldBall(SceneObject& wrist) {
  static const MeshPtr kBall = Mesh::Make([](Geometry& g) { g.Ellipsoid({}, Vec3(kHeldBallRadius), 8, 6); });
  SceneObject& ball = wrist.AddChild("Ball");
  ball.Add<MeshRenderer>(kBall, Material{.tint = Color::Hex(0xc0282d), .gloss = 0.5f});
  ball.SetActive(false);
}

void AddTaggedBox(SceneObject& object, const char* tag, Vec3 size, Vec3 centre) {
  SceneObject& box = object.AddChild(tag);
  box.tag = tag;
  box.Add<Collider>().Box(size, centre);
}

}  // namespace

Cricketer BuildCricketer(SceneObject& object) {
  Figure figure(object, CricketerGraph());
  Outfit outfit;
  AddClothes(figure, outfit);
  AddPrints(figure, outfit);
  AddEquipment(figure, outfit);
  AddHeldBall(*figure.bones[kBallHold]);
  object.AddChild("Transform_J").SetLocalEuler({0, kWalkOnYaw, 0});
  // `figure` ends here, but the references lead to the animator and the bones, which belong to the
  // scene object and live on with it.
  return {outfit, figure.animator, *figure.bones[kBallHold], *figure.bones[kHand + kLeftSide], *figure.bones[kPelvis]};
}

void AddBatsmanColliders(SceneObject& object) {
  // The front leg reaches across to the off side, and covers the leg stump of a ball that he takes guard for.
  AddTaggedBox(object, "Pads", {0.33f, 0.6f, 0.4f}, {0.04f, 0.3f, -0.4f});
  // Stands on the pads without a gap: they reach from 0 to 0.6, and this box, 1.1 high about 1.15,
  // from 0.6 to 1.7.
  AddTaggedBox(object, "Body", {0.28f, 1.1f, 0.4f}, {0, 1.15f, -0.4f});
}

Animator& BuildUmpire(SceneObject& object) {
  using namespace meshes;
  Figure figure(object, UmpireGraph());
  figure.Part("Body_geo", Joined<Shirt, LongSleeves, Trousers>, {.texture = UmpireCostumeTexture(0)});
  figure.Part("Face_geo", Joined<Head, Hands>, {.texture = UmpireFaceTexture(0)});
  figure.Part("Hat_geo", SunHat, {.texture = UmpireCostumeTexture(0)});
  figure.Part("SunGlass_geo", Sunglasses, {.gloss = 0.8f});
  figure.Part("Shoes", Shoes);
  return figure.animator;
}

Animator& BuildDancer(SceneObject& object, int look) {
  using namespace meshes;
  constexpr Vec3 kSlighterBuild{0.88f, 0.94f, 0.9f};
  Figure figure(object, DancerGraph());
  figure.Part("cheerleaders_geo", DanceCostume, {.texture = DancerCostumeTexture(0), .doubleSided = true});
  figure.Part("Face_geo", Joined<Head, Ponytail, DancerArms>, {.texture = DancerFaceTexture(look)});
  figure.Part("Shoes", Shoes);
  // Scales the whole object, so anything hung on it later shrinks too, and a caller that sets the
  // scale anew undoes the slighter build.
  object.SetLocalScale(kSlighterBuild);
  return figure.animator;
}

}  // namespace taviq::content

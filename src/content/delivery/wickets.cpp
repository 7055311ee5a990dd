/*
 * Builds a wicket as one object with five child meshes, and an animator whose clips are worked out
 * from a table of throws and leans. The animator follows the integer "BowledType", whose values
 * `Stumps` defines. Every clip poses the children by index, so they have to be added in the
 * table's order and stay in it.
 */
#include "content/delivery/wickets.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "content/stadium/ground_plan.h"
#include "content/stadium/props.h"
#include "delivery/rules/flight.h"
#include "delivery/stumps.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"

namespace taviq::content {
namespace {

constexpr Vec3 kHitZone{0.28f, 0.74f, 0.06f};
constexpr float kBreakSeconds = 1.4f;
constexpr float kLyingHeight = 0.025f;
constexpr float kLeanSeconds = 0.12f;

/// How one piece moves: thrown at `velocity` (m/s), or only knocked askew, until it has turned by `turn` (degrees).
struct Tumble {
  Vec3 velocity{};
  Vec3 turn{};
};

struct Piece {
  const char* name;
  Vec3 rest;
  Tumble hitByBall;
  Tumble takenByHand;
};

constexpr float kGap = ground::kStumpSpacing;
constexpr float kBailHeight = ground::kStumpHeight + 0.008f;
// An empty tumble leaves a piece at rest, as for the leg stump when the bails are taken by hand.
constexpr std::array<Piece, 5> kPieces = {{
    {"Wicket_off", {-kGap, 0, 0}, {{}, {16, 0, 21}}, {{}, {-5, 0, 7}}},
    {"Wicket_mid", {0, 0, 0}, {{0.7f, 3.9f, 3.1f}, {450, 25, 0}}, {{}, {-9, 0, 0}}},
    {"Wicket_leg", {kGap, 0, 0}, {{}, {7, 0, -9}}, {}},
    {"Bail_off", {-kGap / 2, kBailHeight, 0}, {{-1.3f, 4.2f, 2.6f}, {0, 320, 900}}, {{-0.7f, 2, -0.9f}, {0, 130, 360}}},
    {"Bail_leg",
     {kGap / 2, kBailHeight, 0},
     {{1.6f, 3.4f, 3.8f}, {0, 500, -720}},
     {{0.5f, 1.6f, -1.2f}, {0, 70, -360}}},
}};

/// Where a piece was last put by its tumble, so that a piece at rest is not put there again in every frame.
struct Posed {
  bool isPosed = false;
  Tumble Piece::*tumble = nullptr;
  float elapsed = 0;
  unsigned changes = 0;  ///< The piece's count of changes just after, which anything else that moves it raises.
};

// Slot and generation together make the key, and a first lookup yields a record with `isPosed`
// false, which forces a pose.
Posed& PosedOf(const SceneObject& object) {
  static std::unordered_map<uint64_t, Posed> posed;
  const RefId id = object.Id();
  return posed[uint64_t{id.slot} << 32 | id.generation];
}

// A tumble without velocity leans in place: halfway through the 0.12 s the off stump's 16 degrees
// are 8. With velocity the piece flies until it has fallen to `kLyingHeight`. Either way the time
// is capped, so the last pose holds.
void Pose(SceneObject& object, const Piece& piece, Tumble Piece::*tumble, float seconds) {
  static constexpr Tumble kStill;
  const Tumble& how = tumble ? piece.*tumble : kStill;
  const bool flies = how.velocity != Vec3(0);
  const float duration = flies ? flight::FallTime(piece.rest.y - kLyingHeight, how.velocity.y) : kLeanSeconds;
  const float elapsed = std::min(seconds, duration);
  Posed& last = PosedOf(object);
  if (last.isPosed && last.changes == object.Changes() && last.tumble == tumble && last.elapsed == elapsed) return;
  object.SetLocalPosition(flies ? flight::PositionAt(elapsed, piece.rest, how.velocity) : piece.rest);
  object.SetLocalEuler(how.turn * (elapsed / duration));
  // The count is read after both setters, or the piece's own move would look like somebody else's
  // and defeat the early return.
  last = {true, tumble, elapsed, object.Changes()};
}

/// Without a `tumble` the wicket stands.
ClipPtr WicketClip(Tumble Piece::*tumble) {
  return MakeClip(kBreakSeconds, [tumble](SceneObject& wicket, float t) {
    for (size_t i = 0; i < kPieces.size(); ++i) Pose(*wicket.Children()[i], kPieces[i], tumble, t * kBreakSeconds);
  });
}

AnimatorGraph WicketGraph() {
  AnimatorGraph graph;
  graph.Int("BowledType");
  graph.State("Standing").Plays(WicketClip(nullptr));
  graph.State("Broken").Plays(WicketClip(&Piece::hitByBall));
  graph.State("BailsOff").Plays(WicketClip(&Piece::takenByHand));
  // A broken wicket has no direct way to "BailsOff" or back; it has to stand again first.
  graph.AnyStateTo("Standing").When("BowledType", Stumps::kStanding);
  graph.State("Standing").To("Broken").When("BowledType", Stumps::kBrokenByBall);
  graph.State("Standing").To("BailsOff").When("BowledType", Stumps::kBailsOff);
  return graph;
}

}  // namespace

SceneObject& AddWicket(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& wicket = parent.AddChild(std::move(name), position);
  for (const Piece& piece : kPieces) {
    // Stumps rest at y = 0, so a height above it marks a bail.
    const MeshPtr mesh = piece.rest.y > 0 ? BailMesh() : StumpMesh();
    wicket.AddChild(piece.name, piece.rest).Add<MeshRenderer>(mesh, Material{.gloss = 0.3f}).castsShadow = true;
  }
  wicket.tag = "Wickets";
  wicket.Add<Collider>().Box(kHitZone, kUp * (kHitZone.y / 2));
  wicket.Add<Animator>().SetGraph(WicketGraph());
  wicket.Add<Stumps>();
  return wicket;
}

}  // namespace taviq::content

/*
 * Builds a hidden board in front of the big screen and the animator that runs it. Setting "Play"
 * starts the suspense, in which the backdrop flashes between two tints; at its end "IsOut" picks
 * the verdict. The clips find the board's children by name, so those names must match the ones
 * given when it is built.
 */
#include "content/delivery/decision_board.h"

#include <cmath>

#include "content/stadium/ground_plan.h"
#include "content/theme/palette.h"
#include "engine/anim/animator.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_layout.h"

namespace taviq::content {
namespace {

constexpr float kSuspenseSeconds = 2.8f;
constexpr int kLampFlashes = 7;
constexpr Vec3 kInFront{0, 0, -0.15f};
// Four to one, like the 768 by 192 bitmap, so the letters are not stretched.
constexpr Vec3 kPendingSignSize{14, 3.5f, 1};

TexturePtr PendingSign(const char* text) {
  return Texture::FromPainter([text] {
    Bitmap sign(768, 192);
    const Bitmap words = ui::PaintText(text, {.font = ui::Font::Heading, .size = 120});
    const Vec2 room(sign.Size());
    // Only shrinks: words 960 wide are drawn at 0.8, narrower ones at full size.
    const Vec2 size = Vec2(words.Size()) * std::min(1.0f, room.x / static_cast<float>(words.Width()));
    sign.Draw(words, (room - size) / 2.0f, size);
    return sign;
  });
}

/// White, to be tinted: rays from the middle inside a bright frame.
TexturePtr Backdrop() {
  return Texture::FromPainter([] {
    return Bitmap::Paint(512, 288, [](Vec2 uv) {
      // Measured on the screen rather than in uv, so that the frame is equally wide on all four
      // sides.
      const Vec2 fromMiddle = (uv - 0.5f) * ground::kBigScreenSize;
      const Vec2 toEdge = ground::kBigScreenSize / 2.0f - glm::abs(fromMiddle);
      if (std::min(toEdge.x, toEdge.y) < 0.22f) return colors::kWhite;
      // The whole number 14 makes the rays meet without a seam where the angle jumps from pi to
      // -pi.
      const float ray = Smooth(0.5f + 4 * std::sin(14 * std::atan2(fromMiddle.y, fromMiddle.x)));
      return colors::kWhite.Shade(0.86f + 0.07f * ray - 0.05f * Length(fromMiddle));
    });
  });
}

void Light(SceneObject& board, Color color, bool isDecided) {
  board.Child("Face")->Get<MeshRenderer>()->material.tint = color;
  board.Child("S@Decision_pending")->SetActive(!isDecided);
  board.Child("DecisionText")->SetActive(isDecided);
}

void KeepInSuspense(SceneObject& board, float t) {
  // `t` runs from 0 to 1, so each lamp lasts 0.4 s, red first: at 0.5, 3.5 is cut to 3, which is
  // odd and so green.
  const bool isRedLamp = static_cast<int>(t * kLampFlashes) % 2 == 0;
  Light(board, Lerp(palette::kNavy, isRedLamp ? palette::kRed : palette::kGreen, 0.4f), false);
}

ClipPtr Verdict(const char* text, Color color) {
  return MakeClip(0.35f, [=](SceneObject& board, float t) {
    Light(board, color, true);
    SceneObject& verdict = *board.Child("DecisionText");
    verdict.Get<WorldText>()->text = text;
    verdict.SetLocalScale(Vec3(Lerp(0.2f, 1, Smooth(t))));
  });
}

AnimatorGraph DecisionGraph() {
  AnimatorGraph graph;
  graph.Bool("Play").Bool("IsOut");
  graph.State("Idle").To("Pending").When("Play");
  graph.State("Pending").Plays(MakeClip(kSuspenseSeconds, KeepInSuspense)).To("Out").AtExit().When("IsOut");
  // The way out when "IsOut" is not set, which must therefore be settled before the suspense ends.
  graph.State("Pending").To("NotOut").AtExit();
  graph.State("Out").Plays(Verdict("OUT", palette::kRed));
  graph.State("NotOut").Plays(Verdict("NOT OUT", palette::kGreen));
  return graph;
}

}  // namespace

void AddDecisionBoard(GameMechanics& mechanics) {
  mechanics.decisionPendingTextures = {PendingSign("DECISION PENDING"), PendingSign("निर्णय लंबित")};

  SceneObject& board = mechanics.Object().AddChild("ThirdUmpire_Hoarding", ground::kBigScreen - kInFront);
  // The pending sign stays active under the hidden board, so "Idle", which plays no clip, already
  // shows it on navy.
  board.SetActive(false);
  board.SetLocalEuler({0, 180, 0});
  SceneObject& face = board.AddChild("Face");
  face.SetLocalScale({ground::kBigScreenSize, 1});
  face.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = Backdrop(), .tint = palette::kNavy, .lit = false});

  SceneObject& pending = board.AddChild("S@Decision_pending", kInFront);
  pending.SetLocalScale(kPendingSignSize);
  pending.Add<MeshRenderer>(
      Mesh::UprightSquare(),
      Material{.texture = mechanics.decisionPendingTextures.front(), .blend = Blend::Alpha, .lit = false});
  for (const char* name : {"DecisionText", "DecisionTextHindi"}) {
    SceneObject& verdict = board.AddChild(name, kInFront);
    verdict.Add<WorldText>().height = 5;
    verdict.SetActive(false);
  }
  board.Add<Animator>().SetGraph(DecisionGraph());
}

}  // namespace taviq::content

/*
 * Puts words and run counts into the 3D scene. Text3D keeps one object per word, shows at most one
 * at a time and carries it along with the camera, whereas Display3DText stays where its object is
 * and writes its number on being enabled.
 */
#include "hud/effects/world_texts.h"

#include <array>

#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "framework/core/singleton.h"

namespace taviq {
namespace {

constexpr float kWordSeconds = 2;
constexpr float kWordDistance = 10;  ///< Metres in front of the camera.
constexpr float kWordScale = 20;

}  // namespace

Text3D* Text3D::Instance() { return SceneInstance<Text3D>(); }

void Text3D::OnCreate() { Show(Text3DType::TXT_NONE); }

// The type's number is the index into `text3dObjects`. TXT_NONE comes last, so the list must end
// before it for that value to hide every word. Showing a new word replaces the old one and starts
// the two seconds afresh.
void Text3D::Show(Text3DType type) {
  secondsLeft = type == Text3DType::TXT_NONE ? 0 : kWordSeconds;
  for (int i = 0; i < Count(text3dObjects); ++i) SetActive(text3dObjects[i], i == static_cast<int>(type));
}

void Text3D::ShowRandomFourMessage() {
  using enum Text3DType;
  // Each random set holds only words that suit the event, so a new word must be added here to be
  // picked.
  Show(random::Pick(std::array{TXT_FIRING, TXT_PUNISHED}));
}

void Text3D::ShowRandomSix() {
  using enum Text3DType;
  Show(random::Pick(std::array{TXT_PUMPED, TXT_MASSIVE, TXT_TONKED, TXT_GOFETCH}));
}

// Placement happens after movement so that the word follows the camera's position of this frame
// rather than trailing behind it.
void Text3D::OnAfterMovement() {
  if (secondsLeft <= 0) return;
  secondsLeft -= time::Delta();
  // The time is counted before the camera is looked up, so a word still expires while there is no
  // main camera.
  if (secondsLeft <= 0) Show(Text3DType::TXT_NONE);

  const Camera* camera = Camera::Main();
  if (!camera) return;
  const SceneObject& eye = camera->Object();
  Object().SetLocalScale(Vec3(kWordScale));
  Object().SetPosition(eye.Position() + eye.Forward() * kWordDistance);
  Object().SetRotation(eye.Rotation());
}

void Display3DText::OnEnable() {
  elapsedTime = 0;
  WorldText& label = Object().GetOrAdd<WorldText>();
  // The runs are read once, so they must be up to date before the object is shown.
  label.text = "+" + std::to_string(GameMechanics::Instance()->runsScoredForTheBall);
  label.facesCamera = true;
}

void Display3DText::OnFrame() {
  elapsedTime += time::Delta();
  // `duration` has to be above zero, as it is the divisor here.
  const float t = elapsedTime / duration;
  Object().Get<WorldText>()->material.tint = t < 0.5f ? Lerp(endColor, startColor, t) : Lerp(startColor, endColor, t);
  // The parent is switched off, which takes this object with it; OnEnable resets the time for the
  // next showing.
  if (t >= 1) SetActive(Object().Parent(), false);
}

}  // namespace taviq

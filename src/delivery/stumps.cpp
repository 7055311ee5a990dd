/*
 * Shows a wicket broken or standing through its animator, and records the resting poses of a tree
 * of objects to put them back on demand.
 */
#include "delivery/stumps.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace taviq {

void Stumps::PlayStumps(int breakType) {
  if (Animator* animator = Object().Get<Animator>()) animator->SetInt("BowledType", breakType);
}

void Stumps::PerformStumpAnimation() {
  PlayStumps(kBrokenByBall);
  Invoke(&Stumps::ResetStumps, 1);
}

void WicketsSetup::OnCreate() { Remember(Object()); }

void WicketsSetup::OnFrame() {
  if (input::KeyHeld(input::Key::R)) Reset();
}

void WicketsSetup::Remember(SceneObject& object) {
  // A parent is stored ahead of its children, so Reset places it first and then corrects whatever
  // that moved.
  poses.push_back({object, object.Position(), object.Rotation()});
  for (SceneObject* child : object.Children()) Remember(*child);
}

void WicketsSetup::Reset() {
  for (const RestingPose& pose : poses) {
    if (!pose.object) continue;
    pose.object->SetPosition(pose.position);
    pose.object->SetRotation(pose.rotation);
  }
}

}  // namespace taviq

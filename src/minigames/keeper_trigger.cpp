#include "minigames/keeper_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "minigames/keeper_launcher.h"

namespace taviq {

void KeeperTrigger::OnTrigger(Collider& other) {
  Launcher* launcher = Launcher::Instance();
  if (!launcher) return;
  SceneObject& ball = other.Object();
  // Each ball is heard once: it flies on through the volume, and could graze its edge again.
  if (ball.tag == "FAKEBALL") {
    ball.tag.clear();
    launcher->FireRealBall(ball.Position());
  } else if (ball.tag == "REALBALL") {
    ball.tag.clear();
    if (launcher->OnBallCompleted()) SetActive(ball.Child("Visual"), false);
    launcher->FireFakeBall();
  }
}

}  // namespace taviq

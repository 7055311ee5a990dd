#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// A side's kit.
struct TeamJerseyData {
  std::string name;
  Nation team = Nation::None;
  Color jerseyMat = Color::White();  ///< The shirt's colour.
  Color pantColor = Color::White();
  Color padsColor = Color::White();
  Color patternColor = Color::White();
  TexturePtr patternTex;
  TexturePtr nationTex;
};

/// The match's registry of places and kits. Its own object stands at the centre of the ground, beside the objects
/// that it looks up by name.
class SceneData : public Component {
 public:
  using TeamJerseyData = taviq::TeamJerseyData;

  static SceneData* Instance();

  /// "ShortLength", "FullLength", "BowlingMarker", "BowlingStumps", "BattingStumps" or "BowlingCamera".
  SceneObject* GetTransform(std::string_view name) const;

  /// The top of the run-up; far outside the ground while the machine bowls.
  glm::vec3 GetBowlerPos(BowlingStyle style, PlayerSide side) const;
  glm::vec3 GetRunnerPos(PlayerSide side) const;
  /// Where a run ends at the striker's end.
  glm::vec3 GetBattingSidePos(PlayerSide side) const;
  glm::vec3 GetRightHandBatsmanPos() const;
  glm::vec3 GetLeftHandBatsmanPos() const { return battingStumpsPos - leftHanderOffset; }
  glm::vec3 GetKeeperPos(BowlingStyle style) const;
  glm::vec3 GetSlipFielderOrigin() const { return battingStumpsPos + slipFielderOrigin; }

  /// Null for a side without a kit.
  const TeamJerseyData* GetTeamMaterials(Nation nation) const;
  TeamJerseyData GetMultiplayerTeam(bool isClient) const;

  SceneObject* GetRandomCatchCamera() const;
  SceneObject* GetRandomFieldingCamera() const;
  /// Brings the celebration camera points to `target` for a while, and returns one of them.
  SceneObject* ActivateCelebrationCamera(const SceneObject& target, float seconds);
  void DisableCelebrationCamera();

  // Metres from the stumps at the player's end.
  glm::vec3 spinnerOffset{2.5f, 0, -1.8f};
  glm::vec3 pacerOffset{1.25f, 0, -10};
  glm::vec3 batsManOffset{0, 0, -1.5f};
  glm::vec3 runnerOffset{2.5f, 0, 1.5f};
  glm::vec3 keeperPaceOffset{0, 0, 8};
  glm::vec3 keeperSpinOffset{0, 0, 2};
  glm::vec3 leftHanderOffset{-0.8f, 0, 0};
  glm::vec3 slipFielderOrigin{-0.8f, 0, 0};
  float wideDistance = 1.32f;

  std::vector<TeamJerseyData> teamJerseyData;
  std::vector<TeamJerseyData> multiplayerJerseys;
  std::vector<TexturePtr> numTextures;  ///< The digits 0 to 9.
  std::vector<TexturePtr> faceTextures;
  TexturePtr teamAJacket;
  TexturePtr teamBJacket;

  glm::vec3 battingStumpsPos{0};
  glm::vec3 bowlingStumpsPos{0};

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, Ref<SceneObject>, std::less<>> inGameObjs;
  std::vector<Ref<SceneObject>> catchCamera;
  std::vector<Ref<SceneObject>> fieldingCamera;
  Ref<SceneObject> celebrationParent;
};

/// Marks a celebration camera point.
class SpecialCam : public Component {};

}  // namespace taviq

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// A side's kit.
struct TeamJerseyData {
  std::string name;
  Nation team = Nation::None;
  Color jerseyMat;  ///< The shirt's colour.
  Color pantColor;
  Color padsColor;
  Color patternColor;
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
  Vec3 GetBowlerPos(BowlingStyle style, PlayerSide side) const;
  Vec3 GetRunnerPos(PlayerSide side) const;
  /// Where a run ends at the striker's end.
  Vec3 GetBattingSidePos(PlayerSide side) const;
  Vec3 GetRightHandBatsmanPos() const;
  Vec3 GetLeftHandBatsmanPos() const { return battingStumpsPos - leftHanderOffset; }
  Vec3 GetKeeperPos(BowlingStyle style) const;
  Vec3 GetSlipFielderOrigin() const { return battingStumpsPos + slipFielderOrigin; }

  /// Null for a side without a kit.
  const TeamJerseyData* GetTeamMaterials(Nation nation) const;
  TeamJerseyData GetMultiplayerTeam(bool isClient) const;

  SceneObject* GetRandomCatchCamera() const;
  SceneObject* GetRandomFieldingCamera() const;
  /// Brings the celebration camera points to `target` for a while, and returns one of them.
  SceneObject* ActivateCelebrationCamera(const SceneObject& target, float seconds);
  void DisableCelebrationCamera();

  // Metres from the stumps at the player's end.
  Vec3 spinnerOffset{2.5f, 0, -1.8f};
  Vec3 pacerOffset{1.25f, 0, -10};
  Vec3 batsManOffset{0, 0, -1.5f};
  Vec3 runnerOffset{2.5f, 0, 1.5f};
  Vec3 keeperPaceOffset{0, 0, 8};
  Vec3 keeperSpinOffset{0, 0, 2};
  Vec3 leftHanderOffset{-0.8f, 0, 0};
  Vec3 slipFielderOrigin{-0.8f, 0, 0};
  float wideDistance = 1.32f;

  std::vector<TeamJerseyData> teamJerseyData;
  std::vector<TeamJerseyData> multiplayerJerseys;
  std::vector<TexturePtr> numTextures;  ///< The digits 0 to 9.
  std::vector<TexturePtr> faceTextures;
  TexturePtr teamAJacket;
  TexturePtr teamBJacket;

  Vec3 battingStumpsPos{0};
  Vec3 bowlingStumpsPos{0};

 protected:
  /// Ahead of everything that reads its positions on waking.
  int UpdateOrder() const override { return -50; }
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

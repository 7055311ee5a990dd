#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "players/umpire/umpire_signal.h"

namespace taviq {

class Animator;

/// Signals the outcome of a ball while the match is in its umpire state, and grants the free hit.
class Umpire : public Component {
 public:
  using ExtrasAction = taviq::ExtrasAction;
  using ScoreAction = taviq::ScoreAction;

  /// The signals play from the next frames on, the extras first.
  void SetAction(ExtrasAction newExtras, ScoreAction newScore, WicketType type);
  void PerformThirdUmpire();
  void SkipUmpire();

  // Every match draws his look from these.
  TexturePtr costumeTexture;
  TexturePtr faceTextureOne;
  TexturePtr faceTextureTwo;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SignalExtras();
  void SignalScore();

  Ref<Animator> animator;
  ExtrasAction extras = ExtrasAction::Valid;
  ScoreAction score = ScoreAction::NONE;
  WicketType wicketType = WicketType::None;
};

/// On a state of the umpire's animator: clears the parameter that led to it, so that a signal plays once.
struct UmpireBehaviour {
  enum class Clip { Idle, Extras, FreeHit, Score };

  void OnEnter(Animator& animator) const;
  void OnExit(Animator& animator) const;

  Clip clip = Clip::Idle;
};

}  // namespace taviq

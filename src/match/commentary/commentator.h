#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "match/commentary/comment_type.h"
#include "match/commentary/commentary_variants.h"

namespace taviq {

/// The voice of the broadcast. Silent during tutorials and in the timer and dominator modes. Wherever `interrupt` is
/// false, a line is dropped while another is being spoken; where it is true, the line waits for the one being spoken,
/// or makes it fade out. A line just said is not said again for a while: another of its variants comes instead, or
/// nothing. A wicket is always called.
class Commentator : public Component {
 public:
  using CommentType = taviq::CommentType;

  void Play(CommentType type, bool interrupt);
  /// Plays one of the `maxVal` - 1 variants that begin at `type`.
  void Play(CommentType type, int maxVal, bool interrupt);
  /// In any mode.
  void Play(const SoundPtr& clip, bool interrupt);
  void PlayWithTImeGap(CommentType type, bool interrupt, float seconds);
  void PlayWithTImeGap(CommentType type, int maxVal, bool interrupt, float seconds);
  /// Silent in the hit-sixer mode too.
  void PlaySessionEnd(CommentType type, bool interrupt);
  /// On the crowd's channel, over whatever is being said.
  void PlayBowlerCrowdNoice(CommentType type);

  /// Indexed by `CommentType`; an empty slot is silent.
  std::vector<SoundPtr> voiceClips;

 protected:
  void OnCreate() override;

 private:
  void LoadLanguageBundle();
  SoundPtr AudibleClip(CommentType type) const;
  bool IsFresh(CommentType type) const;
  void Say(CommentType type, bool interrupt);

  CommentaryVariants variants;
  /// When each line was last said, in seconds of real time.
  std::map<CommentType, float> lastSaid;
};

}  // namespace taviq

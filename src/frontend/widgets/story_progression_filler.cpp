/*
 * Shows story progress as a filled bar and a line of text, both derived from the same fraction.
 * The component polls the story's current index and redraws when it has changed.
 */
#include "frontend/widgets/story_progression_filler.h"

#include <fmt/core.h>

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/global_helper.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

// Without the casts the division would be done in integers and give 0 for any unfinished story. No
// chapters at all counts as no progress.
float Fraction(int won, int chapters) {
  return chapters > 0 ? static_cast<float>(won) / static_cast<float>(chapters) : 0;
}

}  // namespace

std::string StoryProgressText(int won, int chapters) {
  // The counts are padded to at least two digits, so 100 chapters still appear in full.
  return fmt::format("{:02} / {:02} ({}%)", won, chapters, FormatNumber(Fraction(won, chapters) * 100, "00"));
}

void StoryProgressionFiller::OnFrame() {
  const StoryModeManager& story = *StoryModeManager::Instance();
  // The initial -1 differs from any valid index, so the first frame draws. A change in the number
  // of chapters alone does not cause a redraw.
  if (currentLevel == story.StoryModeCurrentIndex()) return;
  currentLevel = story.StoryModeCurrentIndex();
  const int chapters = Count(story.storyModeChallenges);
  if (auto* fill = GlobalHelper::FindChild<ui::Image>(Object(), "Fill"))
    fill->fillAmount = Fraction(currentLevel, chapters);
  ui::SetText(GlobalHelper::FindChild<ui::Text>(Object(), "Progress"), StoryProgressText(currentLevel, chapters));
}

}  // namespace taviq

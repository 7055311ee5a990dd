/*
 * Keeps the waiting screens in order and refuses those that a result or a finished innings makes
 * pointless.
 */
#include "match/screen_queue.h"

#include <algorithm>

namespace taviq {

void ScreenQueue::Add(UIScreenID screen, bool disablePrevScreen, bool isTestMatch) {
  if (Contains(UIScreenID::GameOver)) return;
  if (isTestMatch) {
    // This test must precede the clearing below, or a second SessionOver would wipe the queue.
    if (Contains(UIScreenID::SessionOver) && screen != UIScreenID::GameOver) return;
    if (screen == UIScreenID::SessionOver || screen == UIScreenID::GameOver) Clear();
  }
  if (Contains(UIScreenID::ChallengeComplete) || Contains(screen)) return;
  entries.push_back({screen, disablePrevScreen});
}

void ScreenQueue::AddDayCard() {
  if (Contains(UIScreenID::GameOver) || Contains(UIScreenID::SessionOver)) return;
  // Unlike Add, this clears nothing, so selections already queued stay behind the card.
  entries.insert(entries.begin(), {UIScreenID::SessionOver, true});
}

bool ScreenQueue::Contains(UIScreenID screen) const {
  return std::ranges::find(entries, screen, &Entry::screen) != entries.end();
}

}  // namespace taviq

#pragma once

#include <vector>

#include "framework/enums.h"

namespace taviq {

/// The screens that are due before the next ball, in the order in which they are shown.
class ScreenQueue {
 public:
  struct Entry {
    UIScreenID screen = UIScreenID::NONE;
    bool disablePrevScreen = false;
  };

  /// Nothing joins a result screen, and no screen is queued twice. In a test match the end of an innings also drops
  /// and shuts out everything but the result.
  void Add(UIScreenID screen, bool disablePrevScreen, bool isTestMatch);
  /// Queues the card of a test match's close of play, ahead of the selections that the next day still needs.
  void AddDayCard();
  void Clear() { entries.clear(); }

  bool Contains(UIScreenID screen) const;
  bool Empty() const { return entries.empty(); }
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace taviq

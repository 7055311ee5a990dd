/*
 * Judges a team name by rules tested in a fixed order, empty, leading space, too short, and
 * reports the first that it breaks.
 */
#include "frontend/custom_team/team_name.h"

#include "engine/ui/utf8.h"
#include "framework/locale.h"

namespace taviq {
namespace {

constexpr int kFewestLetters = 4;

/// In UTF-16 units.
int LengthOf(std::string_view text) {
  // A character beyond 0xffff counts as two, so two letters and one such character reach the
  // minimum of 4.
  int length = 0;
  while (!text.empty()) length += ui::TakeCharacter(text).code > 0xffff ? 2 : 1;
  return length;
}

}  // namespace

std::string_view TeamNameWarning(std::string_view name) {
  if (name.empty()) return Locale::kInputFieldEmptyError;
  // front() is undefined for an empty view, so the test for emptiness has to stay ahead of this
  // one.
  if (name.front() == ' ') return Locale::kInputFieldSpaceCharError;
  return LengthOf(name) < kFewestLetters ? Locale::kInputFieldMinCharSizeError : "";
}

}  // namespace taviq

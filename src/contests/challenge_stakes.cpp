/*
 * Keeps a map from challenge id to stake as one line of text in the preference store. Each lookup
 * or change parses that text afresh through Stored, and changes are written back whole through
 * Store, so no copy in memory can go stale. Parse and Format are inverses for entries other than
 * None.
 */
#include "contests/challenge_stakes.h"

#include "data/save_manager.h"
#include "engine/core/text.h"

namespace taviq::challenge_stakes {
namespace {

constexpr const char* kStakesKey = "Ch@llengeSt@kes";

char Letter(Stake stake) {
  switch (stake) {
    case Stake::Paid:
      return 'P';
    case Stake::Won:
      return 'W';
    case Stake::Lost:
      return 'L';
    case Stake::None:
      break;
  }
  return '?';
}

std::map<int32_t, Stake> Stored() { return Parse(SaveManager::GetString(kStakesKey)); }

void Store(const std::map<int32_t, Stake>& stakes) {
  // With nothing left to remember, the key itself goes instead of holding empty text.
  if (stakes.empty()) return SaveManager::DeleteKey(kStakesKey);
  SaveManager::SetString(kStakesKey, Format(stakes));
}

}  // namespace

std::map<int32_t, Stake> Parse(std::string_view text) {
  std::map<int32_t, Stake> stakes;
  for (const std::string& piece : SplitNonEmpty(text, ',')) {
    const size_t gap = piece.find('_');
    // Exactly one character must follow the first underscore. In "12_P" the gap is 2 and the size
    // 4, so it passes; "12_" and "12_PW" are skipped.
    if (gap == std::string::npos || gap + 2 != piece.size()) continue;
    const std::optional<int> id = ParseInt(piece.substr(0, gap));
    const char letter = piece.back();
    const Stake stake = letter == 'P'   ? Stake::Paid
                        : letter == 'W' ? Stake::Won
                        : letter == 'L' ? Stake::Lost
                                        : Stake::None;
    // If an id appears twice, the later piece wins.
    if (id && stake != Stake::None) stakes[*id] = stake;
  }
  return stakes;
}

std::string Format(const std::map<int32_t, Stake>& stakes) {
  std::string text;
  for (const auto& [id, stake] : stakes) {
    // None means no entry, so recording it drops the id from the text. This also keeps Letter's
    // '?' out of the store.
    if (stake == Stake::None) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(id) + '_' + Letter(stake);
  }
  return text;
}

Stake Of(int32_t challengeId) {
  const std::map<int32_t, Stake> stakes = Stored();
  const auto found = stakes.find(challengeId);
  return found == stakes.end() ? Stake::None : found->second;
}

void Record(int32_t challengeId, Stake stake) {
  std::map<int32_t, Stake> stakes = Stored();
  stakes[challengeId] = stake;
  Store(stakes);
}

void Forget(int32_t challengeId) {
  std::map<int32_t, Stake> stakes = Stored();
  // An unknown id causes no write.
  if (stakes.erase(challengeId) > 0) Store(stakes);
}

}  // namespace taviq::challenge_stakes

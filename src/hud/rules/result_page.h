#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enums.h"

namespace taviq {

enum class Verdict { Won, Lost, Tied };

/// All that decides what the result screen says.
struct MatchEnding {
  GameCompleteType type = GameCompleteType::None;
  Verdict verdict = Verdict::Tied;
  bool isDominator = false;
  bool isPremierLeague = false;  ///< the series whose reward is paid without a claim
  bool canOfferBat = false;
  bool isFriendChallenge = false;  ///< a friend's target, which earns neither stars nor coins
  std::string opponent;            ///< online
  int score = 0;                   ///< timer mode
  int bestScore = 0;               ///< timer mode
  int dominatorCoins = 0;          ///< paid for a won dominator challenge
  bool isInContest = false;        ///< the player's scores go to the web contest, whose high scores are offered
};

struct ResultPage {
  std::string title;
  std::string info;
  /// The panels and buttons to show, by name. All others are hidden.
  std::vector<std::string_view> elements;
  bool showsOffer = false;
};

/// Nothing while the match has not ended.
std::optional<ResultPage> DescribeResult(const MatchEnding& ending);
/// The buttons that lead on once the reward has been claimed.
std::vector<std::string_view> ButtonsAfterClaim(GameCompleteType type);
bool EndsWithAdvert(GameCompleteType type);
bool CanBeShared(GameCompleteType type);

}  // namespace taviq

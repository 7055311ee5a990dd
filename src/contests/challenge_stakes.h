#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// What this device has paid and been paid on the challenges that it took up, kept in the preference store with the
/// coins themselves, so that a match killed or left half-way is neither staked twice nor paid out twice.
namespace taviq::challenge_stakes {

enum class Stake {
  None,  ///< nothing paid yet
  Paid,  ///< the bet is staked; the match is still to be played to its end
  Won,   ///< played and paid out here; the server may not have heard yet
  Lost,
};

/// Pieces "id_P", "id_W" or "id_L", comma-separated. A piece that reads as none of them is left out.
std::map<int32_t, Stake> Parse(std::string_view text);
std::string Format(const std::map<int32_t, Stake>& stakes);

Stake Of(int32_t challengeId);
void Record(int32_t challengeId, Stake stake);
/// Once the server has the outcome, or the challenge is over there.
void Forget(int32_t challengeId);

}  // namespace taviq::challenge_stakes

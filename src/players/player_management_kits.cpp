// The part of PlayerManagement that decides what the sides wear.

#include "framework/game_manager.h"
#include "match/records/game_session.h"
#include "match/scene_data.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "multiplayer/network_event_manager.h"
#include "players/kit/jersey.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;

namespace {

/// A challenge of more overs is first-class cricket.

/// The challenge, if it is of a kind that names its two sides.
const Challenge* ChallengeWithSides() {
  // Null means that the mode names no sides, and KitNation then falls back on the session's teams.
  const bool namesSides = IsMode(GameMode::DailyChallenge) || IsMode(GameMode::Story, GameMode::Series);
  return namesSides ? CurrentChallenge() : nullptr;
}

// Picks by role, not by who the user is. In a bowling challenge the batting side comes out as
// opponentNation, because false == true fails, and the bowling side as playerNation, because false
// == false holds.
StoryModeNations ChallengeSide(bool isBattingSide) {
  const Challenge* challenge = ChallengeWithSides();
  if (!challenge) return StoryModeNations::None;
  if (challenge->primaryConditions.oversLimit > kLongestOneDayOvers) return StoryModeNations::ZoneSide;
  return challenge->IsBattingChallenge() == isBattingSide ? challenge->playerNation : challenge->opponentNation;
}

// The challenge is asked first, since its sides take precedence over the session's. Outside
// challenges and Test matches the answer follows the current innings, so the kits have to be set
// again when the sides change over.
Nation KitNation(bool isBattingSide) {
  if (ChallengeWithSides()) return ConvertToNation(ChallengeSide(isBattingSide));
  if (IsMode(GameMode::TestMatch)) return Nation::None;
  const SessionManager& score = *SessionManager::Instance();
  return isBattingSide ? score.GetCurrentBattingTeam() : score.GetCurrentBowlingTeam();
}

// Returns a copy, and a default record for None or for a nation without materials, so callers need
// no null check.
TeamJerseyData RecordOf(Nation nation) {
  const TeamJerseyData* record = nation == Nation::None ? nullptr : Ground().GetTeamMaterials(nation);
  return record ? *record : TeamJerseyData();
}

}  // namespace

StoryModeNations PlayerManagement::GetStoryModePlayerNation() { return ChallengeSide(true); }

StoryModeNations PlayerManagement::GetStoryModeOpponentNation() { return ChallengeSide(false); }

bool PlayerManagement::IsWhiteJersy() {
  if (IsMode(GameMode::TestMatch)) return true;
  const bool mayBeWhite = IsMode(GameMode::Story, GameMode::DailyChallenge);
  return mayBeWhite && ConvertToNation(GetStoryModePlayerNation()) == Nation::None;
}

// The non-striker is run by the computer even when the user bats. In the special modes he is left
// untouched.
void PlayerManagement::EnableBatsmanAI(bool isAIPlayer) {
  batsman->SetMaterial(KitNation(true));
  batsman->SetAsAIPlayer(isAIPlayer);
  if (IsSpecialMode()) return;
  runner->SetMaterial(KitNation(true));
  runner->SetAsAIPlayer(true);
}

// The whole fielding side is dressed, but only the bowler takes the flag.
void PlayerManagement::EnableBowlerAI(bool isAIPlayer) {
  for (MyPlayer* player : FieldingSide()) player->SetMaterial(KitNation(false));
  bowler->SetAsAIPlayer(isAIPlayer);
}

void PlayerManagement::CreateJersyTexture(Nation nationA, Nation nationB) {
  CreateJerseyInternal(RecordOf(nationA), RecordOf(nationB));
}

// KitOf finds these two kits by their record names, so they should be made before players are
// dressed. A record that matches neither name has its kit made anew on each call.
void PlayerManagement::CreateJerseyInternal(const TeamJerseyData& sideA, const TeamJerseyData& sideB) {
  teamA = MakeSideKit(sideA);
  teamB = MakeSideKit(sideB);
}

// A finished nation texture serves for both shirt and trousers. Otherwise the white kit is dyed
// twice with the same pattern, once over the shirt colour and once over the trouser colour.
PlayerManagement::SideKit PlayerManagement::MakeSideKit(const TeamJerseyData& record) const {
  if (record.nationTex) return {record.name, record.nationTex, record.nationTex};
  const auto dyed = [&](Color color) {
    return PrepareJersy(jersyTexture, record.patternTex, color, record.patternColor, WhiteTrim::Kept);
  };
  return {record.name, dyed(record.jerseyMat), dyed(record.pantColor)};
}

// Whites return early, without badge or jacket, and borrow their pad colour from New Zealand's
// shirt.
Kit PlayerManagement::KitOf(Nation nation) const {
  Kit kit;
  if (nation == Nation::None) {
    kit.isWhites = true;
    kit.shirt = kit.trousers = jersyTexture;
    kit.pads = RecordOf(Nation::NewZealand).jerseyMat;
    return kit;
  }
  // Both devices must agree on whose side this is. On the server teamA is the host's; on the other
  // device true == false fails for teamA, so there the other nation is the host's.
  const bool isHostsSide = IsOnlineMatch() && (nation == Game().teamA) == (Network().isServer == 1);
  const TeamJerseyData record = IsOnlineMatch() ? Ground().GetMultiplayerTeam(isHostsSide) : RecordOf(nation);
  const bool isTeamA = record.name == teamA.name;
  // A story side may wear a club's colours while it plays with another side's squad.
  const SideKit side = isTeamA ? teamA : record.name == teamB.name ? teamB : MakeSideKit(record);
  kit.shirt = side.shirt;
  kit.trousers = IsOnlineMatch() ? side.shirt : side.trousers;
  kit.pads = record.padsColor;
  kit.badge = record.nationTex;
  // Whatever is not team A gets team B's jacket, including a side whose kit was just made for it.
  if (IsMode(GameMode::HitSixer)) kit.jacket = isTeamA ? Ground().teamAJacket : Ground().teamBJacket;
  return kit;
}

}  // namespace taviq

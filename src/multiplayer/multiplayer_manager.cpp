/*
 * Sends an innings to friends as a challenge, fetches the challenges that friends have sent, and
 * turns one of them into a match. GetPendingRequests empties the list and the screen's rows, and
 * OnRequests fills both again when the network answers. A request is known by its place in
 * availableRequests, so the order must hold from one fetch to the next.
 */
#include "multiplayer/multiplayer_manager.h"

#include "contests/ombrel_social.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "modes/challenges/challenge_manager.h"
#include "multiplayer/mp_requests_ui.h"

namespace taviq {
namespace {

constexpr const char* kChallengeTitle = "Challenge a friend!";

}  // namespace

void MultiplayerManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  SetCheckForAppQuitting(false);
}

// After an innings of 20 in one over the target is 21. Batting reads "Score 21 in 1 over(s)." and
// bowling "Give no more than 20 in 1 over(s).", yet both documents carry 21.
void MultiplayerManager::ChallengeFriend(MultiplayerChallengeType type, int score, int overs) {
  std::string message;
  std::string data;
  // The friend plays for the target that the innings-over screen shows, a run more than the innings: he reaches it
  // batting, or bowling keeps the other side below it, and both are judged by that one number.
  const int target = score + 1;
  const std::string over = std::to_string(overs);
  if (type == MultiplayerChallengeType::Batting) {
    message = "Score " + std::to_string(target) + " in " + over + " over(s).";
    data = MultiplayerRequest::ConvertToJSON("ScoreRuns", target, overs, 0, 0, 0, 0);
  } else if (type == MultiplayerChallengeType::Bowling) {
    message = "Give no more than " + std::to_string(score) + " in " + over + " over(s).";
    data = MultiplayerRequest::ConvertToJSON("ConcedeScore", target, overs, 0, 0, 0, 0);
  }
  SocialManager::Instance()->AppRequest(kChallengeTitle, message, data, "");
}

void MultiplayerManager::GetPendingRequests() {
  // Rows are named by their place in this list, so the two are emptied together. Passing false
  // takes the rows away but leaves the requests on the network.
  availableRequests.clear();
  if (MPRequestsUI* screen = MPRequestsUI::Instance()) screen->ClearRows(false);
  SocialManager::Instance()->GetRequests([this](const SocialResult& result) { OnRequests(result); });
}

std::vector<MultiplayerRequest> MultiplayerManager::ReadRequests(const std::string& raw, const std::string& appId) {
  std::vector<MultiplayerRequest> requests;
  for (const Json& request : Json::Parse(raw)["data"].Items()) {
    // Only ours: an application whose id merely contains ours is another.
    if (request["application"]["id"].String() != appId) continue;
    if (std::optional<MultiplayerRequest> record = MultiplayerRequest::Parse(request)) {
      requests.push_back(std::move(*record));
    } else {
      log::Info("Challenges: a request without a challenge is left out");
    }
  }
  return requests;
}

// On an error, a cancelled call or an empty reply the list stays empty, as GetPendingRequests left
// it, and the rows are not drawn.
void MultiplayerManager::OnRequests(const SocialResult& result) {
  if (!result.error.empty() || result.cancelled || result.raw.empty()) {
    log::Info("Challenges: no list of requests: {}", result.error.empty() ? "empty or cancelled" : result.error);
    return;
  }
  availableRequests = ReadRequests(result.raw, OmbrelSocial::Instance()->AppId());
  if (MPRequestsUI* screen = MPRequestsUI::Instance()) screen->ShowList();
}

void MultiplayerManager::DeleteRequest(int index) {
  if (index < 0 || index >= std::ssize(availableRequests)) return log::Info("Challenges: no request {}", index);
  // The network is given the whole id, not the shorter requestID cut from it.
  SocialManager::Instance()->DeleteRequest(availableRequests[static_cast<size_t>(index)].requestAndUserID);
}

void MultiplayerManager::AcceptRequest(int index) {
  if (index < 0 || index >= std::ssize(availableRequests)) return log::Info("Challenges: no request {}", index);
  const MultiplayerRequest& request = availableRequests[static_cast<size_t>(index)];
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::MultiPlayerChallenge;
  // A copy, since the next fetch clears the list while the match may still need its challenge. The
  // assignment frees the challenge played before, so currentChallenge must be pointed at the new
  // one before anything reads it.
  playing = std::make_unique<Challenge>(request.challenge);
  // A limit of runs to give away is bowled; a target is batted.
  game.multiPlayerChallengeType = playing->challengeType == ChallengeType::RestrictScore
                                      ? MultiplayerChallengeType::Bowling
                                      : MultiplayerChallengeType::Batting;
  // An overs limit that could not be read arrives as 0, and the match is then played over one
  // over.
  game.numberOfOvers = std::max(playing->primaryConditions.oversLimit, 1);
  ChallengeManager::Instance()->currentChallenge = playing.get();
  // The list keeps its entry, so the reference `request` stays valid here.
  DeleteRequest(index);
  game.LoadLevel(Scenes::Demo);
}

}  // namespace taviq

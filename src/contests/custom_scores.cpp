#include "contests/custom_scores.h"

#include "data/save_manager.h"

namespace taviq {

std::string CustomScores::Username() { return SaveManager::GetString(kUserNameKey); }

std::string CustomScores::Email() {
  const std::string user = Username();
  return user.empty() ? user : SaveManager::GetString(kEmailKey + user);
}

void CustomScores::SubmitScore(int newScore, std::string user, std::string email) {
  highscore = newScore;
  username = user.empty() ? "UNKN0WN PLAYER" : std::move(user);
  emailId = std::move(email);
}

Routine CustomScores::GetContestDetails(std::string /*email*/) {
  currentStatus = ContestStatus::LOADING;
  co_await NextFrame();
  currentStatus = ContestStatus::NONE;
}

void CustomScores::GetAllTimeScore(const Callback& onFetched) {
  if (onFetched) onFetched(false);
}

void CustomScores::GetDailyTimeScore(const Callback& onFetched) { GetAllTimeScore(onFetched); }

}  // namespace taviq

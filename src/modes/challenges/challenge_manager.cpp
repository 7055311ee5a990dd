/*
 * Fetches the classic list in a routine begun on creation, and in the challenge modes has the
 * current challenge judge its last ball every frame. The routine waits for the request, chooses
 * between the answer and the local copy, and hands the text to InitChallengeData(). That call
 * fills the list, points currentChallenge into it and only then raises isInitialized.
 */
#include "modes/challenges/challenge_manager.h"

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_mode.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

constexpr const char* kServerPath = "taviq/Challenges.json";
constexpr const char* kLocalCopy = "Streaming_Challenges.json";
/// The list screens stay empty for as long as the request takes.
constexpr float kPatienceSeconds = 5;

std::vector<Challenge> ReadClassicList(std::string_view text) {
  return ReadChallengeList(Json::Parse(text), ChallengeKind::Classic);
}

}  // namespace

void ChallengeManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  StartRoutine(GetChallenges());
}

void ChallengeManager::OnFrame() {
  const GameMode mode = CurrentMode();
  if (currentChallenge && (mode == GameMode::Challenge || mode == GameMode::MultiPlayerChallenge))
    currentChallenge->UpdateProgress();
}

Routine ChallengeManager::GetChallenges() {
  const http::Request request = http::Get(
      ContentLink(kServerPath), {.timeoutSeconds = kPatienceSeconds, .maxBytes = download_limits::kChallengeListBytes});
  co_await request.Finished();

  std::string text = files::Read(kLocalCopy, download_limits::kChallengeListBytes).value_or("");
  // The answer replaces the copy only if at least one challenge reads from it, so a broken answer
  // cannot displace a list that works.
  if (request.Ok() && request.Body() != text && !ReadClassicList(request.Body()).empty()) {
    text = request.Body();
    files::Write(kLocalCopy, text);
  }
  InitChallengeData(text);
}

void ChallengeManager::InitChallengeData(std::string_view text) {
  challenges = ReadClassicList(text);
  if (challenges.empty() && !text.empty()) log::Warn("The downloaded challenges do not read; using the built-in ones");
  if (challenges.empty()) challenges = ReadClassicList(resources::Text("JSONData/Challenges").value_or(""));
  // Refilling the vector invalidates pointers into it, so the current challenge is chosen anew
  // here.
  currentChallenge = challenges.empty() ? nullptr : &challenges.front();
  isInitialized = true;
}

Challenge* ChallengeManager::NextChallenge() {
  for (int i = 0; i + 1 < Count(challenges); ++i)
    if (&challenges[i] == currentChallenge) return &challenges[i + 1];
  // Also reached when the current challenge is not in the list, such as a daily task.
  return challenges.empty() ? nullptr : &challenges.front();
}

}  // namespace taviq

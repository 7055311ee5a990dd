/*
 * Downloads the quiz's questions, keeps the usable ones as a list and deals them out from a pool.
 * Fetch parses the text into dataNode, fills questionsData from it and then sets readingDone.
 * GetNextQuestionData removes what it draws from the pool, while the list stays whole for later
 * refills. Each complete fill also gives the game manager its new total.
 */
#include "minigames/trivia_data_reader.h"

#include <set>

#include "contests/zorl_contest_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "framework/downloads/download_limits.h"
#include "minigames/trivia_game_manager.h"

namespace taviq {
namespace {

constexpr int kOptions = 4;

bool IsContest() { return ZorlContestManager::Instance()->isPlayingContestTask; }

}  // namespace

void TRIVIA_DataReader::ReadData(int questionsToFetch) {
  StartRoutine(questionsToFetch <= 0 ? ReadFromURL() : FetchRandomQuestionsFromURL(questionsToFetch));
}

Routine TRIVIA_DataReader::ReadFromURL() { return Fetch(0); }

Routine TRIVIA_DataReader::FetchRandomQuestionsFromURL(int numberOfQuestionsToFetch) {
  return Fetch(numberOfQuestionsToFetch);
}

// Both public fetches end here, where a count of 0 or less means the whole list. If the download
// or the parsing fails, the pool is left alone and readingDone is not set, so a caller waiting for
// it goes on waiting.
Routine TRIVIA_DataReader::Fetch(int numberOfQuestionsToFetch) {
  const http::Request request = http::Get(fileURL, {.maxBytes = download_limits::kTriviaQuestionsBytes});
  co_await request.Finished();
  if (!request.Ok() || request.Body().empty()) {
    log::Warn("Trivia questions did not arrive: {}", request.Ok() ? "the list is empty" : request.Error());
    co_return;
  }
  if (!Parse(request.Body())) co_return;
  questionsData.clear();
  numberOfQuestionsToFetch <= 0 ? FillWhole() : FillRandom(numberOfQuestionsToFetch);
  SetTotal();
  // Set last, because the game manager shows the start screen as soon as it sees this, and by then
  // the pool and the total must be ready.
  readingDone = true;
}

// A text that is not an array leaves the earlier list untouched; an array replaces it, even if
// none of its questions is usable.
bool TRIVIA_DataReader::Parse(std::string_view text) {
  const Json list = Json::Parse(text);
  if (!list.IsArray()) {
    log::Warn("Trivia questions are not a JSON array");
    return false;
  }
  dataNode.clear();
  for (const Json& item : list.Items()) {
    QuestionData question{item["Question"].String(), {}};
    for (int i = 1; i <= kOptions; ++i) question.options.push_back(item["Option" + std::to_string(i)].String());
    // One empty option is enough to drop a question, since the screen is given four answers for
    // each.
    const bool isWhole = !question.question.empty() && std::ranges::none_of(question.options, &std::string::empty);
    if (isWhole) {
      dataNode.push_back(std::move(question));
    } else {
      log::Warn("Trivia questions: skipped one without its question and four options: {}", item.Dump());
    }
  }
  if (dataNode.empty()) log::Warn("Trivia questions: the list holds none that can be asked");
  return !dataNode.empty();
}

// With no list to refill from, the result is a question with empty text and no options.
QuestionData TRIVIA_DataReader::GetNextQuestionData() {
  if (questionsData.empty()) ResetData(0);
  if (questionsData.empty()) return {};
  const int drawn = random::Int(0, Count(questionsData));
  QuestionData question = std::move(questionsData[drawn]);
  // Taken out so that it cannot be drawn again before the next refill.
  questionsData.erase(questionsData.begin() + drawn);
  return question;
}

void TRIVIA_DataReader::ResetData(int numberOfQuestionsToFetch) {
  questionsData.clear();
  // Outside a contest the count is ignored and the whole list comes back.
  IsContest() && numberOfQuestionsToFetch > 0 ? FillRandom(numberOfQuestionsToFetch) : FillWhole();
  SetTotal();
}

// The question may be one that was already asked, and the total stays as it was.
void TRIVIA_DataReader::AddOneQuestion() {
  if (!dataNode.empty()) questionsData.push_back(random::Pick(dataNode));
}

void TRIVIA_DataReader::FillWhole() { questionsData = dataNode; }

// Draws indexes until enough different ones are found, and a repeated index is simply drawn again.
// Without the cap the loop could never end: 10 wanted from a list of 6 gives 6.
void TRIVIA_DataReader::FillRandom(int count) {
  // Distinct questions, so never more than the list holds.
  count = std::min(count, Count(dataNode));
  std::set<int> taken;
  while (Count(taken) < count) {
    const int index = random::Int(0, Count(dataNode));
    if (taken.insert(index).second) questionsData.push_back(dataNode[index]);
  }
}

void TRIVIA_DataReader::SetTotal() const {
  if (auto* game = Object().Get<TRIVIA_GameManager>()) game->totalQuestions = Count(questionsData);
}

}  // namespace taviq

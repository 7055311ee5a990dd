/*
 * Downloads the quiz's settings and copies them into the public fields that the other quiz
 * components read. ReadConfig starts the download, and Read parses the answer. Whoever needs the
 * values must wait for readingDone, which stays false if the download fails.
 */
#include "minigames/trivia_config_reader.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/downloads/download_limits.h"

namespace taviq {

Routine TRIVIA_ConfigReader::ReadData() {
  const http::Request request = http::Get(fileURL, {.maxBytes = download_limits::kTriviaConfigurationBytes});
  co_await request.Finished();
  if (!request.Ok() || request.Body().empty()) {
    log::Warn("Trivia configuration did not arrive: {}", request.Ok() ? "it is empty" : request.Error());
    co_return;
  }
  readingDone = Read(request.Body());
}

bool TRIVIA_ConfigReader::Read(std::string_view text) {
  const Json document = Json::Parse(text);
  if (!document.IsObject()) {
    log::Warn("Trivia configuration is not a JSON object");
    return false;
  }
  // The link and the start text are stored before the numbers, so they are kept even when a number
  // turns out to be unreadable.
  questionsFileLink = document["QuestionsLink"].String();
  startPanelInfoText = document["StartScreen Text"].String();
  // Each row sets one of the two pointers, which decides whether the member is read as a whole
  // number or as seconds.
  const struct {
    const char* member;
    int* whole;
    float* seconds;
  } numbers[] = {
      {"Total Lives", &totalLives, nullptr},
      {"Total Time", nullptr, &totalTime},
      {"Correct Ans Time", nullptr, &correctAnsTime},
      {"Wrong Ans Time", nullptr, &wrongAnsTime},
      {"Wrong Ans life", &wrongAnsLife, nullptr},
      {"Answer Show Time", nullptr, &answerShowTime},
      {"RewardVideo Lives", &rewardVideoLives, nullptr},
      {"RewardVideo Time", nullptr, &rewardVideoTime},
  };
  // In order: one that cannot be read leaves those after it as they were. A missing one reads as 0.
  for (const auto& [member, whole, seconds] : numbers) {
    const Json value = document[member];
    // A text in "Correct Ans Time", for example, ends the reading there: the total lives and total
    // time are already new, while the five settings from that one on keep their old values.
    if (value && !value.IsNumber()) {
      log::Warn("Trivia configuration: \"{}\" is not a number", member);
      return false;
    }
    if (whole) *whole = value.Int();
    if (seconds) *seconds = value.Float();
  }
  return true;
}

}  // namespace taviq

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// One question, as the screen gets it.
struct QuestionData {
  std::string question;
  std::vector<std::string> options;  ///< Four, the correct one first.
};

/// The questions, fetched from the content server each time the quiz's scene starts, and the pool of those not yet
/// asked in this pass.
class TRIVIA_DataReader : public Component {
 public:
  /// The whole list for a count of 0 or less, else that many drawn at random.
  void ReadData(int questionsToFetch);
  Routine ReadFromURL();
  Routine FetchRandomQuestionsFromURL(int numberOfQuestionsToFetch);
  /// Fills `dataNode` from the text of a list. False, with a warning, when it holds no question that can be asked.
  bool Parse(std::string_view text);

  /// Draws one from the pool and takes it out. An empty pool is first refilled with the whole list.
  QuestionData GetNextQuestionData();
  /// Refills the pool: in a contest with `numberOfQuestionsToFetch` drawn at random (all of the list for 0 or less, or
  /// for more than it holds), else with the whole list.
  void ResetData(int numberOfQuestionsToFetch);
  /// Puts one question, drawn at random from the list, into the pool.
  void AddOneQuestion();
  bool AreAllQuestionsCompleted() const { return questionsData.empty(); }

  std::string fileURL;
  std::vector<QuestionData> dataNode;       ///< Every question of the list.
  std::vector<QuestionData> questionsData;  ///< The pool.
  bool readingDone = false;

 private:
  Routine Fetch(int numberOfQuestionsToFetch);
  void FillWhole();
  void FillRandom(int count);
  void SetTotal() const;
};

}  // namespace taviq

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace taviq {

/// The quiz's settings, fetched from the content server each time its scene starts; nothing of them is stored.
class TRIVIA_ConfigReader : public Component {
 public:
  /// Null outside the quiz's scene.
  static TRIVIA_ConfigReader* Instance() { return instance; }

  /// Downloads `fileURL` and reads it; `readingDone` tells whether that worked.
  Routine ReadData();
  void ReadConfig() { StartRoutine(ReadData()); }
  /// Reads the members in their order, stopping at the first that cannot be read. False, with a warning, for a text
  /// that is not a JSON object.
  bool Read(std::string_view text);

  std::string fileURL;  ///< Of the document; a setting of the scene.
  bool readingDone = false;

  std::string questionsFileLink;
  std::string startPanelInfoText;
  int totalLives = 0;
  float totalTime = 0;        ///< Seconds on the clock when a game starts.
  float correctAnsTime = 0;   ///< Seconds added for a correct answer.
  float wrongAnsTime = 0;     ///< Seconds taken for a wrong one.
  int wrongAnsLife = 0;       ///< Lives taken for a wrong one.
  float answerShowTime = 0;   ///< Seconds for which an answer stays on the screen.
  int rewardVideoLives = 0;   ///< Given by a watched video, outside contests.
  float rewardVideoTime = 0;  ///< Seconds given by a watched video.

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<TRIVIA_ConfigReader> instance;
};

}  // namespace taviq

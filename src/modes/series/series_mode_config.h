#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace taviq {

/// The four national series, and three kinds of single match that use the same flow.
TAVIQ_ENUM(SeriesName, IndVsAus, IndVsNZ, IndVsEng, IndVsWI, ChallengeFriend, ContestTask, ZorlChallenge, None);

struct SeriesClass {
  SeriesName seriesName = SeriesName::None;
  std::string jsonPath;     ///< resource of its challenges
  std::string seriesImage;  ///< resource of its picture; may be empty
};

/// The series of the resource "SeriesModeConfig".
std::vector<SeriesClass> LoadSeriesModeConfig();

}  // namespace taviq

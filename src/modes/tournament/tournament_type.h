#pragma once

#include "engine/core/enum.h"

namespace taviq {

/// The names are part of stored keys.
TAVIQ_ENUM(TournamentType, WorldCup, Zorl, Wexbar, WorldT20Cup, AsiaCup);

/// The numbers are stored. In the two franchise leagues `Quarters` is the play-off of the top four and `SemiFinals` the
/// second qualifier.
TAVIQ_ENUM(TournamentStage, None, Leauges, Quarters, SemiFinals, Finals);

/// How a competition's knock-outs run: quarter-finals, semi-finals and a final; semi-finals and a final; or the
/// franchise leagues' play-off of the top four.
TAVIQ_ENUM(KnockOutShape, QuarterFinals, SemiFinals, PlayOff);

}  // namespace taviq

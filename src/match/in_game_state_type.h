#pragma once

#include "engine/core/enum.h"

namespace taviq {

/// The states of a match. `IGS_Default`, `IGS_WagonWheel` and `IGS_OverCompleted` have no state behind them.
TAVIQ_ENUM(InGameStateType, IGS_Default, IGS_Intro, IGS_Player_Intro, IGS_Player_Exit, IGS_Toss, IGS_GamePlay,
           IGS_Umpire, IGS_Replay, IGS_UI, IGS_WagonWheel, IGS_OverCompleted, IGS_Initial, IGS_CutScene,
           IGS_Cheerleaders, IGS_ThirdUmpire, IGS_FielderCelebrations);

}  // namespace taviq

#pragma once

#include "framework/enums.h"
#include "match/match_context.h"

namespace taviq {
class MyPlayer;
}

/// The questions about the match that a delivery asks at every turn. All are safe in a scene that lacks the answer.
namespace taviq::play {

MyPlayer* Striker();
MyPlayer* Bowler();
bool IsComputer(const MyPlayer* player);
/// The person who holds this device, as opposed to the computer or an online opponent.
bool IsUserBatting();
bool IsUserBowling();
bool IsFreeHit();

bool IsTutorial();
bool IsBattingTutorial();
/// Does nothing outside a batting lesson.
void ReportToTutorial(TutorialActions action);

void ShowRunButton(bool isShown);
void SendBatsmenRunning();

}  // namespace taviq::play

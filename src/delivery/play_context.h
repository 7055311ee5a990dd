#pragma once

#include "framework/enums.h"
#include "match/commentary/comment_type.h"
#include "match/match_context.h"

namespace taviq {
class MyPlayer;
}

/// The questions about the match that a delivery asks at every turn. All are safe in a scene that lacks the answer.
namespace taviq::play {

bool IsOnline();
/// Which end of an online match this device plays.
bool IsOnlineBatting();
bool IsOnlineBowling();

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

void Comment(CommentType type, bool interrupt = false);
/// One of the variants that begin at `type`; see `Commentator::Play`.
void CommentVariant(CommentType type, int maxVal, bool interrupt = false);
void ShowRunButton(bool isShown);
void SendBatsmenRunning();

}  // namespace taviq::play

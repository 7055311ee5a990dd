/*
 * Numbers the commentary lines and offers arithmetic on those numbers. Both the order and the
 * spelling matter: variants are reached by adding to a kind, wickets are recognised by ranges, and
 * the commentator looks up recordings in a language bundle by the kind's name.
 */
#pragma once

#include "engine/core/enum.h"

namespace taviq {

/// The kinds of commentary line. The variants of one line are consecutive.
TAVIQ_ENUM(CommentType, INTRO_1, INTRO_2, INTRO_3, FOUR_1, FOUR_2, FOUR_3, FOUR_4, SIX_1, SIX_2, SIX_3, SIX_4, BOWLED_1,
           BOWLED_2, BOWLED_3, HATTRICK, RUNOUT_NORMAL, RUNOUT_DIRECTHIT, RUNOUT_MISSED_1, RUNOUT_MISSED_2,
           FIELDING_DIVE_1, FIELDING_DIVE_2, ONERUN_1, ONERUN_2, ONERUN_3, TWORUNS_1, TWORUNS_2, TWORUNS_3, THREERUNS,
           WIDE_1, WIDE_2, WIDE_3, DEFENCE_NORMAL, DEFENCE_BACKFOOT, FREEHIT_1, FREEHIT_2, FREEHIT_3, BallMiss,
           DOT_BALL_1, DOT_BALL_2, DOT_BALL_3, LBW_1, LBW_2, LBW_3, BATSMANINTRO_1, BATSMANINTRO_2, BATSMANINTRO_3,
           BATSMANINTRO_4, BATSMANINTRO_5, IDLE_1, IDLE_2, IDLE_3, IDLE_4, IDLE_5, IDLE_6, IDLE_7, CATCH_1, CATCH_2,
           CATCH_3, CATCH_4, bowler_CrowdNoice, Batsman_Fifty, Batsman_Hundred, Batsman_TwoHundred, Catch_out,
           Batsman_Taunt, BolwerTaunt, Ing_1, Ing_2, Ing_end, TestMatch_1_start, TestMatch_1_End, TestMatch_2_start,
           TestMatch_2_End, TestMatch_3_start, TestMatch_3_End, TestMatch_4_start, TestMatch_4_End, TestMatch_5_start,
           TestMatch_5_End, BOWLED_VARITION1, BOWLED_VARITION2, FOUR_SHOT_1, FOUR_SHOT_2, SIX_SHOT_1, SIX_SHOT_2,
           Batsman_150, Batsman_250, Toss_1, Toss_2, ChooseBatting_1, ChooseBatting_2, ChooseBowling_1, ChooseBowling_2,
           Batsman_300, HitSixerIntro_1, HitSixerIntro_2, HitSixerHitSix_1, HitSixerHitSix_2, HitSixerHitSix_3,
           HitSixerHitSix_4, HitSixerBowlerCrowdNoise_1);

// Has to equal the number of kinds above. The commentator sizes its clip table with it and indexes
// that table by kind, so a new kind without a higher count would fall outside.
inline constexpr int kCommentTypeCount = 101;

/// Whether the line calls a batsman out. Such a line is said however recently it was last said.
constexpr bool CallsAWicket(CommentType type) {
  using enum CommentType;
  // Both ends are included. The first range takes in HATTRICK and stops short of RUNOUT_MISSED_1,
  // so a kind inserted inside a range becomes a wicket call.
  const auto between = [type](CommentType first, CommentType last) { return type >= first && type <= last; };
  return between(BOWLED_1, RUNOUT_DIRECTHIT) || between(LBW_1, LBW_3) || between(CATCH_1, CATCH_4) ||
         between(BOWLED_VARITION1, BOWLED_VARITION2);
}

/// The kind `steps` places after `type`.
constexpr CommentType Variant(CommentType type, int steps) {
  // Variant(FOUR_1, 2) is FOUR_3. Nothing is checked here: the caller must keep `steps` within the
  // line's own variants.
  return static_cast<CommentType>(static_cast<int>(type) + steps);
}

}  // namespace taviq

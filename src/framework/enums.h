/*
 * Fixes the numbers and names of the choices that the game passes around and stores. A member
 * without a number of its own takes the one before it plus one, and the first starts at 0, so
 * inserting one in the middle shifts what follows. Where None or NONE is 0 a zeroed value means no
 * choice, but several lists give 0 to a real choice or start at -1, -2 or 1. Lists that look alike
 * are often numbered differently, so convert between them case by case rather than by a cast.
 */
#pragma once

#include "engine/core/enum.h"

// The game's shared vocabulary. Saves, data documents and network messages carry these numbers and names, odd spellings
// included: append to an enumeration, but never reorder or rename.

namespace taviq {

// ---- Match and rules

TAVIQ_ENUM(GameMode, None, Story, Challenge, Exibition, Tournament, MultiPlayerChallenge, BattingChallenges, QuickPlay,
           TimerMode, DragRace, WicketKeeping, TestMatch, DailyChallenge, MultiPlayer, Series, Dominator, HitSixer);
// No None here: a zeroed value is Batting, which in SessionType is 1.
TAVIQ_ENUM(MultiplayerChallengeType, Batting, Bowling);
/// The choices of an overs carousel; not in ascending order.
TAVIQ_ENUM(Overs, Thirty, Twenty, Ten, Three, Fifty);
/// The player's stored choice.
TAVIQ_ENUM(GameDiffulty, Easy, Hard);
/// Indexes the shot-timing windows.
TAVIQ_ENUM(Difficulty, Standard, Impossible, Insane);
/// A menu's difficulty buttons.
TAVIQ_ENUM(DifficultyLevel, Easy, Normal, Legend);
TAVIQ_ENUM(MatchKind, singlesession, multisession);
/// The surface of the pitch.
TAVIQ_ENUM(GroundType, Green, Dusty, Dead);
TAVIQ_ENUM(ClimateType, Day, Cloudy, Night);
// Batting and TeamBatting are separate members, 1 and 4, as are Bowling and TeamBowling, 2 and 5,
// so a test for either side of the game has to name both.
TAVIQ_ENUM(SessionType, None, Batting, Bowling, Fielding, TeamBatting, TeamBowling, Extras);
TAVIQ_ENUM(SessionStatus, None, Available, Active, InActive);
TAVIQ_ENUM(WicketType, None, Bowled, LBW, Caught, Runout, Stumped);
// Valid is 0, and a no-ball is either 2 or 3, so a check for one must cover both.
TAVIQ_ENUM(BallType, Valid, Wide, LegNoBall, HighNoBall);
TAVIQ_ENUM(ByesType, None, LegBye, Bye);
// NONE is -1, which leaves 0 to 3 for OFF to WIDE: rule it out before using the value as an index.
// A zeroed value is OFF.
TAVIQ_ENUM(BallDirection, NONE = -1, OFF, STRAIGHT, LEG, WIDE);
// NONE is -2 and HEIGHT_WIDE follows as -1, so the lengths from short to full are 0, 1 and 2; two
// members, not one, are negative.
TAVIQ_ENUM(BallLength, NONE = -2, HEIGHT_WIDE, SHORT_LENGTH, GOOD_LENGTH, FULL_LENGTH);
/// None has no value of its own: it is, and prints as, RightArmMediumPace.
TAVIQ_ENUM(BowlingStyle, RightArmMediumPace, LeftArmMediumPace, RightArmPace, LeftArmPace, RightArmOffSpin,
           RightArmLegSpin, LeftArmOffSpin, LeftArmLegSpin, None = 0);
// Right comes first here, as 1, and left second, as 2; PlayerSide has them the other way round, so
// a cast between the two swaps sides.
TAVIQ_ENUM(BattingStyle, None, RightHand, LeftHand);
TAVIQ_ENUM(PlayerType, None, BatsMan, Bowler, AllRounder, WicketKeeper);
TAVIQ_ENUM(PlayerSide, None, Left, Right);
TAVIQ_ENUM(PlayerPosition, None, Batting, BattingLeft, BattingRight, RunnerLeft, RunnerRight);
TAVIQ_ENUM(RunState, None, Running, Reached);
// Both is 3, the same as 1 and 2 joined as bits, here and in BallSkillType. A member appended here
// would be 4 and share no bit with Power or Skill.
TAVIQ_ENUM(BatSkillType, None, Power, Skill, Both);
TAVIQ_ENUM(BallSkillType, None, Swing, Speed, Both);
TAVIQ_ENUM(BowlingMode, None, Swipe, AI);
TAVIQ_ENUM(BowlingStates, None, Default, BowlingSideSelection, DirectionSelection, MarkerPlacement, BowlingMeterInput);
TAVIQ_ENUM(PlayerInputData, None);
// The number is one less than the stars: ThreeStar is 2. ChallengeStarType, where Star_Three is 3,
// counts them directly.
TAVIQ_ENUM(StarType, OneStar, TwoStar, ThreeStar);

// ---- Controls and cameras

TAVIQ_ENUM(SwipeDirection, None, Up, Right, Down, Left, UpRight, Upleft, DownRight, DownLeft);
TAVIQ_ENUM(SwipeLength, Short, Long);
TAVIQ_ENUM(BattingControlsType, None, Swipe, Tap);
// Starts at 1, so its numbers agree with BattingControlsType: 1 for swiping, 2 for tapping. A
// zeroed value is no member at all.
TAVIQ_ENUM(InputControl, swipe = 1, Tap);
TAVIQ_ENUM(BattingHUDArrangement, TwoHanded, RightHanded, LeftHanded);
TAVIQ_ENUM(CameraView, Front, Back);
TAVIQ_ENUM(CameraID, None, Default, BattingIdle, BattingBroadCast, BattingThirdPerson, StadiumIntro, RunningOrtho,
           Runout, UICamera, KeeperView, Cheerleaders, FielderCelebrations, Replay);
// Agrees with CameraID up to 4 only. From there the lists part: Replay is 15 here and 12 there,
// and 12 here is KeeperView.
TAVIQ_ENUM(CameraStates, None, Default, BattingIdle, BattingBroadCast, BattingTP, FollowBall, BowlingIdle, Bowling,
           Feilding, CatchingMinigame, StadiumIntro, Runout, KeeperView, Cheerleaders, FielderCelebrations, Replay);
TAVIQ_ENUM(CameraRadius, none, innerRadius, MiddleRadius, OuterRadius);

// ---- Teams

/// 1-10, 31-33 and 36 are national sides, 12-19 and 34-35 the Zorl league, 20-27 the Wexbar league, 28-30 all-stars.
TAVIQ_ENUM(Nation, None, India, Pakistan, SouthAfrica, Australia, NewZealand, WestIndies, England, Bangladesh, SriLanka,
           Afghanisthan, Custom, BangaloreBisons, KolkataComets, MumbaiBlasters, PuneFalcons, PunjabPanthers,
           HyderabadHerons, DelhiLions, GujaratTigers, SydneySails, BrisbaneChampion, MelbourneRiders, PerthBlasters,
           SydneyFighter, MelbourneChampions, AdelaideChallengers, HobartRiders, VariziVudUzuve, Tolvar11, Taviq11,
           Oman, HongKong, UnitedArabEmirates, RajasthanCamels, ChennaiCyclones, Zimbabwe);
/// Equal to Nation up to 10; GameManager converts the rest.
TAVIQ_ENUM(StoryModeNations, None, India, Pakistan, SouthAfrica, Australia, NewZealand, WestIndies, England, Bangladesh,
           SriLanka, Afghanisthan, Hillvale, Pune, Chennai, Bangaluru, Punjab, Plainsford, Bengal, ZoneSide,
           Stonebridge, Riverton, Hyderabad, Rajasthan, Mumbai, Zimbabwe, DelhiLions, GujaratTigers, KolkataComets,
           BangaloreBisons);
enum class League {};

// ---- Modes, challenges and rewards

/// A section of the main menu.
TAVIQ_ENUM(MMMode, Story, Keeping, BikeMode, Cricket);
// Kinds of goal are not grouped by number: runs are 3, 5 and 12, sixes and fours 9, 10 and 14.
// Test for the members by name, since a range would take in others.
TAVIQ_ENUM(ChallengeType, None, CompleteOvers, CompleteOversOrThreeStars, ScoreRuns, ScoreBoundaries,
           ScoreRunsNoBoundaries, HoldToWicket, TakeWickets, RestrictScore, ScoreSixes, ScoreFours, Keeping,
           ScoreRunsNoWicket, PlayerScore, ScoreFoursAndSixes, PlayerWickets);
// Both endings lie above InProgress, which is 1: Completed is 2 and Failed 3, so a finished
// challenge is not always a completed one.
TAVIQ_ENUM(ChallengeStatus, None, InProgress, Completed, Failed);
TAVIQ_ENUM(ChallengeStarType, NotCompleted, Star_One, Star_Two, Star_Three);
// Story, series and super sixes have two members each, the one for a challenge first and the one
// for the mode next: 6 and 7, 12 and 13, 14 and 15.
TAVIQ_ENUM(GameCompleteType, None, ExhibitionMatchComplete, TournamentMatchComplete, TournamentKnockOut,
           TournamentComplete, TimerModeComplete, StoryModeChallengeCompleted, StoryModeCompleted, ChallengeCompleted,
           TestMatchComplete, DailyChallengeCompleted, MultiplayerModeCompleted, SeriesModeChallengeCompleted,
           SeriesModeCompleted, SuperSixesChallengeCompleted, SuperSixesCompleted);
TAVIQ_ENUM(RewardType, Login, Sharing, Invite, WinTestMatches, OversBowled, WicketsTaken, RunsScored, WinsCount,
           HalfCenturies, Centuries, FoursCount, SixesCount);
TAVIQ_ENUM(RewardBonusType, Coins, XP);
// Counts from 1 to 11, so a list that starts at 0 needs the number less one.
TAVIQ_ENUM(AchievementNames, Conqueror = 1, Achiever, Three_is_a_treat, Two_is_better_than_one, Centurion, Rock_solid,
           Hunger_for_wickets, First_win, Maiden_Wicket, Six_sixes, Immortality);
TAVIQ_ENUM(LeaderboardNames, Wins = 1, Fours, Sixes, TImerModeScore, KeeperMode, TotalScore, Wickets);
TAVIQ_ENUM(LoadingTipType, Exhibition, Tournament, Multiplayer, BattingChallenge, BowlingChallenge, Common, Keeper,
           Bike);
// MAX is 3, the number of tutorials before it, and no tutorial itself; a member appended after it
// falls outside that count.
TAVIQ_ENUM(TutorialType, BattingSwipe, BattingTap, Bowling, MAX);
TAVIQ_ENUM(TutorialStates, Default, ShotTypeTutorial, BatsManMovementTutorial, BattingTimingMeterTutorial,
           DeffenceTutorial, PlayShot, RunTutorial, BowlingTutorial, TrailABall, Stumping, TutorialComplete);
/// An event carries one action. The last two are not single bits, so never use these as a mask.
TAVIQ_ENUM(TutorialActions, None = 0, TapAnywhere = 1, SetShotTypeGround = 2, SetShotTypeLoft = 4, MoveBatsman = 8,
           SwipeLeft = 16, SwipeRight = 32, SwipeDownLeft = 64, SwipeUp = 128, PressRunButton = 256, ConnectShot = 512,
           Deffend = 1024, SwipeDown = 1025, StumpingPreview = 1026);
TAVIQ_ENUM(TutorialStatus, None, InProgress, Finished);

// ---- Store and data

TAVIQ_ENUM(StoreITemType, None, MAINSTORE, BAT, BALL, COINS, PACKS, MODE, SPECIALSHOTS, TOURNAMENTS, REVIVES, OTHERS);
// Not the numbers of StoreITemType: 2 is Ball here and BAT there, 4 is Costume here and COINS
// there.
TAVIQ_ENUM(StoreCategory, None, Bat, Ball, HeadGear, Costume, Coins);
/// Bats are 0-22 and balls 23-31.
TAVIQ_ENUM(StoreItems, None = -1, ClassicBat, AdvancedBat1, AdvancedBat2, Probat, Hockeystick, VardrakeBat, BaseballBat,
           Fatbat, StoneAgeBat, GolfBat, ClassicBat2, AdvancedBat3, AdvancedBat4, Probat2, Hockeystick2, VardrakeBat2,
           BaseballBat2, BaseballBat3, BaseballBat4, BaseballBat5, Fatbat2, StoneAgeBat2, GolfBat2, ClassicBall,
           AdvancedBall1, AdvancedBall2, Proball1, Proball2, CrazyBall1, CrazyBall2, CorkBall, PlasticBall, TitanPack,
           GoldenPack, CustomTeamPack, TimerMode, QuickPlay);
enum class StorePopUpType {};
// The names differ in part from FileName's: SuperSixesChallenges here is SuperSixesChallenge
// there, and DominatorModeCategory is DominatorCategory. A name from one list need not exist in
// the other.
TAVIQ_ENUM(DataType, None, PlayerUIDs, PlayerProperties, BatProperties, BallProperties, TeamInfo, StoreInfo,
           AchivementsData, LeaderBoardsData, DailyRewardsData, PlayersChallengeMode, PlayersChallengeMode_Countries,
           DominatorModeCategory, DominatorModeChallenges, ZorlChallenges, SuperSixesChallenges);
/// Keys of the player profile's values.
TAVIQ_ENUM(Stats, Challenge_1, Challenge_2, Challenge_3, Challenge_4, Challenge_5, noOfOvers, noOfRunsToWin, Result,
           PlayerStats, TotalRunScored, TotalNoOfFours, TotalNoOfSixes, TotalNoOfWickets, TotalNoOfWins, Coins,
           TotalNoOfHatTrickWickets, TotalNoOfTournamentWins, ConsecutiveWinsAllModes, TotalNoOfHalfCenturies,
           TotalNoOfCenturies);
// None is -1, so a zeroed value is English, and None must be ruled out before the value serves as
// an index.
TAVIQ_ENUM(Language, None = -1, English, Hindi);

// ---- Scenes, screens and sounds

TAVIQ_ENUM(Scenes, MainMenu, Loading, Demo, InGameStadiumA_DAY, InGameStadiumA_NIGHT, PlayerProfileSystem, KeeperMode,
           DragRace, InGameStadium_Beach, InGameStadium_City, InGameStadium_Colombo, InGameStadium_Galle,
           InGameStadium_Ombrel_Open, InGameStadium_Ombrel_Closed, InGameStadium_Riverside, InGameStadium_Pune,
           InGameStadium_Ice, InGameStadium_Harbour, InGameStadium_Dubai, InGameStadium_Parkland, InGameStadium_3,
           Stadium_Pendro_1_Day, Stadium_Pendro_1_Night, Stadium_Pendro_1_Cloudy, Stadium_Pendro_2_Day,
           Stadium_Pendro_2_Night, Stadium_Pendro_2_Cloudy, Stadium_Pendro_3_Day, Stadium_Pendro_3_Cloudy,
           Stadium_Pendro_3_Night, Bowling, NONE);
// NONE comes first here but last in Scenes, where 0 is MainMenu. Donot_Usethis holds 12: taking it
// out would move CustomTeam from 13 to 12 and shift each screen after it.
TAVIQ_ENUM(UIScreenID, NONE, TapToPlay, loginScreen, MainMenu, Challenges, EX_Challenge, Exibition, EX_Exibition,
           PlayerProfile, Multiplayer, Practice, Tournaments, Donot_Usethis, CustomTeam, PointTable,
           Tournaments_MatchCenter, Tournaments_MatchesInfoCenter, Tournament_MatchComplete, Tournament_KnockOut, Store,
           Ex_Store, Achievements, Options, LevelSelection, Credits, HUD, PauseMenu, GameOver, Settings, Toss,
           ScoreCard, BowlerSelection, Tutorial, SessionOver, Initial, ChallengeInfo, ChallengeBatsmanInfo,
           ChallengeBowlerInfo, ChallengeComplete, TimeFrame, Tournaments_SemiFinal, Tournaments_WorldCupWin,
           ClaimRewards, TimerMode, QuickPlay, StoryComicPanel, TestMatchModeUI, KeeperHUD, StoreCoinsScreen,
           GamesScreen, ReviveUIScreen, ContestMenu, ContestHighScores, PostScreenShot, DailyChallengeScreen,
           RewardsScreen, BeachExhibition, LeaguesScreen, OnlinePlayersScreen, BatsmenIntro, TournamentOverScreen,
           MultiplayerScreen_MainMenu, DailyRewards, MultiplayerExit, MailBoxScreen, LiveChallenges, ChallengeFriends,
           ZorlContest, ZorlContestTermsAndInfo, ZorlLiveChallenge, GiftScreen, ChallengeFriendGameOver, TaskEndScreen,
           LastWeeksWinnerScreen, Dominator, DominatorChallenge, HitSixerChallengeScreen, ChallengeFriendScreen,
           SuperSixesScreen, MultiplayerRequests);
TAVIQ_ENUM(UIPopupType, Info, Prompt, Timed, Static);
TAVIQ_ENUM(ButtonSounds, _buttonClick, ClaimRewards);
/// Sound cues of a match.
TAVIQ_ENUM(AudioStates, Ball_Body, Ball_Hit_Pad, Ball_Pitch, Bat_whoosh, Bat_Big_Hit, Bowled, CrowdNoise, CaughtOut,
           CrowdApalause, CHeering_BigHits, Bat_Defence_Shot, Bat_Normal_Shot, Bat_Edge, RunOut, missedBall,
           Bowled_CrowdNoise, Loft_CrowdSound, Appeal, BowlingMachineSound, Timer_Slow, Timer_Fast, Timer_Horn,
           BowlerSound, HitSixerCrowdSound, HitSixerCheerLeaderSound);

/// The edition of the game: it picks data sets, downloads and extra teams.
TAVIQ_ENUM(GameType, Taviq, Pendro, Corvane);

}  // namespace taviq

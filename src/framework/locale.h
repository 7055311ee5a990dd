/*
 * Gives the interface its wording as named compile-time constants, so a mistyped name fails to
 * build instead of showing a wrong text at run time. The struct holds no changing state and needs
 * no object: a text is read as Locale::kPlay, and one with placeholders is filled before it is
 * shown. The pointers refer to string literals, which live as long as the program, so they may be
 * kept and must not be freed or written through. Comparing two constants with == compares
 * addresses, not letters.
 */
#pragma once

namespace taviq {

/// The fixed English texts of the interface. TextUtils::Get fills the placeholders {0}, {1} and {2}.
struct Locale {
  // Team names
  static constexpr const char* kAdelaideChallengers = "AdelaideChallengers";
  // The text is the constant's own name without the k, so names of several words are run together,
  // as in NewZealand, and a screen that prints one as it stands shows no gap. Each team also has a
  // code in the next group under the same name with Short in front, as kIndia and kShortIndia; a
  // new team needs both.
  static constexpr const char* kAfghanisthan = "Afghanisthan";
  static constexpr const char* kAustralia = "Australia";
  static constexpr const char* kBangaloreBisons = "BangaloreBisons";
  static constexpr const char* kBangaluru = "Bangaluru";
  static constexpr const char* kBangladesh = "Bangladesh";
  static constexpr const char* kBengal = "Bengal";
  static constexpr const char* kBrisbaneChampion = "BrisbaneChampion";
  static constexpr const char* kChennai = "Chennai";
  static constexpr const char* kChennaiCyclones = "ChennaiCyclones";
  static constexpr const char* kDelhiLions = "DelhiLions";
  static constexpr const char* kEngland = "England";
  static constexpr const char* kGujaratTigers = "GujaratTigers";
  static constexpr const char* kHillvale = "Hillvale";
  static constexpr const char* kHobartRiders = "HobartRiders";
  static constexpr const char* kHongKong = "HongKong";
  static constexpr const char* kHyderabad = "Hyderabad";
  static constexpr const char* kHyderabadHerons = "HyderabadHerons";
  static constexpr const char* kIndia = "India";
  static constexpr const char* kKolkataComets = "KolkataComets";
  static constexpr const char* kMelbourneChampions = "MelbourneChampions";
  static constexpr const char* kMelbourneRiders = "MelbourneRiders";
  static constexpr const char* kMumbai = "Mumbai";
  static constexpr const char* kMumbaiBlasters = "MumbaiBlasters";
  static constexpr const char* kNewZealand = "NewZealand";
  static constexpr const char* kOman = "Oman";
  static constexpr const char* kPakistan = "Pakistan";
  static constexpr const char* kPerthBlasters = "PerthBlasters";
  static constexpr const char* kPlainsford = "Plainsford";
  static constexpr const char* kPune = "Pune";
  static constexpr const char* kPuneFalcons = "PuneFalcons";
  static constexpr const char* kPunjab = "Punjab";
  static constexpr const char* kPunjabPanthers = "PunjabPanthers";
  static constexpr const char* kRajasthan = "Rajasthan";
  static constexpr const char* kRajasthanCamels = "RajasthanCamels";
  static constexpr const char* kRiverton = "Riverton";
  static constexpr const char* kSouthAfrica = "SouthAfrica";
  static constexpr const char* kSriLanka = "SriLanka";
  static constexpr const char* kStonebridge = "Stonebridge";
  static constexpr const char* kSydneyFighter = "SydneyFighter";
  static constexpr const char* kSydneySails = "SydneySails";
  static constexpr const char* kTaviq11 = "Taviq11";
  static constexpr const char* kTolvar11 = "Tolvar11";
  static constexpr const char* kUnitedArabEmirates = "UnitedArabEmirates";
  static constexpr const char* kVariziVudUzuve = "VariziVudUzuve";
  static constexpr const char* kWestIndies = "WestIndies";
  static constexpr const char* kZimbabwe = "Zimbabwe";
  static constexpr const char* kZoneSide = "ZoneSide";

  // Team codes
  static constexpr const char* kShortAdelaideChallengers = "ADC";
  // The codes are written by hand and follow no single rule: England gives ENG, but SydneySails
  // gives SSX. A code therefore cannot be computed from the name and has to be looked up here.
  static constexpr const char* kShortAfghanisthan = "AFG";
  static constexpr const char* kShortAustralia = "AUS";
  static constexpr const char* kShortBangaloreBisons = "BNG";
  // The same code as the team above. Seven pairs share one in this way, the others being CNI, HYD,
  // MBI, PNE, PJB and RJS, so a code does not tell which team is meant. The full names are all
  // different and do.
  static constexpr const char* kShortBangaluru = "BNG";
  static constexpr const char* kShortBangladesh = "BAN";
  // Here the code is the whole name, six letters, and kShortZoneSide has eight. The others have
  // two or three, so a column of codes needs room for the longest and not just for three letters.
  static constexpr const char* kShortBengal = "Bengal";
  static constexpr const char* kShortBrisbaneChampion = "BRC";
  static constexpr const char* kShortChennai = "CNI";
  static constexpr const char* kShortChennaiCyclones = "CNI";
  static constexpr const char* kShortDelhiLions = "DHL";
  static constexpr const char* kShortEngland = "ENG";
  static constexpr const char* kShortGujaratTigers = "GJT";
  static constexpr const char* kShortHillvale = "HLV";
  static constexpr const char* kShortHobartRiders = "HBR";
  // Two letters, as with NZ, SA, SL and WI. Code that takes a third letter by index finds the
  // terminating zero there.
  static constexpr const char* kShortHongKong = "HK";
  static constexpr const char* kShortHyderabad = "HYD";
  static constexpr const char* kShortHyderabadHerons = "HYD";
  static constexpr const char* kShortIndia = "IND";
  static constexpr const char* kShortKolkataComets = "KLC";
  static constexpr const char* kShortMelbourneChampions = "MCP";
  static constexpr const char* kShortMelbourneRiders = "MRD";
  static constexpr const char* kShortMumbai = "MBI";
  static constexpr const char* kShortMumbaiBlasters = "MBI";
  static constexpr const char* kShortNewZealand = "NZ";
  static constexpr const char* kShortOman = "OMN";
  static constexpr const char* kShortPakistan = "PAK";
  static constexpr const char* kShortPerthBlasters = "PRT";
  static constexpr const char* kShortPlainsford = "PLF";
  static constexpr const char* kShortPune = "PNE";
  static constexpr const char* kShortPuneFalcons = "PNE";
  static constexpr const char* kShortPunjab = "PJB";
  static constexpr const char* kShortPunjabPanthers = "PJB";
  static constexpr const char* kShortRajasthan = "RJS";
  static constexpr const char* kShortRajasthanCamels = "RJS";
  static constexpr const char* kShortRiverton = "RVT";
  static constexpr const char* kShortSouthAfrica = "SA";
  static constexpr const char* kShortSriLanka = "SL";
  static constexpr const char* kShortStonebridge = "STB";
  static constexpr const char* kShortSydneyFighter = "SFT";
  static constexpr const char* kShortSydneySails = "SSX";
  static constexpr const char* kShortTaviq11 = "TXI";
  static constexpr const char* kShortTolvar11 = "WXI";
  static constexpr const char* kShortUnitedArabEmirates = "UAE";
  static constexpr const char* kShortVariziVudUzuve = "VVU";
  static constexpr const char* kShortWestIndies = "WI";
  static constexpr const char* kShortZimbabwe = "ZMB";
  static constexpr const char* kShortZoneSide = "ZoneSide";

  // Labels
  static constexpr const char* kBalls = "BALLS";
  // The capitals belong to the text, so a screen gets them without converting anything. In this
  // group kLeftHand, kRightHand and kTarget are the ones in mixed case.
  static constexpr const char* kBats = "BATS";
  static constexpr const char* kBeachModeOverSelection = "BEACH MODE OVER SELECTION";
  static constexpr const char* kBeachTeamSelection = "BEACH TEAM SELECTION";
  static constexpr const char* kBuy = "BUY";
  static constexpr const char* kCancel = "CANCEL";
  static constexpr const char* kCareer = "CAREER";
  static constexpr const char* kChooseYourTeam = "CHOOSE YOUR TEAM";
  static constexpr const char* kCoins = "COINS";
  static constexpr const char* kComingSoon = "COMING SOON";
  static constexpr const char* kConfirmBuy = "CONFIRM BUY";
  static constexpr const char* kContestCompleted = "CONTEST COMPLETED";
  static constexpr const char* kContinue = "CONTINUE";
  static constexpr const char* kCurrentlyRunning = "CURRENTLY RUNNING";
  static constexpr const char* kEarly = "EARLY";
  static constexpr const char* kEquip = "EQUIP";
  static constexpr const char* kGameplay = "GAMEPLAY";
  static constexpr const char* kGood = "GOOD";
  static constexpr const char* kGoodShot = "GOOD SHOT";
  static constexpr const char* kGreat = "GREAT";
  static constexpr const char* kJoin = "JOIN";
  static constexpr const char* kLate = "LATE";
  static constexpr const char* kLeaderboard = "LEADERBOARD";
  static constexpr const char* kLocked = "LOCKED";
  // Cricket describes a batter by the hand and a bowler by the arm, which is why kLeftArm and
  // kRightArm exist beside this pair. The texts differ, so one pair cannot stand in for the other.
  static constexpr const char* kLeftHand = "LeftHand";
  static constexpr const char* kMiss = "MISS";
  static constexpr const char* kNext = "NEXT";
  static constexpr const char* kNotNow = "NOT NOW";
  static constexpr const char* kOpponent = "OPPONENT";
  static constexpr const char* kOverSelection = "OVER SELECTION";
  static constexpr const char* kPlay = "PLAY";
  static constexpr const char* kPlayers = "PLAYERS";
  static constexpr const char* kPlayerStats = "PLAYER STATS";
  static constexpr const char* kPlt = "PLT";
  static constexpr const char* kRank = "RANK";
  static constexpr const char* kRejected = "REJECTED";
  static constexpr const char* kRematch = "REMATCH";
  static constexpr const char* kRevives = "REVIVES";
  static constexpr const char* kRun = "RUN";
  static constexpr const char* kRightHand = "RightHand";
  static constexpr const char* kSelectBowler = "SELECT BOWLER";
  static constexpr const char* kStadiums = "STADIUMS";
  static constexpr const char* kStar = "STAR";
  static constexpr const char* kStars = "STARS";
  static constexpr const char* kTestMatch = "TEST_MATCH";
  static constexpr const char* kTestMatchOverSelection = "TEST MATCH OVER SELECTION";
  static constexpr const char* kTournaments = "TOURNAMENTS";
  static constexpr const char* kTarget = "Target";
  static constexpr const char* kUpcoming = "UPCOMING";
  static constexpr const char* kWaiting = "WAITING";
  static constexpr const char* kWatchVideo = "WATCH VIDEO";
  static constexpr const char* kWinners = "WINNERS";
  // This and the next text name no opponent and can be shown as they are. kYouLostAgainst and
  // kYouWonAgainst are the forms with a placeholder for the name.
  static constexpr const char* kYouHaveLostTheMatch = "YOU HAVE LOST THE MATCH";
  static constexpr const char* kYouHaveWonTheMatch = "YOU HAVE WON THE MATCH";

  // Toss
  static constexpr const char* kAiTossDecision = "{0} choose to {1}";
  // Fits {1} of kAiTossDecision. The template ends at that placeholder, so the full stop has to
  // come from here: with India as {0} the result is "India choose to BAT."
  static constexpr const char* kAiTossDecisionBat = "BAT.";
  static constexpr const char* kAiTossDecisionBowl = "BOWL.";
  // A new sentence follows {0} with no full stop between, so the filling has to bring its own. A
  // finished kAiTossDecision does: "You have lost the toss, India choose to BAT. Would you like to
  // change?" That inner text must be filled first, as both templates use the number {0}.
  static constexpr const char* kTossLost = "You have lost the toss, {0} Would you like to change?";
  // The opponent has still to decide when this is shown, so there is no decision to fill in and
  // the text has no placeholder.
  static constexpr const char* kTossLostMp = "You have lost the toss, Please wait your opponent decides to bat or ball";
  static constexpr const char* kTossWon = "You have won the toss, choose batting or bowling";

  // Match play and scoring
  static constexpr const char* kBallsFaced = "BALLS FACED {0}";
  static constexpr const char* kBest = "Best";
  static constexpr const char* kBowler = "Bowler";
  // The help texts carry their number in the name but stand in alphabetical order, so Three comes
  // before Two. By number they go from the bowling side and swing, through the speed, to the ball
  // marker.
  static constexpr const char* kBowlingHelpOne = "Choose bowling side, tap anywhere on screen to stop the swing meter.";
  static constexpr const char* kBowlingHelpThree =
      "Hold and drag the blinking ball marker to position Line and Length.";
  // The sentence states a rule of play, that stopping the meter in its red area gives a no ball,
  // so it has to change together with that rule.
  static constexpr const char* kBowlingHelpTwo =
      "Tap anywhere on screen to stop Bowling speed meter, if it enters red area its a No Ball.";
  static constexpr const char* kCompleted = "Completed";
  static constexpr const char* kGround = "Ground";
  static constexpr const char* kLeftArm = "LeftArm";
  static constexpr const char* kLegSpinner = "Leg Spinner";
  static constexpr const char* kLoft = "Loft";
  static constexpr const char* kMediumPacer = "Medium pacer";
  static constexpr const char* kMeters = "Meters";
  static constexpr const char* kNotAvailble = "Not Available";
  static constexpr const char* kNotOut = "Not Out";
  static constexpr const char* kOffSpinner = "Off-Spinner";
  static constexpr const char* kOut = "Out";
  // The colon is part of the text, as in kOversLeft and kZoom, so a caller that adds its own shows
  // two. No space follows it: appending 5 directly gives "Overs:5".
  static constexpr const char* kOvers = "Overs:";
  static constexpr const char* kOversLeft = "Overs Left:";
  static constexpr const char* kPacer = "Pacer";
  static constexpr const char* kRightArm = "RightArm";
  // Filled with 12 this reads "NEED 12 RUNS". kRunsInfoInBalls in the last group is the longer
  // form that also tells the balls left and takes two values.
  static constexpr const char* kRunsInfo = "NEED {0} RUNS";
  static constexpr const char* kScore = "Score";
  static constexpr const char* kSelectBatsman = "Select Batsman";
  static constexpr const char* kSkipInnings = "Skip Innings";
  // The name differs from kStars, which is the plain "STARS", by nothing but the case of its last
  // letter, so a slip between them still compiles and shows the other text. The bracketed ending
  // serves one star and several alike, as it does in kWicketS.
  static constexpr const char* kStarS = "Star(s)";
  static constexpr const char* kTapToContinue = "Tap To Continue";
  // Early, good, late and perfect stand together here; the text for a missed ball, kTimingMiss, is
  // in the last group. A change to the style of these messages has to reach that one too.
  static constexpr const char* kTimingEarly = "Timed Early!";
  static constexpr const char* kTimingGood = "Good Timing!";
  static constexpr const char* kTimingLate = "Late Timing!";
  static constexpr const char* kTimingPerfect = "Perfect Timing!";
  static constexpr const char* kWaitingForOpp = "WAITING FOR OPPONENT";
  static constexpr const char* kWicketS = "WICKET(S)";

  // Tutorial
  static constexpr const char* kBattingTutDown = "Swipe DOWN to play deffence.";
  // The \n inside the text starts a second line at "let's", so the label that shows it needs room
  // for at least two lines.
  static constexpr const char* kBattingTutOne =
      "Swipe in any direction to play a shot,\nlet's try now swipe in the direction displayed to play the Shot.";
  static constexpr const char* kBattingTutUp = "Swipe UP to play deffence.";
  static constexpr const char* kBowlingTutFieldPreset = "Choose your fielding preset by tapping on one of these dots";
  static constexpr const char* kBowlingTutMoveMarker = "Move Marker anywhere on highlighted area";
  // One text serves two kinds of bowler: to the left is leg spin for a spinner and an out-swinger
  // for a swing bowler, and kBowlingTutSwipeDirRight gives the opposite pair. Exchanging the two
  // strings would teach the wrong direction.
  static constexpr const char* kBowlingTutSwipeDirLeft = "Swipe Left for LegSpin/OutSwinger";
  static constexpr const char* kBowlingTutSwipeDirRight = "Swipe Right for OffSpin/InSwinger";
  static constexpr const char* kBowlingTutSwipeDirUp =
      "Swipe Up for straight delivery. The faster you swipe the faster the ball goes?";
  static constexpr const char* kBowlingTutSwipeTiming = "swipe before it reaches NO BALL AREA";
  static constexpr const char* kDefendo = "DEFENDO!!!";
  static constexpr const char* kTutCompleteWellDone = "Well Done.  Lets Get Real";
  // The counterpart for the other kind of shot, kTutGroundShot, is in the last group, so rewording
  // this step means visiting both places.
  static constexpr const char* kTutLoftShot = "Now let's give a try for Lofted shot, select Loft Shot.";

  // Results
  static constexpr const char* kChallengeComplete = "CHALLENGE\u00A0COMPLETE!";
  static constexpr const char* kClaim = "Claim";
  static constexpr const char* kClaimed = "Claimed";
  static constexpr const char* kCurrentScore = "Current Score";
  static constexpr const char* kDailyObjComplete = "DAILY OBJECTIVE COMPLETE!";
  static constexpr const char* kDailyObjLost = "YOU HAVE LOST DAILY OBJECTIVE!";
  static constexpr const char* kFailed = "FAILED!";
  static constexpr const char* kHighScore = "HighScore";
  // In cricket a tie is a finished match with level scores, while a draw is a match left
  // unfinished. This text and kTie therefore cannot replace kMatchDraw.
  static constexpr const char* kItSATie = "IT's A TIE";
  static constexpr const char* kKo = "KO!";
  static constexpr const char* kLostChallenge = "YOU HAVE LOST THE CHALLENGE!";
  // The short form, fit for a heading; kYouLostTourn says the same as a whole sentence. kTournWon
  // and kYouWonTourn are the same two forms for a win.
  static constexpr const char* kLostTourn = "LOST TOURNAMENT!";
  static constexpr const char* kMatchDraw = "MATCH DRAW!";
  static constexpr const char* kMpExitConnectionLost = "CONNECTION LOST! PLEASE CHECK YOUR INTERNET CONNECTION";
  static constexpr const char* kMpExitNetworkProblem = "NETWORK PROBLEM!";
  // The space at the end lets another sentence follow directly. With kMpExitYouWon appended it
  // reads "OPPONENT HAS LEFT THE GAME. YOU HAVE WON THE MATCH."; trimming it would run the two
  // together.
  static constexpr const char* kMpExitOppLeft = "OPPONENT HAS LEFT THE GAME. ";
  static constexpr const char* kMpExitYouWon = "YOU HAVE WON THE MATCH.";
  static constexpr const char* kPoorConnection = "POOR CONNECTION";
  static constexpr const char* kSeriesComplete =
      "YOU HAVE SUCCESSFULLY COMPLETED SERIES MODE. STAY TUNED FOR MORE CHALLENGES!";
  static constexpr const char* kStoryComplete = "STORY MODE COMPLETE!";
  static constexpr const char* kStoryLost = "YOU HAVE LOST THE STORY MODE CHALLENGE!";
  // The number in the name is the final place, and the texts stand in alphabetical order of that
  // word: Four, One, Three, Two. Places one to four have a text, so a longer table would need more
  // constants. First place is worded as a win and gives no ordinal.
  static constexpr const char* kStoryRankFour = "YOU FINISHED AT 4TH PLACE";
  static constexpr const char* kStoryRankOne = "CONGRATS! YOU ARE THE WINNER";
  static constexpr const char* kStoryRankThree = "YOU FINISHED AT 3RD PLACE";
  static constexpr const char* kStoryRankTwo = "YOU FINISHED AT 2ND PLACE";
  static constexpr const char* kStoryWon = "YOU HAVE WON THE STORY MODE CHALLENGE!";
  static constexpr const char* kSuccess = "SUCCESS!";
  static constexpr const char* kTie = "TIE!";
  // No tournament is named, so this fits a knock-out from whichever one is being played.
  // kWorldCupKOTitle names the World Cup and fits that one alone.
  static constexpr const char* kTournKO = "YOU HAVE BEEN KNOCKED OUT OF TOURNAMENT.";
  static constexpr const char* kTournWon = "TOURNAMENT WON!";
  static constexpr const char* kWorldCupKOTitle = "You Have Been Knocked Out From the World Cup Tournament!";
  static constexpr const char* kYourScore = "Your Score";
  static constexpr const char* kYouLost = "YOU LOST!";
  // {0} is the opponent, not the player. The sentence is in capitals but the team names are not,
  // so filling in kIndia gives "YOU HAVE LOST THE MATCH AGAINST India" unless the name is
  // converted first.
  static constexpr const char* kYouLostAgainst = "YOU HAVE LOST THE MATCH AGAINST {0}";
  static constexpr const char* kYouLostTourn = "YOU HAVE LOST THE TOURNAMENT!.";
  static constexpr const char* kYouNeedToReplayMatch = "YOU NEED TO REPLAY THIS MATCH!.";
  static constexpr const char* kYouWon = "YOU WON!";
  static constexpr const char* kYouWonAgainst = "YOU HAVE WON THE MATCH AGAINST {0}";
  static constexpr const char* kYouWonSeries = "YOU HAVE WON A SERIES MODE CHALLENGE!";
  static constexpr const char* kYouWonTourn = "YOU HAVE WON THE TOURNAMENT!";

  // Tournaments
  static constexpr const char* kTournAsiaCup = "ASIA CUP";
  // The compiler joins the two pieces into one text, so the space after "YOU" is needed to keep it
  // apart from "WAITING". The same wording is repeated for the World Cup, Wexbar, WT20 and Zorl,
  // five copies in all; a change to one leaves the other four as they were.
  static constexpr const char* kTournAsiaCupDescOne =
      "IT IS GONG TO BE AN EXCITING SEASON, WITH LOT OF NEW OVERSEAS PLAYERS BEEN ADDED IN THE POOL. SO WHAT ARE YOU "
      "WAITING FOR?";
  // Identical to kTournWexbarDescTwo and kTournWT20DescTwo. The World Cup and Zorl have wordings
  // of their own, so these second descriptions cannot all be merged into one constant.
  static constexpr const char* kTournAsiaCupDescTwo =
      "CHOOSE YOUR LEAGUE TEAM OR CREATE YOUR OWN FRANCHISE AND COMPETE IN THE TOURNAMENT";
  static constexpr const char* kTournAsiaCupTitle = "WELCOME TO THE ASIA CUP TOURNAMENT";
  // The descriptions and title that belong to this name are those under kTournZorl, whose title
  // welcomes the player to the Premier League. Searching for kTournPl alone does not find them.
  static constexpr const char* kTournPl = "PREMIER LEAGUE";
  static constexpr const char* kTournWc = "WORLD CUP";
  static constexpr const char* kTournWcDescOne =
      "IT IS GONG TO BE AN EXCITING SEASON, WITH LOT OF NEW OVERSEAS PLAYERS BEEN ADDED IN THE POOL. SO WHAT ARE YOU "
      "WAITING FOR?";
  // Offers a nation and an own team where the league tournaments offer a league team and a
  // franchise, so this text must not be swapped with theirs.
  static constexpr const char* kTournWcDescTwo =
      "CHOOSE YOUR NATION OR CREATE YOUR OWN TEAM AND COMPETE IN THE TOURNAMENT";
  // Its descriptions and title are the ones under kTournWT20. kWt20Cup in the last group holds the
  // same text a second time, so renaming the cup means changing both.
  static constexpr const char* kTournWcT20 = "WORLD T20 CUP";
  static constexpr const char* kTournWcTitle = "WELCOME TO THE WORLD CUP TOURNAMENT";
  static constexpr const char* kTournWexbar = "WEXBAR LEAGUE";
  static constexpr const char* kTournWexbarDescOne =
      "IT IS GONG TO BE AN EXCITING SEASON, WITH LOT OF NEW OVERSEAS PLAYERS BEEN ADDED IN THE POOL. SO WHAT ARE YOU "
      "WAITING FOR?";
  static constexpr const char* kTournWexbarDescTwo =
      "CHOOSE YOUR LEAGUE TEAM OR CREATE YOUR OWN FRANCHISE AND COMPETE IN THE TOURNAMENT";
  static constexpr const char* kTournWexbarTitle = "WELCOME TO THE WEXBAR TOURNAMENT";
  static constexpr const char* kTournWT20DescOne =
      "IT IS GONG TO BE AN EXCITING SEASON, WITH LOT OF NEW OVERSEAS PLAYERS BEEN ADDED IN THE POOL. SO WHAT ARE YOU "
      "WAITING FOR?";
  static constexpr const char* kTournWT20DescTwo =
      "CHOOSE YOUR LEAGUE TEAM OR CREATE YOUR OWN FRANCHISE AND COMPETE IN THE TOURNAMENT";
  static constexpr const char* kTournWT20Title = "WELCOME TO THE WORLD T20 CUP TOURNAMENT";
  static constexpr const char* kTournZorlDescOne =
      "IT IS GONG TO BE AN EXCITING SEASON, WITH LOT OF NEW OVERSEAS PLAYERS BEEN ADDED IN THE POOL. SO WHAT ARE YOU "
      "WAITING FOR?";
  static constexpr const char* kTournZorlDescTwo =
      "CHOOSE YOUR PREMIER LEAGUE TEAM OR CREATE YOUR OWN FRANCHISE AND COMPETE IN THE TOURNAMENT";
  static constexpr const char* kTournZorlTitle = "WELCOME TO THE PREMIER LEAGUE TOURNAMENT";

  // Custom team
  static constexpr const char* kBatsman = "BatsMan";
  // The item stands inside the question, hence the placeholder. kConfirmItemPurchase, among the
  // menu texts, has none and takes the item at its end.
  static constexpr const char* kConfirmGameModePurchase = "Are you sure you want to Buy {0} ?";
  // The seven texts form a sequence by the number in their names, not by their place here: the
  // squad, the total, the players available, the star ratings, the pick, the player to replace,
  // and the finished swap.
  static constexpr const char* kCreateTeamInfoFive = "Select The Unlocked Player From This Group.";
  static constexpr const char* kCreateTeamInfoFour =
      "3 Star Batsmen Are Very Skilled. They Can Play Big Shots With Ease And Bowl Better Than Others. Now Choose";
  // The squad size of 15 is written into the sentence, not filled in, so a change of that size has
  // to be repeated here by hand.
  static constexpr const char* kCreateTeamInfoOne = "This Is Your Squad Scroll Down To View Your 15 Players";
  static constexpr const char* kCreateTeamInfoSeven = "Congratulations !!! You Have  Successfully Swapped  Players.";
  static constexpr const char* kCreateTeamInfoSix = "Choose a Player In Your Squad To Whom You Want To Replace";
  // Here {0} is the number of players available now, but in kCreateTeamInfoTwo it is the total.
  // Each text numbers its placeholders from zero by itself: with 40 players of whom 12 are
  // available, that one takes 40 and this one 12.
  static constexpr const char* kCreateTeamInfoThree = "{0} Players Are Available Now";
  static constexpr const char* kCreateTeamInfoTwo = "You Have Total Of {0} Players To Choose For your squad";
  static constexpr const char* kCreateTeamTitle = "Please Choose Your Team Name";
  static constexpr const char* kInputFieldEmptyError = "Do not Leave Empty";
  // The 4 is plain text. Whatever checks the length of a name has to use the same limit, or the
  // message tells the player something untrue.
  static constexpr const char* kInputFieldMinCharSizeError = "Required atleast 4 letters";
  // Speaks of the first letter alone, so a name such as "My Team" is not what it objects to.
  static constexpr const char* kInputFieldSpaceCharError = "Space not allowed as first letter";
  // The placeholder has the third line to itself, so a long item name does not push the other
  // words about. The label needs room for three lines.
  static constexpr const char* kItemUnlocked = "Congratulation!!!\nyou have unlocked\n{0}";
  static constexpr const char* kPlayerAllRounder = "AllRounder";
  static constexpr const char* kPlayerWicketKeeper = "WicketKeeper";
  // Ends in the same words as kItemUnlocked with the thanks put in front, and also takes three
  // lines. The two should be reworded together.
  static constexpr const char* kVideoAdThankYou = "Thank You for watching ,Congratulation!!!\nyou have unlocked\n{0}";
  static constexpr const char* kVideoAdUnableToShow = "Unable to show Video Ad!";

  // Store
  static constexpr const char* kCongratulations = "Congratulations!!!";
  static constexpr const char* kEquipped = "Equipped";
  static constexpr const char* kFree = "Free";
  // This and the next two texts name a kind of goods and have no placeholder, so they cannot say
  // which ball, bat or pack it was. kItemUnlocked is the one that can.
  static constexpr const char* kPurchaseSuccessBall = "You have unlocked BALL!";
  static constexpr const char* kPurchaseSuccessBat = "You have unlocked Bat!";
  static constexpr const char* kPurchaseSuccessPack = "You have unlocked the Pack!";

  // Online matches
  static constexpr const char* kMpConFailedInfoOne = "USER NOT AVAILABLE. PLEASE REFRESH AND SELECT THE USER AGAIN";
  static constexpr const char* kMpConFailedInfoThree = "WAITING FOR SERVER RESPONSE?";
  static constexpr const char* kMpConFailedInfoTwo = "FAILED TO PROCESS YOUR REQUEST. PLEASE REFRESH AND TRY AGAIN";
  static constexpr const char* kOffline = "Offline";

  // Contest
  static constexpr const char* kConfirmEmailIncorrect = "confirm email was incorrect";
  // Asks for an address, while kInvalidEmailId turns one down and kConfirmEmailIncorrect turns
  // down the repeated entry, so a form can say which of the three it is.
  static constexpr const char* kEnterEmailId = "please enter your email ID";
  static constexpr const char* kInvalidEmailId = "invalid email id";
  static constexpr const char* kKgcComingSoon = "KESTOVA GAMES CONTEST COMING SOON";
  static constexpr const char* kKgcCompleted = "THANK YOU FOR PLAYING! KESTOVA GAMES CONTEST MODE IS COMPLETED";
  static constexpr const char* kNoInternet = "NO INTERNET CONNECTION.";

  // Menus and confirmations
  static constexpr const char* kChallenge = "Challenge";
  static constexpr const char* kCheckInternet = "Check your internet connection";
  // There is a space on both sides of the \n. The one after it begins the second line, which shows
  // as a slight indent where text is aligned to the left.
  static constexpr const char* kCommentaryDownloadingFailed =
      "You are offline. \n Please check your internet connection.";
  static constexpr const char* kCommentaryDownloadingInProgress = "Commentary is downloading please wait !!";
  static constexpr const char* kConfirmExitTitle = "Are you sure you want to Exit?";
  // With no placeholder, the item has to be appended, and the space at the end keeps it apart from
  // "buy". Two of these constants cannot be joined with +, as both are plain pointers; one side
  // must be a std::string first.
  static constexpr const char* kConfirmItemPurchase = "Are you sure you want to buy ";
  static constexpr const char* kConfirmQuitTitle = "ARE YOU SURE YOU WANT TO QUIT?";
  static constexpr const char* kConfirmRestartTitle = "Are you sure  you want to Restart?";
  // The question is whether to continue, so agreeing means giving up the tournament and not
  // playing on. Buttons beside it have to be labelled with that in mind.
  static constexpr const char* kConfirmTournamentQuitTitle = "YOU WILL LOSE THE TOURNAMENT!!! DO YOU WANT TO CONTINUE?";
  static constexpr const char* kCurrentCoins = "Current Coins";
  static constexpr const char* kExhibitSelection = "EXHIBITION  SELECTION";
  static constexpr const char* kExhibitTeamSelection = "EXHIBITION TEAM SELECTION";
  static constexpr const char* kProgressNotSavedTitle = "PROGRESS NOT SAVED";
  // Gives a full storage and an unwritable one in the same sentence, so one text does whichever of
  // them stopped the save. It goes with the heading kProgressNotSavedTitle, and the space after
  // "what" joins the two pieces.
  static constexpr const char* kProgressNotSaved =
      "This device will not let the game save: its storage is full or cannot be written. You can play on, but what "
      "you win from now on is lost when the game closes.";
  static constexpr const char* kGamesServiceEnabled = "The games service is enabled. You can disable it via Settings.";
  // The player can still say no at this point, so the question has to come before the old progress
  // is cleared.
  static constexpr const char* kRestartStoryConfirmation =
      "ARE YOU SURE, YOU WANT TO START A NEW GAME? YOU WILL LOOSE CURRENT PROGRESSION DATA.";
  static constexpr const char* kSeries = "Series";
  static constexpr const char* kTeamName = "Team Name";
  static constexpr const char* kTestMatchTeamSelection = "TEST MATCH Team SELECTION";
  static constexpr const char* kUpgradeCost = "Upgrade Cost";
  static constexpr const char* kVideoUnavailable = "VIDEO UNAVAILBLE";

  // Miscellaneous
  static constexpr const char* kAreYouSure = "Are you Sure?";
  static constexpr const char* kBestScore = "Best Score";
  static constexpr const char* kChallengesDownloading = "Challenges are downloading please wait !!";
  static constexpr const char* kClickedLeft = "Clicked left";
  static constexpr const char* kClickedRight = "Clicked right";
  static constexpr const char* kContestComingSoon = "Contest coming soon  stay tuned";
  // Stops before the date and has no placeholder for it. A date appended to this text needs a
  // space put in front.
  static constexpr const char* kContestStartsOn = "Contest Starts On";
  static constexpr const char* kDays = "Days";
  static constexpr const char* kDecisionPending = "Decision Pending";
  static constexpr const char* kGo = "Go!";
  static constexpr const char* kHours = "Hours";
  static constexpr const char* kInvitationRecievedInfo = "{0} has sent an invitation";
  static constexpr const char* kMatches = "Matches";
  static constexpr const char* kMaxDrag = "Max Drag";
  static constexpr const char* kMaxSpeed = "Max Speed";
  // Minutes have a singular and a plural text here, whereas days and hours have the plural alone.
  static constexpr const char* kMinute = "Minute";
  static constexpr const char* kMinutes = "Minutes";
  static constexpr const char* kMinSpeed = "Min Speed";
  // The wording asks for the winning total, not the opponent's score: against 50 runs the number
  // to fill in is 51, since 50 would be a tie.
  static constexpr const char* kObjectiveInfo = "Objective - Score {0} runs to win the match";
  // The opposite, kOffline, stands with the online match texts.
  static constexpr const char* kOnline = "Online";
  // A countdown has to fill this template again for every new number. Once 5 has been put in, the
  // result reads "in 5 secs" and holds no placeholder to replace with 4.
  static constexpr const char* kPopUpTimer = "This pop-up will be closed automatically in {0} secs";
  static constexpr const char* kPosition = "Position";
  static constexpr const char* kPowerShots = "PowerShots";
  static constexpr const char* kRedirectStoreTitle = "TAKE ME TO STORE NOW ?";
  // Runs come first and balls second: 12 and 6 give "NEED 12 RUNS IN 6 BALLS". Exchanged values
  // still make a sensible sentence, so the mistake is easy to miss.
  static constexpr const char* kRunsInfoInBalls = "NEED {0} RUNS IN {1} BALLS";
  // Such a scoreboard column counts the strokes and not the runs they bring: three fours are shown
  // as 3, not 12.
  static constexpr const char* kScoreboardFoursTitle = "4(S)";
  static constexpr const char* kScoreboardSixesTitle = "6(S)";
  static constexpr const char* kScoreboardWicketsTitle = "Wicket(S)";
  static constexpr const char* kSpecialShots = "Special Shots";
  static constexpr const char* kSpeed = "Speed";
  static constexpr const char* kStayTuned = "Stay Tuned!";
  static constexpr const char* kTargetScore = "Target  Score";
  // The text gives no unit after {2}, so the value has to bring it: India, 45 and "5 overs" give
  // "India Scored 45 in 5 overs".
  static constexpr const char* kTeamRunsScoredInfo = "{0} Scored {1} in {2}";
  static constexpr const char* kTimingMiss = "Timing Missed";
  static constexpr const char* kTutGroundShot =
      "This button controls the type of shot. \nTap on it to toggle and select the Ground Shot.";
  static constexpr const char* kVideoAd = "Video Ad";
  static constexpr const char* kVs = "Vs";
  static constexpr const char* kWt20Cup = "WORLD T20 CUP";
  static constexpr const char* kZoom = "Zoom:";
};

}  // namespace taviq

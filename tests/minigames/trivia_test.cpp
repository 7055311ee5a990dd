/*
 * Drives the trivia quiz from its JSON readers up to whole games played by button presses. The
 * first group feeds text straight to the readers, with no quiz running, except for one test that
 * starts a real game and checks what its server holds. The TriviaTest cases share a pattern: they
 * set the served configuration and questions, start the game, play, and then compare the screen's
 * labels with the rules and the clock. Setup has to come before the start, since the scene fetches
 * its documents as it opens. The last test checks the ticking rule as a plain function, with no
 * scene at all.
 */
#include "contests/task_end_screen.h"
#include "data/store_manager.h"
#include "drive/quiz_play.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "minigames/trivia_bonus_time_popup.h"
#include "minigames/trivia_fixture.h"
#include "minigames/trivia_sound_manager.h"

namespace taviq {
namespace {

// A null label gives an empty string, so a label that is not there fails the comparison instead of
// crashing the test.
std::string TextOf(const ui::Text* label) { return label ? label->GetText() : ""; }

// ---- The documents

TEST(TriviaDocuments, TheConfigurationIsReadInOrderAndStopsAtAMemberThatIsNoNumber) {
  // One reader is used for every read below, because the later checks depend on what the first
  // document left in it.
  SceneObject& object = SceneObject::Create("rules");
  TRIVIA_ConfigReader& config = object.Add<TRIVIA_ConfigReader>();
  ASSERT_TRUE(config.Read(R"({"QuestionsLink": "http://q", "StartScreen Text": "Go", "Total Lives": 3,
      "Total Time": 60.5, "Correct Ans Time": 5, "Wrong Ans Time": 2.5, "Wrong Ans life": 1, "Answer Show Time": 1,
      "RewardVideo Lives": 1, "RewardVideo Time": 10})"));
  EXPECT_EQ(config.questionsFileLink, "http://q");
  EXPECT_EQ(config.startPanelInfoText, "Go");
  EXPECT_EQ(config.totalLives, 3);
  EXPECT_FLOAT_EQ(config.totalTime, 60.5f);
  EXPECT_FLOAT_EQ(config.wrongAnsTime, 2.5f);
  EXPECT_EQ(config.rewardVideoLives, 1);
  EXPECT_FLOAT_EQ(config.rewardVideoTime, 10);

  // A member that cannot be read leaves it and those after it alone; a missing one reads as 0.
  EXPECT_FALSE(config.Read(R"({"Total Lives": 5, "Total Time": "long", "Correct Ans Time": 9})"));
  // The 5 sits before the bad "Total Time" and is taken. The time keeps its 60.5, and the 9 after
  // it is never reached, so correctAnsTime stays 5.
  EXPECT_EQ(config.totalLives, 5);
  EXPECT_FLOAT_EQ(config.totalTime, 60.5f);
  EXPECT_FLOAT_EQ(config.correctAnsTime, 5);
  // QuestionsLink is missing and comes before the failure, so it is cleared rather than kept from
  // the first document.
  EXPECT_EQ(config.questionsFileLink, "");
  // Empty text, an array, a cut-off object and a bare null all have to fail as a whole document.
  for (const char* unreadable : {"", "[1, 2]", "{\"Total Lives\": ", "null"}) EXPECT_FALSE(config.Read(unreadable));
}

TEST(TriviaDocuments, AListWithNoQuestionThatCanBeAskedIsAFailedRead) {
  SceneObject& object = SceneObject::Create("rules");
  TRIVIA_DataReader& data = object.Add<TRIVIA_DataReader>();
  const std::string whole = R"({"Question": "Q", "Option1": "A", "Option2": "B", "Option3": "C", "Option4": "D"})";
  // The record with a single option and the bare 7 are dropped without failing the read, which
  // leaves one question of three entries.
  ASSERT_TRUE(data.Parse("[" + whole + R"(, {"Question": "Half", "Option1": "A"}, 7])"));
  ASSERT_EQ(data.dataNode.size(), 1u);
  EXPECT_EQ(data.dataNode[0].question, "Q");
  EXPECT_EQ(data.dataNode[0].options, (std::vector<std::string>{"A", "B", "C", "D"}));
  // Text that parses may still fail: an empty list, a question without options and an object in
  // place of a list leave nothing to ask.
  for (const char* empty : {"[]", R"([{"Question": "Q"}])", "{}", "not json"}) EXPECT_FALSE(data.Parse(empty)) << empty;
}

TEST(TriviaDocuments, AContestAsksDistinctQuestionsAndNeverMoreThanTheListHolds) {
  SceneObject& object = SceneObject::Create("rules");
  TRIVIA_DataReader& data = object.Add<TRIVIA_DataReader>();
  for (int i = 0; i < 5; ++i) data.dataNode.push_back({"Q" + std::to_string(i), {"A", "B", "C", "D"}});
  // The limit on the number of questions is tested with the contest flag set.
  ZorlContestManager::Instance()->isPlayingContestTask = true;
  // Each pair is the count asked for and the count expected from a list of five. 99 is cut to 5,
  // and 0 or -2 stand for the whole list.
  for (const auto& [asked, pool] : {std::pair{3, 3}, {5, 5}, {99, 5}, {0, 5}, {-2, 5}}) {
    data.ResetData(asked);
    // A set shows up repeats: three draws with one question twice would leave two entries and fail
    // the size check.
    std::set<std::string> questions;
    while (!data.AreAllQuestionsCompleted()) questions.insert(data.GetNextQuestionData().question);
    EXPECT_EQ(static_cast<int>(questions.size()), pool) << asked;
  }
}

TEST(TriviaDocuments, TheServerOfTheGameHoldsTheQuizAsTheSceneFetchesIt) {
  Driver game(GameOptions{.engine = {}, .edition = {}, .server = {}, .offline = false, .firstScene = "Trivia_scene"});
  // The START text is awaited before the singletons are read, so that the fetched documents are in
  // place.
  ASSERT_TRUE(game.UntilText("START", 10)) << game.Failure();
  const TRIVIA_ConfigReader& config = *TRIVIA_ConfigReader::Instance();
  EXPECT_EQ(config.totalLives, 3);
  EXPECT_FLOAT_EQ(config.totalTime, 60);
  EXPECT_FLOAT_EQ(config.correctAnsTime, 5);
  EXPECT_FLOAT_EQ(config.wrongAnsTime, 5);
  EXPECT_EQ(config.rewardVideoLives, 1);
  EXPECT_FLOAT_EQ(config.rewardVideoTime, 10);
  const std::vector<QuestionData>& questions = TRIVIA_GameManager::Instance()->dataReader->dataNode;
  EXPECT_GE(questions.size(), 60u);
  std::set<std::string> asked;
  for (const QuestionData& question : questions) {
    // The second member of insert's result is false when the text is already in the set, so a
    // repeated question fails here and names itself.
    EXPECT_TRUE(asked.insert(question.question).second) << question.question;
    // Four distinct options are required, as two equal ones would make a right and a wrong button
    // look the same.
    EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), 4u) << question.question;
  }
}

// ---- Playing

TEST_F(TriviaTest, ARightAnswerFloatsItsSecondsAndTenInARowEarnTheFirstPowerUp) {
  // Twelve questions are enough for the ten right answers below without the list starting over.
  ServeConfig();
  ServeQuestions(12);
  Start();
  Play();
  EXPECT_EQ(TextOf(Screen().questionCounter), "1/12");
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(LifeIcons(), 3);

  ASSERT_TRUE(game->Press(Button(true)));
  EXPECT_TRUE(game->Shows("+5"));
  EXPECT_EQ(TextOf(Screen().bonusTimeTxt), "+5");
  // 60 seconds plus 5 for the right answer. The tolerance covers the time that passes around the
  // press.
  EXPECT_NEAR(Clock().remainingTime, 65, 0.2f);
  ASSERT_TRUE(game->Until([&] { return Rules().questionCounter == 2; }, 3));
  game->Step();
  EXPECT_TRUE(scenes::FindAll<TRIVIA_BonusTimePopup>().empty());  // the floating label goes with its answer
  EXPECT_TRUE(game->Shows("+5"));                                 // and the fixed one stays
  EXPECT_EQ(Screen().options.size(), 4u);

  // With the press above these eight answers make a streak of nine, one short of the first
  // power-up.
  for (int i = 2; i <= 9; ++i) ASSERT_TRUE(Answer(true)) << i;
  EXPECT_FALSE(game->CanPress("PowerUp1"));
  ASSERT_TRUE(Answer(true));
  EXPECT_TRUE(game->CanPress("PowerUp1"));
  EXPECT_FALSE(game->CanPress("PowerUp2"));
  EXPECT_FLOAT_EQ(Rules().powerupManager->power1Progress->fillAmount, 1);
  // Both bars fill from the same streak: ten in a row is all of the first and 10/15 of the second.
  EXPECT_FLOAT_EQ(Rules().powerupManager->power2progress->fillAmount, 10.f / 15);

  // It marks exactly two wrong answers; a marked one may still be pressed, and is wrong.
  ASSERT_TRUE(game->Press("PowerUp1"));
  // The marked buttons are known by their colour alone, and their object names are kept so that
  // one can be pressed later.
  std::vector<std::string> marked;
  for (const Ref<TRIVIA_OptionObject>& option : Screen().options) {
    if (option->ButtonImg->color == Screen().WrongAnswerColor) {
      EXPECT_FALSE(option->isCorrectAnswer);
      marked.push_back(option->Object().name);
    }
  }
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_FALSE(game->CanPress("PowerUp1"));
  ASSERT_TRUE(game->Press(marked[0]));
  // A wrong answer sets the streak back to zero, and costs one of the three lives.
  EXPECT_EQ(Rules().powerupManager->correctStreak, 0);
  EXPECT_EQ(Lives(), 2);
}

TEST_F(TriviaTest, AWrongPressShowsBothColoursAndTheSecondPowerUpAnswersAsAPressWould) {
  ServeConfig({{"Wrong Ans Time", 2.5}});
  ServeQuestions(20);
  Start();
  Play();
  // Both names are taken before the press, while the question is open, because the colours are
  // looked up by name once the answer shows.
  const std::string wrong = Button(false), right = Button(true);
  ASSERT_TRUE(game->Press(wrong));
  const auto colour = [](const std::string& name) {
    return scenes::Find("Canvas")->Find(name)->Get<TRIVIA_OptionObject>()->ButtonImg->color;
  };
  EXPECT_EQ(colour(wrong), Screen().WrongAnswerColor);
  EXPECT_EQ(colour(right), Screen().CorrectAnswerColor);
  EXPECT_TRUE(game->Shows("-2.5"));
  EXPECT_EQ(Screen().bonusTimeBG->color, Screen().WrongAnswerColor);
  EXPECT_FALSE(game->CanPress(right));  // no second answer while this one shows
  ASSERT_TRUE(game->Until([&] { return Rules().questionCounter == 2; }, 3));

  // The wrong answer has ended the streak, so it is set by hand to 14 and the next right answer
  // makes the fifteen that the second power-up needs.
  Rules().powerupManager->correctStreak = 14;
  ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(game->Press("PowerUp2"));
  EXPECT_TRUE(game->Shows("+5"));
  // The power-up's answer counts towards the streak like a pressed one: 15 + 1.
  EXPECT_EQ(Rules().powerupManager->correctStreak, 16);
  EXPECT_FALSE(game->CanPress("PowerUp2"));
}

TEST_F(TriviaTest, OutOfLivesAVideoGivesALifeAndTenSecondsAndLivesNeverFallBelowNone) {
  // Two lives for a wrong answer, out of three, make the second miss overshoot: 3 - 2 = 1, then 1
  // - 2 has to stop at 0.
  ServeConfig({{"Wrong Ans life", 2}});
  ServeQuestions(10);
  StartWithVideos();
  Play();
  ASSERT_TRUE(Answer(false));
  EXPECT_EQ(Lives(), 1);
  ASSERT_TRUE(Answer(false));  // costs two, with one left
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(LifeIcons(), 0);
  ASSERT_TRUE(game->UntilText("Click on Watch Video to get 1 life & 10 sec bonus time", 2));
  // Read once the offer is up, so that the wait below measures nothing but the stopped clock.
  const float before = Clock().remainingTime;
  game->Wait(2);
  EXPECT_FLOAT_EQ(Clock().remainingTime, before);  // the offer stops the clock

  ASSERT_TRUE(game->Press("WatchVideoBtn"));
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().QuestionPopup_panel); }, 10)) << game->Failure();
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(LifeIcons(), 1);
  // The ten seconds are added to the time that was left, not set in its place.
  EXPECT_NEAR(Clock().remainingTime, before + 10, 0.1f);
  EXPECT_EQ(Rules().questionCounter, 2);  // a new question in the place of the one missed
  EXPECT_FALSE(IsShown(Screen().Continue_panel));

  // The game over panel ends it, and leads to the menu.
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->UntilText("Click on Watch Video", 2));
  ASSERT_TRUE(game->Press("CancelBtn"));
  ASSERT_TRUE(game->Press("MainMenuBtn"));
  EXPECT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kMainMenu; }, 5));
}

TEST_F(TriviaTest, TimeOverWhileAnAnswerShowsEndsTheGameOnce) {
  // The answer is shown for longer than the whole game lasts, so the end of the time falls inside
  // the display.
  ServeConfig({{"Total Time", 3}, {"Answer Show Time", 4}});
  ServeQuestions(10);
  StartWithVideos();
  Play();
  ASSERT_TRUE(game->Press(Button(false)));  // 3 - 5 s: the clock runs out while the answer shows
  // One second is well inside the four of the answer display, so the offer has to come from the
  // clock and not from the end of the display.
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().Continue_panel); }, 1));
  ASSERT_TRUE(game->Press("WatchVideoBtn"));
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().QuestionPopup_panel); }, 10));
  const std::string question = TextOf(Screen().questionTxt);
  // Five seconds outlast the four-second display. A move to the next question left over from the
  // old answer would change the text or the counter in this time.
  game->Wait(5);
  EXPECT_EQ(TextOf(Screen().questionTxt), question);
  EXPECT_EQ(Rules().questionCounter, 1);
  EXPECT_FALSE(IsShown(Screen().Continue_panel));
  EXPECT_TRUE(game->CanPress(Button(true)));
}

TEST_F(TriviaTest, WithoutVideosTheEndIsTheGameOverPanelAndPlayAgainStartsOver) {
  ServeConfig({{"Total Lives", 1}});
  ServeQuestions(6);
  Start();
  Play();
  // A single life and no video to offer: the first miss ends the game.
  ASSERT_TRUE(Answer(false));
  EXPECT_TRUE(IsShown(Screen().GameOverPanel));
  EXPECT_FALSE(IsShown(Screen().Continue_panel));
  ASSERT_TRUE(game->Press("PlayAgainBtn"));
  EXPECT_FALSE(IsShown(Screen().GameOverPanel));
  ASSERT_TRUE(game->Press("StartBtn"));
  // Counter, clock and life icons are all checked, since a new game must restore each of them.
  EXPECT_EQ(TextOf(Screen().questionCounter), "1/6");
  EXPECT_NEAR(Clock().remainingTime, 60, 0.1f);
  EXPECT_EQ(LifeIcons(), 1);
}

TEST_F(TriviaTest, TheGameOverShowsTheRightAnswersOfTheWholeGameAndPaysTheirCoinsOnce) {
  // Thirty seconds for each right answer keep the clock from ending a long run, so the game ends
  // by its one life.
  ServeConfig({{"Total Lives", 1}, {"Correct Ans Time", 30}});
  ServeQuestions(6);
  StartWithVideos();
  Play();
  // An ASSERT inside the lambda leaves the lambda and not the test, so the streamed failure text
  // tells where the run broke off.
  const auto rightAnswers = [&](int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Answer(true)) << game->Failure();
  };
  const int coins = StoreManager::Instance()->GetCoins();
  rightAnswers(8);  // past the end of the list
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->Press("WatchVideoBtn"));
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().QuestionPopup_panel); }, 10)) << game->Failure();
  rightAnswers(2);
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->UntilText("Click on Watch Video", 2));
  ASSERT_TRUE(game->Press("CancelBtn"));
  EXPECT_TRUE(IsShown(Screen().GameOverPanel));
  EXPECT_FALSE(IsShown(Screen().Continue_panel)) << "the offer goes when it is refused";
  // Eight before the video and two after it: continuing keeps the count of the same game.
  EXPECT_TRUE(game->Shows("10 RIGHT ANSWERS"));
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), coins) << "the quiz pays nothing outside a contest";

  // The next game counts afresh.
  ASSERT_TRUE(game->Press("PlayAgainBtn"));
  ASSERT_TRUE(game->Press("StartBtn"));
  // Missing the first question at once gives a game with no right answers, so a count carried over
  // would show as 10.
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->Press("CancelBtn"));
  EXPECT_TRUE(game->Shows("0 RIGHT ANSWERS"));
}

TEST_F(TriviaTest, TheListComesBackWholeOnceEveryQuestionHasBeenAsked) {
  ServeConfig({{"Correct Ans Time", 30}});
  ServeQuestions(4);
  Start();
  Play();
  std::set<std::string> asked;
  // Eight answers go twice through the list of four.
  for (int i = 0; i < 8; ++i) {
    asked.insert(TextOf(Screen().questionTxt));
    // The text is added before this check, so at i == 3 the first round is complete and all four
    // have to differ.
    if (i == 3) {
      EXPECT_EQ(asked.size(), 4u);
    }
    ASSERT_TRUE(Answer(true));
  }
  // The counter runs on past the total when the list starts over: eight answered, the ninth on
  // screen.
  EXPECT_EQ(TextOf(Screen().questionCounter), "9/4");
}

// ---- In a contest

TEST_F(TriviaTest, AContestOfMoreQuestionsThanTheListIsAllOfItAndItsWinStopsTheClock) {
  ServeConfig();
  ServeQuestions(3);
  // The contest asks for 99 questions while the list has 3, so the total on screen must be 3.
  Start(true, 99);
  Play();
  EXPECT_EQ(TextOf(Screen().questionCounter), "1/3");
  // A contest is played with one life, whatever number the configuration gives.
  EXPECT_EQ(Lives(), 1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(game->Until([&] { return IsShown(&Screen().ContestEndScreen->Object()); }, 3));
  EXPECT_TRUE(Screen().ContestEndScreen->triviaWon);
  EXPECT_TRUE(game->Shows("TASK COMPLETE"));
  const float left = Clock().remainingTime;
  // The clock has at most 60 + 3 * 5 = 75 seconds, so in 90 a running one would reach zero and
  // could replace the win with a time over.
  game->Wait(90);
  EXPECT_FLOAT_EQ(Clock().remainingTime, left);
  EXPECT_TRUE(game->Shows("TASK COMPLETE"));
}

TEST_F(TriviaTest, AContestContinueAfterItsLastQuestionAsksOneMore) {
  ServeConfig();
  ServeQuestions(2);
  StartWithVideos(true, 2);
  Play();
  ASSERT_TRUE(Answer(true));
  // The miss falls on the second of two questions, when the contest has none left to hand out.
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->UntilText("Click on Watch Video to get ! life", 2));
  ASSERT_TRUE(game->Press("WatchVideoBtn"));
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().QuestionPopup_panel); }, 10));
  EXPECT_FALSE(TextOf(Screen().questionTxt).empty());
  // The extra question takes the place of the missed one, so the counter stays at 2/2 instead of
  // going to 3.
  EXPECT_EQ(TextOf(Screen().questionCounter), "2/2");
  EXPECT_EQ(LifeIcons(), 1);
  ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(game->Until([&] { return IsShown(&Screen().ContestEndScreen->Object()); }, 3));
  EXPECT_TRUE(Screen().ContestEndScreen->triviaWon);
}

TEST_F(TriviaTest, AContestContinueAfterTimeOverShowsOneIconForItsOneLife) {
  ServeConfig({{"Total Time", 2}});
  ServeQuestions(5);
  StartWithVideos(true, 5);
  Play();
  ASSERT_TRUE(game->UntilText("Click on Watch Video", 4));
  // The time ran out with the life unspent. The video must therefore leave one life, not add a
  // second, and the icons must agree.
  EXPECT_EQ(Lives(), 1);
  ASSERT_TRUE(game->Press("WatchVideoBtn"));
  ASSERT_TRUE(game->Until([&] { return IsShown(Screen().QuestionPopup_panel); }, 10));
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(LifeIcons(), 1);
}

TEST_F(TriviaTest, AContestPlayedAgainWithNoCountAsksTheWholeList) {
  ServeConfig();
  ServeQuestions(4);
  // A count of zero means no limit, and it has to mean the same after Play Again.
  StartWithVideos(true, 0);
  Play();
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(game->Press("CancelBtn"));
  ASSERT_TRUE(game->Press("PlayAgainBtn"));
  ASSERT_TRUE(game->Press("StartBtn"));
  EXPECT_EQ(TextOf(Screen().questionCounter), "1/4");
}

// ---- Played through to its end

TEST_F(TriviaTest, AutoplayPlaysTheQuizToItsEndByTheClockOrTheLivesAndGoesBackToTheMenu) {
  ServeConfig();
  ServeQuestions(30);
  StartWithVideos();
  for (const Skill skill : {Skill::expert, Skill::novice}) {
    // The first run ends in the menu, so the second waits for that screen and loads the quiz again
    // in the same game.
    if (skill == Skill::novice) {
      ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu));
      scenes::Load("Trivia_scene");
    }
    ASSERT_TRUE(game->UntilText("Ready?", 5));
    QuizPlay player(*game, skill, 7);
    std::vector<QuizAnswer> answers;
    // Each answer is recorded with the lives left after it, and the last record tells how the run
    // ended.
    player.onAnswer = [&](const QuizAnswer& answer) { answers.push_back(answer); };
    ASSERT_TRUE(player.Play()) << game->Failure();
    // Running out of time and running out of lives are both reported as lost.
    EXPECT_EQ(player.Result(), "lost");
    EXPECT_EQ(scenes::Current(), SceneNames::kMainMenu);
    // This has to stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(answers.empty());
    if (skill == Skill::expert) {
      EXPECT_GT(player.right, 20);
      EXPECT_GT(answers.back().lives, 0);  // the clock ended it
    } else {
      EXPECT_EQ(answers.back().lives, 0);
    }
  }
}

// ---- Leaving

TEST_F(TriviaTest, WithNoServerTheFetchingPanelStaysAndTheBackKeyLeaves) {
  // With no server address and the game offline, the documents cannot arrive and the quiz stays on
  // its first panel.
  options.server.clear();
  options.offline = true;
  Start();
  game->Wait(5);
  EXPECT_TRUE(game->Shows("FETCHING QUESTIONS"));
  game->Back();
  game->Step();
  EXPECT_TRUE(game->Shows("QUIT THE QUIZ?"));
  ASSERT_TRUE(game->Press("QuitNo"));
  EXPECT_FALSE(game->Shows("QUIT THE QUIZ?"));
  EXPECT_TRUE(game->Shows("FETCHING QUESTIONS"));
  // The first key press opens the question again, and the second, with the question open, is taken
  // as a yes.
  game->Back();
  game->Step();
  game->Back();
  EXPECT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kMainMenu; }, 5));
}

TEST_F(TriviaTest, TheBackKeyOnTheGameOverPanelGoesStraightToTheMenu) {
  ServeConfig({{"Total Lives", 1}});
  ServeQuestions(3);
  Start();
  Play();
  ASSERT_TRUE(Answer(false));
  ASSERT_TRUE(IsShown(Screen().GameOverPanel));
  // The game is already over here, so one press is enough and no question is asked.
  game->Back();
  EXPECT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kMainMenu; }, 5));
}

// ---- The ticking

TEST(TriviaTicks, SlowFromTenSecondsFastBelowFiveAndSilentWhileStopped) {
  using Tick = TRIVIA_SoundManager::Tick;
  // The rows sit on the borders: 10 and 5 are still slow, 10.5 is silent and 4.99 is fast. A
  // stopped clock is silent even at 3 seconds.
  const struct {
    bool running;
    float seconds;
    Tick tick;
  } cases[] = {{true, 10.5f, Tick::None}, {true, 10, Tick::Slow}, {true, 5, Tick::Slow},
               {true, 4.99f, Tick::Fast}, {false, 3, Tick::None}, {true, 0.5f, Tick::Fast}};
  for (const auto& [running, seconds, tick] : cases)
    EXPECT_EQ(TRIVIA_SoundManager::TickFor(running, seconds), tick) << running << " " << seconds;
}

}  // namespace
}  // namespace taviq

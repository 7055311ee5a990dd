/*
 * Builds the quiz scene: a rules object that carries the TRIVIA_ managers, and a canvas whose
 * panels are driven by one TRIVIA_UIManager at the layout's root. Bind names the manager's field
 * for a node, and Calls routes a button's click to a manager operation; fields that need more than
 * that are filled by name in TriviaLayout. BuildTrivia makes the rules first, because the power-up
 * buttons found in the finished canvas are wired to them. RegisterTriviaScene hands the builder
 * and two templates to the engine.
 */
#include "content/minigames/trivia_scene.h"

#include "content/screens/match/motions.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "contests/task_end_screen.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets.h"
#include "framework/downloads/content_links.h"
#include "minigames/trivia_bonus_time_popup.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_data_reader.h"
#include "minigames/trivia_game_manager.h"
#include "minigames/trivia_life_manager.h"
#include "minigames/trivia_option_object.h"
#include "minigames/trivia_powerup_manager.h"
#include "minigames/trivia_sound_manager.h"
#include "minigames/trivia_time_manager.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

constexpr const char* kSceneName = "Trivia_scene";
constexpr const char* kConfigurationPath = "taviq/Trivia/TriviaConfig.json";
constexpr const char* kLifeIconTemplate = "Trivia/LifeIcon";
constexpr const char* kBonusLabelTemplate = "Trivia/BonusLabel";
constexpr int kOptions = 4;
constexpr Vec2 kOptionSize{548, 104};
// Two columns of answers fill the width of the question card exactly: 548 + 20 + 548 = 1116, where
// 20 is the gap in QuestionPanel. Change the option width or the gap and this must follow.
constexpr float kQuestionWidth = 1116;
constexpr float kPowerUpSize = 84;
constexpr float kTickVolume = 0.7f;

using Action = void (*)(TRIVIA_UIManager&);

/// Binds a button to an operation of the screen above it.
Node Calls(Node button, Action action) {
  // The manager is looked up from the built button, since the node is described before it has a
  // parent. An action is a plain function pointer, so the lambdas passed in can't capture and get
  // the screen as their argument. With no button here or no manager above, nothing is connected.
  return button.Then([action](SceneObject& object) {
    TRIVIA_UIManager* screen = object.GetInParents<TRIVIA_UIManager>();
    if (auto* pressed = object.Get<ui::Button>(); pressed && screen)
      pressed->clicked.Connect(screen, [screen, action] { action(*screen); });
  });
}

// ---- The game

/// Lit from above, in whatever colour the screen gives its image.
Node OptionButton(int number) {
  // The gradient is nearly neutral, white to a pale blue grey, so the tint decides the colour. The
  // kRaised given to Shaped is also the defaultColor set in TriviaLayout; keep the two equal so
  // that an untouched button matches the manager's default.
  const ui::Shape face =
      Lifted(WithBorder({.radius = 14, .gradient = {kWhite, Color::Hex(0xc9d3ea)}}, kWhite.WithAlpha(0.45f), 2), 4);
  Node text = Label("Text").FontSize(30).Wrapped().Fill();
  Node button = Row("Option" + std::to_string(number), {text}).Padding(28, 10);
  return Shaped(std::move(button), face, kRaised)
      .Size(kOptionSize.x, kOptionSize.y)
      .AsButton()
      .With<TRIVIA_OptionObject>([](TRIVIA_OptionObject& option) {
        option.optionTxt = Named(option, "Text");
        option.ButtonImg = option.Object().Get<ui::Image>();
      })
      .Bind(&TRIVIA_UIManager::options)
      .Then([](SceneObject& object) {
        // An answer must sit below the object with TRIVIA_UIManager, because the handler keeps the
        // pointer found here. It passes this button's own option too, so the manager learns which
        // answer was pressed from the object, not from a number.
        TRIVIA_UIManager* screen = object.GetInParents<TRIVIA_UIManager>();
        auto* option = object.Get<TRIVIA_OptionObject>();
        object.Get<ui::Button>()->clicked.Connect(screen, [screen, option] { screen->OnOptionBtnClick(*option); });
      });
}

// BuildTrivia finds the button as `name` and the gold ring as `name` + "Fill", so both names must
// stay in step with it. Rings and group are 84 + 14 = 98 across, which leaves a rim around the
// disc. The faint ring is nameless because nothing looks it up. The button starts disabled, so it
// takes no clicks until other code enables it.
Node PowerUp(const std::string& name, const char* icon, const char* text, const char* hint) {
  Node disc = RoundButton(name, text, icon, kPurple, kPowerUpSize).Disabled();
  Node ring = Ring(name + "Fill", kPowerUpSize + 14, 6, kGold);
  return Row({Group("", {Ring("", kPowerUpSize + 14, 6, kWhite.WithAlpha(0.15f)), ring, disc}).Size(kPowerUpSize + 14),
              Caption("", hint).Width(170).Wrapped()})
      .Gap(10);
}

Node TopBar() {
  Node lives = Row("Lives", {}).Gap(6).Height(kTouchSize).Bind(&TRIVIA_UIManager::lifePanel);
  Node left = Row({Calls(IconButton("BackButton", "back"), [](TRIVIA_UIManager& s) { s.BackButtonClick(); })
                       .Bind(&TRIVIA_UIManager::BackButton),
                   Shaped(lives.Padding(14, 0).HugWidth(120), Trough(ui::Shape::kRound))})
                  .Gap(14);
  Node counter =
      Plate("CounterPlate", {Caption("", "QUESTION").Tint(kMuted), Heading("questionCounter", "0/0")
                                                                       .Tint(kGold)
                                                                       .FontSize(36)
                                                                       .HugWidth(90)
                                                                       .Bind(&TRIVIA_UIManager::questionCounter)});
  Node clock = Shaped(Row("Clock", {Icon("", "timer", 40).Tint(kGold),
                                    Title("timerTxt", "00").HugWidth(64).Bind(&TRIVIA_UIManager::timerTxt)})
                          .Gap(10)
                          .Padding(18, 0)
                          .Height(64),
                      Trough(ui::Shape::kRound));
  // Has no Bind, because the manager takes two things from this object, its text and its image.
  // TriviaLayout finds it by the name "BonusTime", so a rename must be made there too.
  Node bonus = Badge("BonusTime", "+0", kGreen).Hidden();
  return Group("TopBar", {left.At(Anchor::TopLeft, kMargin, 18), counter.At(Anchor::Top, 0, 18),
                          Column({clock, bonus}).Gap(6).Align(Anchor::Right).At(Anchor::TopRight, kMargin, 12)});
}

// The whole game view is a single hidden group, so showing or hiding QuestionPopup_panel takes the
// top bar, the card, the answers and the power-ups with it. The names PowerUp1 and PowerUp2 are
// repeated in BuildTrivia's loop and must agree with it.
Node QuestionPanel() {
  Node question = Label("questionTxt").FontSize(40).Wrapped().Fill().Bind(&TRIVIA_UIManager::questionTxt);
  Node card = Panel("QuestionCard", {question}).Size(kQuestionWidth, 190).Padding(36, 18);
  Node answers = Grid("Answers", 2, {OptionButton(1), OptionButton(2), OptionButton(3), OptionButton(4)}).Gap(20);
  Node powerUps = Row("PowerUps", {PowerUp("PowerUp1", "target", "50:50", "Marks two wrong answers"), Space(40),
                                   PowerUp("PowerUp2", "lightning", "AUTO", "Answers the question for you")});
  return Group("QuestionPopup_panel", {TopBar(), Column({card, answers, powerUps}).Gap(22).At(Anchor::Centre, 0, -36)})
      .Hidden()
      .Bind(&TRIVIA_UIManager::QuestionPopup_panel);
}

// ---- Panels around the game

Node QuizEmblem() { return Disc("Emblem", 132, kNavy, {Ring("", 132, 6, kGold), Icon("", "help", 72).Tint(kGold)}); }

Node FetchingPanel() {
  return Panel("FetchingDataPanel", {Spinning(Icon("", "spinner", 72).Tint(kGold)), Heading("", "FETCHING QUESTIONS"),
                                     Body("", "The quiz is on its way from the server.").Tint(kMuted)})
      .Width(560)
      .Gap(18)
      .Padding(36)
      .At(Anchor::Centre)
      .Hidden()
      .Bind(&TRIVIA_UIManager::FetchingDataPanel);
}

// MENU runs the same BackButtonClick as the button in the top bar, so that operation can be called
// from the start panel as well as during a question.
Node StartPanel() {
  Node start = Calls(PrimaryButton("StartBtn", "START", "play"), [](TRIVIA_UIManager& s) { s.OnStartBtnClick(); });
  Node back = Calls(SecondaryButton("StartBack", "MENU", "home"), [](TRIVIA_UIManager& s) { s.BackButtonClick(); });
  return Panel("StartBtn_panel", {QuizEmblem(), Banner("", "CRICKET QUIZ").FontSize(84),
                                  Body("StartPanelInfo_Txt").FontSize(26).Bind(&TRIVIA_UIManager::StartPanelInfo_Txt),
                                  Row({back, start}).Gap(24)})
      .Width(760)
      .Gap(18)
      .Padding(40, 32)
      .At(Anchor::Centre)
      .Hidden()
      .Bind(&TRIVIA_UIManager::StartBtn_panel);
}

Node ContinuePanel() {
  Node watch =
      Calls(RewardButton("WatchVideoBtn", "WATCH VIDEO", "video"), [](TRIVIA_UIManager& s) { s.WatchVideoBtnClick(); });
  Node cancel =
      Calls(SecondaryButton("CancelBtn", "NO THANKS"), [](TRIVIA_UIManager& s) { s.CancelBtnClickFromContinue(); });
  return Dialog("Continue_panel", {.title = "KEEP GOING?", .width = 680},
                {Icon("", "video", 84).Tint(kGreen),
                 Body("videoRewardInfo_Txt").FontSize(28).Bind(&TRIVIA_UIManager::videoRewardInfo_Txt),
                 Row({cancel, watch}).Gap(24)})
      .Hidden()
      .Bind(&TRIVIA_UIManager::Continue_panel);
}

// The bound score label holds the number and the words in one text, so whatever writes the score
// has to supply both.
Node GameOverPanel() {
  Node again =
      Calls(PrimaryButton("PlayAgainBtn", "PLAY AGAIN", "replay"), [](TRIVIA_UIManager& s) { s.PlayAgainBtnClick(); });
  Node menu = Calls(SecondaryButton("MainMenuBtn", "MENU", "home"),
                    [](TRIVIA_UIManager& s) { s.MainMenuButtonClickFromGameOver(); });
  return Dialog("GameOverPanel", {.title = "GAME OVER", .width = 640},
                {Icon("", "trophy", 84),
                 Banner("GameOverScore", "0 RIGHT ANSWERS").FontSize(56).Bind(&TRIVIA_UIManager::gameOverScoreTxt),
                 Body("", "The clock or your lives ran out. Another go?").FontSize(26), Row({menu, again}).Gap(24)})
      .Hidden()
      .Bind(&TRIVIA_UIManager::GameOverPanel);
}

// Both buttons lead to one operation and differ only in the flag: true for YES, false for NO.
Node QuitDialog() {
  Node yes = Calls(DangerButton("QuitYes", "YES"), [](TRIVIA_UIManager& s) { s.QuitToMainMenuConfirm(true); });
  Node no = Calls(SecondaryButton("QuitNo", "NO"), [](TRIVIA_UIManager& s) { s.QuitToMainMenuConfirm(false); });
  return Dialog("MainMenuConfirmDialog", "QUIT THE QUIZ?",
                {Body("", "Leave the quiz and go back to the main menu?").FontSize(26), Row({no, yes}).Gap(24)})
      .Hidden()
      .Bind(&TRIVIA_UIManager::MainMenuConfirmDialog);
}

// Completed and Failed are alternatives in the same panel. Failed starts hidden, so just one of
// them is visible when the screen first opens, unless TaskEndScreen switches them.
Node ContestEnd() {
  Node completed = Column("Completed", {Icon("", "trophy", 96), Banner("", "TASK COMPLETE").FontSize(72),
                                        Body("", "Every question answered. The points are yours.")});
  Node failed = Column("Failed", {Icon("", "warning", 96).Tint(kRed), Banner("", "TASK FAILED").FontSize(72),
                                  Body("", "One wrong answer or the clock ended the task.")});
  Node points =
      Column({Heading("PointsEarned", "Points Earned : 0"), Heading("TotalPoints", "Contest Points : 0").Tint(kGold)});
  return Shade("ContestEndScreen",
               {Panel("", {completed, failed.Hidden(), points, PrimaryButton("Menu", "MENU", "home")})
                    .Width(700)
                    .Gap(20)
                    .Padding(40)
                    .At(Anchor::Centre)})
      .Hidden()
      .With<TaskEndScreen>([](TaskEndScreen& screen) {
        // These fields belong to TaskEndScreen, while Bind in this file fills the quiz manager, so
        // they are set by name here. The four names must match the nodes built above.
        screen.requireAnimations = false;
        screen.addToPrevStack = false;
        screen.Completed = Named(screen, "Completed");
        screen.Failed = Named(screen, "Failed");
        screen.pointsEarned = Named(screen, "PointsEarned");
        screen.totalpointsText = Named(screen, "TotalPoints");
      })
      .Bind(&TRIVIA_UIManager::ContestEndScreen);
}

// All seven panels are created hidden, so this layout shows nothing until the manager picks one.
// The manager sits on their common root, which is what lets GetInParents find it from a button
// inside.
Node TriviaLayout() {
  return Group("TriviaScreen", {QuestionPanel(), FetchingPanel(), StartPanel(), ContinuePanel(), GameOverPanel(),
                                ContestEnd(), QuitDialog()})
      .With<ui::InputGroup>()
      .With<TRIVIA_UIManager>([](TRIVIA_UIManager& screen) {
        screen.defaultColor = kRaised;
        screen.CorrectAnswerColor = kGreen;
        screen.WrongAnswerColor = kRed;
        screen.bonusTimeTxt = Named(screen, "BonusTime");
        screen.bonusTimeBG = screen.Object().Find("BonusTime")->Get<ui::Image>();
        screen.lifeIconTemplate = kLifeIconTemplate;
        screen.bonusLabelTemplate = kBonusLabelTemplate;
        // Relies on the InputGroup being added before the manager in the chain above.
        screen.canvasGroup = screen.Object().Get<ui::InputGroup>();
      });
}

// ---- Templates

Node LifeIcon() { return Icon("Life", "heart", 38); }

Node BonusLabel() {
  return Group("BonusLabel", {Title("Text").FontSize(60).Outlined().Stretch()})
      .Size(150, 80)
      .At(Anchor::TopRight, -40, -36)
      .With<TRIVIA_BonusTimePopup>();
}

// ---- The scene

void BuildTrivia() {
  // The managers share one object, so any of them can be found from it with Get, as is done for
  // ticks.timeManager below. That lookup needs TRIVIA_TimeManager to have been added first.
  SceneObject& rules = SceneObject::Create("TriviaManager");
  rules.Add<TRIVIA_ConfigReader>().fileURL = ContentLink(kConfigurationPath);
  rules.Add<TRIVIA_DataReader>();
  rules.Add<TRIVIA_TimeManager>();
  rules.Add<TRIVIA_LifeManager>();
  TRIVIA_PowerupManager& powerUps = rules.Add<TRIVIA_PowerupManager>();
  rules.Add<TRIVIA_GameManager>();
  TRIVIA_SoundManager& ticks = rules.Add<TRIVIA_SoundManager>();
  ticks.slowTick = Sound::Load("sounds/tick_slow");
  ticks.fastTick = Sound::Load("sounds/tick_fast");
  AudioSource& source = rules.Add<AudioSource>();
  source.volume = kTickVolume;
  ticks.audioSource = source;
  ticks.timeManager = rules.Get<TRIVIA_TimeManager>();

  // The canvas is built before the loop because the loop searches it for finished buttons and
  // images. Find has to reach into the question panel, which is still hidden at this point.
  SceneObject& canvas = Canvas("Canvas", {Backdrop(), TriviaLayout()}).Build(nullptr);
  // Each tuple ties a button, its ring and its number together. For number 2 the button goes to
  // powerUp2, the ring's image to power2progress, and a click calls usePowerup(2).
  for (const auto& [button, fill, number] :
       {std::tuple{"PowerUp1", "PowerUp1Fill", 1}, {"PowerUp2", "PowerUp2Fill", 2}}) {
    auto* pressed = canvas.Find(button)->Get<ui::Button>();
    (number == 1 ? powerUps.powerUp1 : powerUps.powerUp2) = pressed;
    (number == 1 ? powerUps.power1Progress : powerUps.power2progress) = canvas.Find(fill)->Get<ui::Image>();
    pressed->clicked.Connect(&powerUps, [&powerUps, number] { powerUps.usePowerup(number); });
  }
}

}  // namespace

// Hands over functions under the same template constants that TriviaLayout gives the manager, so
// the names on both sides agree. It must run before the scene is opened by name.
void RegisterTriviaScene() {
  scenes::Register(kSceneName, BuildTrivia);
  RegisterTemplate(kLifeIconTemplate, LifeIcon);
  RegisterTemplate(kBonusLabelTemplate, BonusLabel);
}

}  // namespace taviq::content

/*
 * Builds the interface of a match under the given object, in an order that decides what lies on
 * top. The HUD goes first, then the screens, each hidden, then the pop-ups. The 3D celebration
 * words get a root object of their own. The two shared pop-ups can also be added separately, for a
 * scene without the match screens.
 */
#include "content/screens/match/match_screens.h"

#include "content/modes/mode_panels.h"
#include "content/screens/contest/contest_screens.h"
#include "content/screens/match/layouts.h"
#include "content/screens/match/match_fee.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/theme.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "framework/locale.h"
#include "hud/effects/world_texts.h"
#include "hud/screens/default_ui.h"

namespace taviq::content {
namespace {

// Each word becomes a child named after its own text and is also listed in `text3dObjects`, in the
// order written here.
void AddCelebrationWords() {
  // The component scales its object up when it places it.
  constexpr float kWordHeight = 0.08f;
  SceneObject& root = SceneObject::Create("Text3D");
  Text3D& words = root.Add<Text3D>();
  for (const char* text :
       {"OUT!", "NOT OUT", "WIDE", "FIRING!", "PUMPED!", "PUNISHED!", "MASSIVE!", "SIX!", "TONKED!", "GO FETCH!"}) {
    WorldText& word = root.AddChild(text).Add<WorldText>();
    word.text = text;
    word.height = kWordHeight;
    word.material.tint = palette::kGold;
    words.text3dObjects.emplace_back(word.Object());
  }
}

// The button must exist somewhere under the pop-ups, since the result of the lookup is used at
// once.
void OnPress(DefaultUI& popUps, const char* button, std::function<void()> action) {
  const Ref<ui::Button> pressed = Named(popUps, button);
  pressed->clicked.Connect(&popUps, std::move(action));
}

}  // namespace

// The HUD is the one layout built here without `Hidden`, because it must wake with the scene. A
// new screen belongs before `AddSharedPopUps`; after it, the screen would cover the pop-ups.
void AddMatchScreens(SceneObject& screens) {
  HudLayout().Build(screens);
  for (Node (*layout)() :
       {TossLayout, BatsmenIntroLayout, BatsmanSelectionLayout, BowlerSelectionLayout, SessionOverLayout,
        GameCompleteLayout, ShareLayout, MultiplayerExitLayout, PauseLayout, SettingsLayout, SwipeLessonLayout,
        InitialLayout, ComicLayout, TimerBriefingLayout, DominatorBriefingLayout, SuperSixesBriefingLayout}) {
    layout().Hidden().Build(screens);
  }
  for (Node& layout : TournamentLayouts()) layout.Hidden().Build(screens);
  for (Node& layout : ChallengeLayouts()) layout.Hidden().Build(screens);
  StoryUpgradePanel().Build(screens);
  ChatPanelLayout().Build(screens);
  AddContestMatchScreens(screens);
  AddSharedPopUps(screens);
  AddMatchFeePopUp(screens);
  AddCelebrationWords();
}

// The group stays active and just its two dialogs are hidden. They are `const`, so each is copied
// before `Hidden` is applied. The handlers capture the component by reference, so they must not
// outlive it.
void AddSharedPopUps(SceneObject& screens) {
  const Node exit = Dialog("ExitPopUp_e", "LEAVE",
                           {
                               Body("", Locale::kConfirmQuitTitle),
                               Row({DangerButton("ExitYes", "YES"), SecondaryButton("ExitNo", "NO")}),
                           });
  const Node noCoins = Dialog("InsufficentCoinsPopUp", "NOT ENOUGH COINS",
                              {
                                  Icon("", "coins", 88),
                                  Body("", "Win matches and challenges to earn more."),
                                  PrimaryButton("InsufficentCoinsOk", "OK"),
                              });
  Group("DefaultUI", {Node(exit).Hidden(), Node(noCoins).Hidden()})
      .With<DefaultUI>([](DefaultUI& popUps) {
        OnPress(popUps, "ExitYes", [&popUps] { popUps.YesPopUp(); });
        OnPress(popUps, "ExitNo", [&popUps] { popUps.NoPopUp(); });
        OnPress(popUps, "InsufficentCoinsOk", [&popUps] { popUps.EnableInsufficentCoinsPopUp(false); });
      })
      .Build(screens);
}

}  // namespace taviq::content

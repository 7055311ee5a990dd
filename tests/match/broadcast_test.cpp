/*
 * Checks what a viewer sees and hears of a match: the camera, the replay figures, the commentary
 * and the sound of the bat. Some tests let Autoplay play whole overs and watch through
 * game.afterFrame or a component, comparing each frame with the one before. Others set the scene
 * by hand and step the time to known moments. The last one plays each edition through from toss to
 * result.
 */
#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/commentator.h"
#include "match/replay/replay_system.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

using Broadcast = MatchTest;

TEST_F(Broadcast, AtEveryReleaseTheBatsmanSeesAllThatHeNeeds) {
  Start(GameMode::Exibition, 10, true);
  Autoplay player(game, Skill::expert);
  const GameMechanics& mechanics = *GameMechanics::Instance();
  const SceneObject& striker = PlayerManagement::Instance()->batsman->Object();
  // The list is in the order of styles, so it ends with a spinner.
  Match().OnBowlerSelected(Sessions().GetAvailablePlayers(SessionType::Bowling).back());
  int releases = 0, spun = 0;
  bool wasInPlay = false;
  game.afterFrame = [&] {
    // Goes on only in the frame where startTimer turns true. The exchange gives the old value and
    // stores the new one, so a ball already in play returns on the first half and an idle frame on
    // the second.
    if (std::exchange(wasInPlay, mechanics.startTimer) || !wasInPlay) return;
    ++releases;
    spun += PlayerManagement::Instance()->bowler->IsSpinner();
    const GameCamera& camera = *CameraManager::Instance()->currentCamera;
    // The batsman is taken to be 1.8 metres tall, here and in the size check below.
    const Vec3 feet = striker.Position(), head = WithY(feet, 1.8f);
    for (Vec3 point : {feet, head, mechanics.markerPos, mechanics.bowlingBallObj->Position()}) {
      EXPECT_TRUE(camera.IsVisible(point)) << "ball " << releases;
    }
    // He must fill more than 15 percent of the lens: with a field of view of 20 degrees, more than
    // 3 of them.
    EXPECT_GT(camera.GetFieldOfView(feet, 1.8f) / camera.assosiatedCamera->fieldOfView, 0.15f) << "ball " << releases;
  };
  for (CameraView view : {CameraView::Front, CameraView::Back}) {
    Game().SetCameraView(view);
    ASSERT_TRUE(player.Play(12)) << game.Failure();
  }
  // Twelve balls in either view make 24. Without this and the next check the test could pass with
  // no ball, or no spinner, ever looked at.
  EXPECT_GE(releases, 24);
  EXPECT_GT(spun, 0);
}

TEST_F(Broadcast, ATrackedBallIsNeverShownWithoutTheGroundAndACutRestoresTheLens) {
  Start(GameMode::Exibition, 5, true);
  GameCamera& camera = *CameraManager::Instance()->currentCamera;
  const Vec3 fence{0, 0, 80};
  // The balls climb to 45 metres, and the last one is already beyond the fence at 80.
  for (const Vec3& ball : {Vec3(0, 8, 15), Vec3(0, 30, 35), Vec3(0, 45, 70), Vec3(0, 10, 90)}) {
    // Puts the camera back in the same place for each ball, so none depends on the one before.
    camera.SetPose({0, 3, 0}, {}, 12);
    camera.TrackBall(ball);
    EXPECT_TRUE(camera.IsVisible(ball + kUp) && camera.IsVisible(fence)) << ball.y << " m up";
    EXPECT_EQ(camera.assosiatedCamera->fieldOfView, 12);
  }
  // Turned 20 degrees away, a 12-degree lens reaches just 6 to either side of its axis, so the
  // fence must be out of sight. It also shows that IsVisible can say no.
  camera.SetPose({0, 3, 0}, {-20, 0, 0}, 12);
  EXPECT_FALSE(camera.IsVisible(fence));
}

/// Looks at the view just after each frame would have been drawn.
struct CutWatcher : Component {
  void OnEndOfFrame() override {
    // A jump of the eye by more than this between two frames counts as a cut; smaller moves belong
    // to the same shot.
    constexpr float kJumpMetres = 4;
    const Vec3 eye = Camera::Main()->Object().Position();
    // lastEye is updated in every frame, but framesInShot is read and reset only on a cut, because
    // && stops early. A cut sets it to 0 and the line below makes it 1; if the next frame cuts
    // again, the 1 found here marks a flash. At the very first frame it is 0, so that one is never
    // reported.
    if (Distance(std::exchange(lastEye, eye), eye) > kJumpMetres && std::exchange(framesInShot, 0) == 1) {
      // A tap can end the shot between balls as soon as it has begun.
      if (!wasWaitingForTap) flashes.push_back(lastState);
    }
    ++framesInShot;
    // Recorded after the check, since a flash has to be named by the state of the frame that has
    // just gone.
    lastState = EnumName(InGameManager::Instance()->CurrentState());
    const Animator* animator = Camera::Main()->Object().Get<Animator>();
    wasWaitingForTap = animator && animator->IsInState("Ground");
  }

  std::vector<std::string> flashes;
  std::string lastState;
  Vec3 lastEye{};
  int framesInShot = 0;
  bool wasWaitingForTap = false;
};

TEST_F(Broadcast, NoViewFlashesUpForASingleFrame) {
  Start(GameMode::Exibition, 3, true);
  const CutWatcher& watcher = SceneObject::Create("CutWatcher").Add<CutWatcher>();
  // A three-over innings has 18 legal balls, so 24 balls are meant to reach the second innings
  // too.
  ASSERT_TRUE(Autoplay(game, Skill::novice).Play(24)) << game.Failure();
  EXPECT_THAT(watcher.flashes, testing::IsEmpty());
}

TEST_F(Broadcast, AReplayShowsCopiesThatMoveAsTheOriginalsDidAndDoNothingElse) {
  Start(GameMode::Exibition, 5, false);
  SceneObject& bowler = PlayerManagement::Instance()->bowler->Object();
  bowler.SetPosition({});
  ReplaySystem::StartRecording();
  // The original moves by the same step each frame while it is recorded. The hook is cleared
  // before recording stops, so the bowler stays where the recording ends.
  game.afterFrame = [&] { bowler.Move({0.1f, 0, 0}); };
  game.Wait(2);
  game.afterFrame = {};
  ReplaySystem::StopRecording();

  const SceneObject* copy = ReplaySystem::GetChildByName("Bowler");
  ASSERT_TRUE(copy && ReplaySystem::GetChildByName("BowlingBall"));
  // Two seconds give 60 samples. Half a second at half speed covers 7.5 of them, from 30 to 37.5,
  // which is why the copy should stand at 37.5 / 60 of the whole way.
  ReplaySystem::Replay(-1, 30, 45);
  game.Wait(0.5f);
  EXPECT_NEAR(copy->Position().x, bowler.Position().x * 37.5f / 60, 0.3f) << "half speed, from the middle";
  // The copy has the looks of the player without the component that would make it act.
  EXPECT_EQ(copy->Get<MyPlayer>(), nullptr);
  // Fifteen samples at half speed last one second, and 1.2 have now passed.
  game.Wait(0.7f);
  EXPECT_FALSE(ReplaySystem::IsReplay());
  ReplaySystem::StopReplay();
  EXPECT_FALSE(copy->IsActive());
}

TEST_F(Broadcast, AReplayShowsEachPartOfAFigureAsItWasAtThatMoment) {
  Start(GameMode::Exibition, 5, false);
  SceneObject& bowler = PlayerManagement::Instance()->bowler->Object();
  SceneObject& cap = *bowler.Child("Cap");
  SceneObject& shirt = *bowler.Child("Shirt");
  // The cap may be on or off to begin with, so the test flips whatever it finds.
  const bool hadCap = cap.ActiveSelf();
  const Vec3 shirtAt = shirt.LocalPosition();
  ASSERT_TRUE(shirt.ActiveSelf() && shirt.Get<MeshRenderer>()->Enabled());
  ReplaySystem::StartRecording();
  game.Wait(1);
  // Halfway, a part is put on or taken off, another stops drawing, and one moves on the figure.
  cap.SetActive(!hadCap);
  shirt.Get<MeshRenderer>()->SetEnabled(false);
  game.Wait(0.5f);
  shirt.SetLocalPosition(shirtAt + Vec3(0, 1, 0));
  game.Wait(0.5f);
  ReplaySystem::StopRecording();

  const SceneObject* copy = ReplaySystem::GetChildByName("Bowler");
  ASSERT_TRUE(copy);
  ReplaySystem::Replay(0, 0, -1);
  const auto expectCopy = [&](bool hasCap, bool showsShirt, Vec3 shirtPosition, const char* when) {
    EXPECT_EQ(copy->Child("Cap")->ActiveSelf(), hasCap) << when;
    // A part whose renderer was switched off in the original shows up in the copy as an inactive
    // object.
    EXPECT_EQ(copy->Child("Shirt")->ActiveSelf(), showsShirt) << when;
    EXPECT_EQ(copy->Child("Shirt")->LocalPosition(), shirtPosition) << when;
  };
  // The looks at 0.5, 1.25 and 1.75 seconds fall before, between and after the changes recorded at
  // 1 and 1.5.
  game.Wait(0.5f);
  expectCopy(hadCap, true, shirtAt, "before");
  game.Wait(0.75f);
  expectCopy(!hadCap, false, shirtAt, "halfway");
  game.Wait(0.5f);
  expectCopy(!hadCap, false, shirtAt + Vec3(0, 1, 0), "after the move");
  ReplaySystem::StopReplay();
}

TEST_F(Broadcast, TheCommentatorSurvivesMissingLinesAndKeepsToTheMode) {
  Start(GameMode::Exibition, 5, false);
  Commentator& voice = *Match().CommentatorVO();
  // Cuts the list so that it ends before SIX_1; lines from there on have no clip to play.
  voice.voiceClips.resize(ToInt(CommentType::SIX_1));
  voice.Play(CommentType::HitSixerIntro_1, true);
  voice.Play(CommentType::FOUR_1, true);
  for (GameMode mode : {GameMode::TimerMode, GameMode::HitSixer}) {
    Game().gameMode = mode;
    voice.Play(CommentType::FOUR_1, true);
  }
  // Just the exhibition call is heard; the two in the loop stay silent because of their mode.
  EXPECT_EQ(audio::TimesPlayed("commentary/FOUR_1"), 1);
}

TEST_F(Broadcast, EachContactOfTheComputersBatSoundsOnce) {
  Start(GameMode::QuickPlay, 2, false);
  Autoplay player(game, Skill::novice);
  const GameMechanics& mechanics = *GameMechanics::Instance();
  const auto knocks = [] {
    int count = 0;
    // Whichever of the four sounds a contact gets, it counts as one knock.
    for (const char* name : {"sounds/bat_perfect", "sounds/bat_normal", "sounds/bat_defence", "sounds/bat_mistimed"})
      count += audio::TimesPlayed(name);
    return count;
  };
  int contacts = 0;
  bool wasConnected = false;
  // Adds one in the frame where the bat first meets the ball. The left side stores the new value
  // before the right side reads it, so a contact lasting several frames still counts once.
  game.afterFrame = [&] { contacts += !std::exchange(wasConnected, mechanics.isConnectedWithBat) && wasConnected; };
  ASSERT_TRUE(player.Play(12)) << game.Failure();
  EXPECT_GT(contacts, 3);
  EXPECT_EQ(knocks(), contacts);
}

TEST_F(Broadcast, ALineJustSaidGivesWayToAnotherOfItsVariantsAndThenToSilenceUntilItsWaitIsOver) {
  Start(GameMode::Exibition, 5, false);
  Commentator& voice = *Match().CommentatorVO();
  // Asks for the line and returns how often its two variants have been heard so far, so silence
  // leaves the total unchanged.
  const auto dive = [&] {
    voice.Play(CommentType::FIELDING_DIVE_1, 3, true);
    return audio::TimesPlayed("commentary/FIELDING_DIVE_1") + audio::TimesPlayed("commentary/FIELDING_DIVE_2");
  };
  EXPECT_EQ(dive(), 1);
  game.Wait(5);
  EXPECT_EQ(dive(), 2);  // the other variant
  EXPECT_EQ(audio::TimesPlayed("commentary/FIELDING_DIVE_1"), 1);
  game.Wait(5);
  EXPECT_EQ(dive(), 2);  // both were said just now
  // This line has no other variant to give way to, so asking again at once brings silence.
  voice.Play(CommentType::BallMiss, true);
  voice.Play(CommentType::BallMiss, true);
  EXPECT_EQ(audio::TimesPlayed("commentary/BallMiss"), 1);
  game.Wait(180);
  EXPECT_EQ(dive(), 3);
}

TEST_F(Broadcast, EveryEditionGetsFromItsTossToAResult) {
  for (GameType edition : {GameType::Taviq, GameType::Pendro, GameType::Corvane}) {
    Game().projectSettings.gameType = edition;
    Load(GameMode::Exibition, 1);
    // One edition acts its toss out in a state of its own, while the others hold it on a screen.
    EXPECT_EQ(Match().CurrentState(), edition == GameType::Pendro ? State::IGS_Toss : State::IGS_UI);
    Autoplay player(game, Skill::novice);
    ASSERT_TRUE(player.Play()) << EnumName(edition) << ": " << game.Failure();
    EXPECT_EQ(Match().gameCompleteType, GameCompleteType::ExhibitionMatchComplete);
  }
}

}  // namespace
}  // namespace taviq

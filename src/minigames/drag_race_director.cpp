/*
 * Drives one race frame by frame and mirrors its state in the scene. `Begin` builds the `Race`,
 * and until then `OnFrame` does nothing. Each frame hands the shift key and the throttle to the
 * race, advances it, then copies speeds, distances, revs and lights out to the bikes, the camera,
 * the lamps and the texts. Starts, shifts and places are judged in `Race`, not here. When the race
 * is finished the result is shown once and the rank is stored.
 */
#include "minigames/drag_race_director.h"

#include <fmt/format.h>

#include <cmath>

#include "data/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "minigames/drag_race_rules.h"

namespace taviq {
namespace {

using drag_race::Race;
using drag_race::Shift;

constexpr float kKmhPerMs = 3.6f;
constexpr float kNeedleSweep = 240;  ///< Degrees from idle to the redline, centred on twelve o'clock.
constexpr float kFlashSeconds = 0.9f;
constexpr Vec3 kChaseOffset{1.8f, 2.8f, -7.5f};
constexpr float kChaseLookAhead = 14;
constexpr float kWidestView = 62, kNarrowestView = 46;  ///< Degrees, from standing to flat out.
constexpr float kLeanPerAcceleration = 0.35f;           ///< Degrees of wheelie per m/s².
constexpr float kEngineQuiet = 0.15f, kEngineLoud = 0.45f;

constexpr Color kAmberOff = Color::Hex(0x3d2a0c), kAmberOn = Color::Hex(0xffb21e);
constexpr Color kGreenOff = Color::Hex(0x0f3318), kGreenOn = Color::Hex(0x3dff72);
constexpr Color kGold = Color::Hex(0xffc533), kWhiteText = Color::Hex(0xffffff), kRed = Color::Hex(0xff5a5a);

// The clamp keeps the index inside the table: a place above 4 reads "4TH", one below 1 reads
// "1ST".
const char* Ordinal(int place) {
  constexpr const char* kPlaces[] = {"1ST", "2ND", "3RD", "4TH"};
  return kPlaces[std::clamp(place, 1, 4) - 1];
}

}  // namespace

std::string RunnerName(const Race& race, int runner) {
  if (runner == 0) return "YOU";
  // The rivals' list leaves the player out, so runner 1 is rival 0. Ranks count from 1, so rank 3
  // reads entry 2.
  return drag_race::Racers()[std::clamp(race.Rivals()[runner - 1].rank, 1, drag_race::kRanks) - 1];
}

void DragRaceDirector::OnCreate() { instance = this; }

void DragRaceDirector::Begin(int bike, int rank, int laneCount, float length, std::vector<float> laneCentres) {
  race.emplace(bike, rank, laneCount, length, static_cast<uint64_t>(random::Int(1, 1 << 30)));
  lanes = std::move(laneCentres);
  // One entry for each runner, since `PlaceBikes` indexes this by runner without a check of its
  // own. Zero matches the standing start, so the first frame shows no false jump in speed.
  lastSpeeds.assign(race->Runners().size(), 0);
}

void DragRaceDirector::OnStart() {
  SetActive(resultPanel, false);
  SetActive(controls, true);
  ui::SetText(hintTxt, "HOLD THE THROTTLE: KEEP THE NEEDLE IN THE BLUE FOR THE START");
  HideFlash();
}

void DragRaceDirector::OnFrame() {
  if (!race) return;
  const bool throttled = (throttle && throttle->CurrentState() == ui::Control::State::Pressed) ||
                         input::KeyHeld(input::Key::Up) || input::KeyHeld(input::Key::Space);
  // The shift goes in before the update, so it is judged on the revs that the last update left,
  // the ones the needle last showed.
  if (input::KeyPressed(input::Key::Right)) OnShift();
  race->Update(time::Delta(), throttled);
  // `exchange` is reached only when the race is green, so this block runs on the first green frame
  // alone. `Race::Start` sets the launch in the same call that turns the race green, so the
  // optional holds a value here.
  if (race->IsGreen() && !std::exchange(wasGreen, true)) {
    ui::SetText(hintTxt, "SHIFT UP AS THE NEEDLE REACHES THE GREEN");
    switch (*race->PlayerLaunch()) {
      case drag_race::Launch::Perfect:
        Flash("PERFECT START!", kGold);
        break;
      case drag_race::Launch::Bogged:
        Flash("BOGGED DOWN", kRed);
        break;
      case drag_race::Launch::Spun:
        Flash("WHEELSPIN!", kRed);
        break;
    }
  }
  // The bikes move before the camera, which takes its place from the player's bike and would
  // otherwise trail it by a frame.
  PlaceBikes(time::Delta());
  FollowWithCamera();
  ShowLights();
  ShowReadOuts();
  if (race->CurrentPhase() == Race::Phase::Finished && !isResultShown) ShowResult();
}

// Serves both the button and the key. The race gives no shift before the green, in top gear,
// during a change or past the line; the last judgement and any flash then stay as they were.
void DragRaceDirector::OnShift() {
  if (!race || isResultShown) return;
  const std::optional<Shift> shift = race->UpShift();
  if (!shift) return;
  lastShift = shift;
  switch (*shift) {
    case Shift::Perfect:
      return Flash("PERFECT SHIFT!", kGold);
    case Shift::Good:
      return Flash("GOOD SHIFT", kWhiteText);
    case Shift::Early:
      return Flash("TOO EARLY", kRed);
    case Shift::Late:
      return Flash("TOO LATE", kRed);
  }
}

void DragRaceDirector::RaceAgain() {
  GameManager& game = *GameManager::Instance();
  // When the main menu is already set as the scene to load, the request for another race is
  // dropped instead of replacing it.
  if (game.sceneToLoad != Scenes::MainMenu) game.LoadLevel(Scenes::DragRace);
}

// ---- What is seen

void DragRaceDirector::PlaceBikes(float seconds) {
  const std::vector<drag_race::Runner>& runners = race->Runners();
  for (size_t i = 0; i < bikes.size() && i < runners.size(); ++i) {
    if (!bikes[i]) continue;
    // Acceleration is the change of speed since the last frame; a frame that took no time counts
    // as none, which avoids a division by zero.
    const float acceleration = seconds > 0 ? (runners[i].speed - lastSpeeds[i]) / seconds : 0;
    lastSpeeds[i] = runners[i].speed;
    const float x = i < lanes.size() ? lanes[i] : 0;
    bikes[i]->SetPosition({x, 0, runners[i].distance});
    // At 10 m/s² the lean is 3.5 degrees, and the cap of 4 is met a little above 11 m/s². Braking
    // and coasting clamp to a level bike.
    bikes[i]->SetLocalEuler({-std::clamp(acceleration * kLeanPerAcceleration, 0.f, 4.f), 0, 0});
  }
  if (engineSound) engineSound->volume = Lerp(kEngineQuiet, kEngineLoud, runners.front().revs);
}

void DragRaceDirector::FollowWithCamera() {
  if (!cameraRig || bikes.empty() || !bikes.front()) return;
  const Vec3 bike = bikes.front()->Position();
  cameraRig->SetPosition(bike + kChaseOffset);
  cameraRig->LookAt(bike + Vec3(0.4f, -0.9f, kChaseLookAhead));
  if (auto* camera = cameraRig->Get<Camera>()) {
    // The view opens with the share of the bike's own top speed: at 32 of 64 m/s the pace is 0.5
    // and the view 54 degrees.
    const float pace = std::clamp(race->Runners().front().speed / race->Runners().front().machine.topSpeed, 0.f, 1.f);
    camera->fieldOfView = Lerp(kNarrowestView, kWidestView, pace);
  }
}

void DragRaceDirector::ShowLights() {
  const int lit = race->LightsLit();
  const bool green = race->IsGreen();
  // The ambers lie in threes, lane after lane, so index 4 is the second amber of the second lane.
  // `LightsLit` stays at 3 after the green, hence the extra test that puts them out.
  for (size_t i = 0; i < treeAmbers.size(); ++i)
    if (treeAmbers[i]) treeAmbers[i]->material.tint = static_cast<int>(i % 3) < lit && !green ? kAmberOn : kAmberOff;
  for (const Ref<MeshRenderer>& lamp : treeGreens)
    if (lamp) lamp->material.tint = green ? kGreenOn : kGreenOff;
  for (size_t i = 0; i < lamps.size(); ++i) {
    if (!lamps[i]) continue;
    const bool isGreen = i == 3;
    const bool on = isGreen ? green : static_cast<int>(i) < lit && !green;
    lamps[i]->color = isGreen ? (on ? kGreenOn : kGreenOff) : (on ? kAmberOn : kAmberOff);
  }
  std::string count;
  // One, two and three ambers read "3", "2" and "1". The text is empty while staging and again
  // from one second after the green.
  if (race->CurrentPhase() == Race::Phase::Countdown) count = std::to_string(4 - lit);
  if (green && race->Clock() < 1) count = "GO!";
  ui::SetText(countdownTxt, count);
}

void DragRaceDirector::ShowReadOuts() {
  const drag_race::Runner& player = race->Runners().front();
  ui::SetText(speedTxt, std::to_string(static_cast<int>(std::lround(player.speed * kKmhPerMs))));
  ui::SetText(gearTxt, race->IsGreen() ? std::to_string(player.gear) : "N");
  // Half revs point straight up at 0 degrees, the redline is at -120, and idling at 0.2 rests at
  // 72.
  if (needle) needle->SetLocalEuler({0, 0, kNeedleSweep / 2 - kNeedleSweep * player.revs});
  // Bikes roll on past the line while they brake, so the share of the length is clamped to a full
  // bar.
  for (size_t i = 0; i < progressFills.size() && i < race->Runners().size(); ++i)
    if (progressFills[i])
      progressFills[i]->fillAmount = std::clamp(race->Runners()[i].distance / race->Length(), 0.f, 1.f);
  for (size_t i = 0; i < progressNames.size() && i < race->Runners().size(); ++i)
    ui::SetText(progressNames[i], RunnerName(*race, static_cast<int>(i)));
}

void DragRaceDirector::ShowResult() {
  // Set at once, as `OnFrame` tests it: later frames must not store the rank and build the rows
  // again.
  isResultShown = true;
  // Read before the new rank is written below, or the two could never differ. A lower number is
  // the better rank, so 7 before and 5 after reads "RANK 5, UP FROM 7".
  const int before = SaveManager::GetInt(Prefs::kDragRaceRank, drag_race::kRanks);
  const int after = race->RankAfter();
  SaveManager::SetInt(Prefs::kDragRaceRank, after);
  const int place = race->PlayerPlace();
  SetActive(winnersCup, place == 1);
  ui::SetText(resultTitle, place == 1 ? std::string("YOU WIN!") : std::string(Ordinal(place)) + " PLACE");
  std::vector<std::string> rows;
  // The rows already written give the place of the next one: with two rows present, the third
  // runner is "3RD".
  for (const int runner : race->FinishOrder())
    rows.push_back(fmt::format("{}   {}   {:.2f} S", Ordinal(static_cast<int>(rows.size()) + 1),
                               RunnerName(*race, runner), race->Runners()[runner].finishSeconds.value_or(0)));
  ui::SetText(resultRows, Join(rows, "\n"));
  const int topSpeed = static_cast<int>(std::lround(race->Runners().front().topSpeedSeen * kKmhPerMs));
  ui::SetText(rankTxt, after < before
                           ? fmt::format("RANK {}, UP FROM {}  ·  TOP SPEED {} KM/H", after, before, topSpeed)
                           : fmt::format("RANK {}  ·  TOP SPEED {} KM/H", after, topSpeed));
  SetActive(controls, false);
  SetActive(resultPanel, true);
}

void DragRaceDirector::Flash(const std::string& text, Color color) {
  if (!shiftTxt) return;
  shiftTxt->SetText(text);
  shiftTxt->color = color;
  shiftTxt->SetObjectActive(true);
  // Drops the hide still pending from an earlier flash. Without this, a message shown 0.5 s after
  // another would vanish after 0.4 s instead of its full 0.9 s.
  CancelInvoke(&DragRaceDirector::HideFlash);
  Invoke(&DragRaceDirector::HideFlash, kFlashSeconds);
}

void DragRaceDirector::HideFlash() {
  if (shiftTxt) shiftTxt->SetObjectActive(false);
}

}  // namespace taviq

#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"

namespace taviq {

/// A scene with nothing but an event bus, in which a test bowls the balls.
class ModeTest : public testing::Test {
 protected:
  static constexpr int kStar = 3;
  static constexpr int kPartner = 1;

  struct MatchEnds : Component {
    void OnCreate() override { events::AddListener(this, &MatchEnds::OnMatchCompleted); }
    void OnMatchCompleted(const MatchCompletedEvent&) { ++count; }
    int count = 0;
  };

  /// "4" runs, "W" a wicket, "4wd" wides; a leading 'p' puts the partner on strike in place of the star.
  static BallCompleted Ball(std::string_view code) {
    const int striker = code.starts_with('p') ? kPartner : kStar;
    if (striker == kPartner) code.remove_prefix(1);
    const bool isWide = code.ends_with("wd");
    const int runs = ParseInt(code.substr(0, 1)).value_or(0);
    BallCompleted event;
    event.ballData.ballType = isWide ? BallType::Wide : BallType::Valid;
    event.ballData.bowlingInfo = BallData::BowlingData{.bowerID = kStar};
    event.ballData.battingInfo = BallData::BattingData{striker};
    event.ballData.scoreInfo = BallData::ScoringData{isWide ? 0 : runs, isWide ? runs : 0};
    event.ballData.wicketInfo =
        BallData::WicketData{kStar, striker, -1, code == "W" ? WicketType::Bowled : WicketType::None, ""};
    return event;
  }

  /// Balls separated by blanks, one a frame.
  void Bowl(std::string_view balls) {
    for (const std::string& code : SplitNonEmpty(balls, ' ')) {
      events::Queue(Ball(code));
      engine.Step();
    }
  }

  Engine engine;
  GameManager& game = *GameManager::Instance();
  EventManager& bus = SceneObject::Create("Bus").Add<EventManager>();
  MatchEnds& matchEnds = bus.Object().Add<MatchEnds>();
};

}  // namespace taviq

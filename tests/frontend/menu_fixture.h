/*
 * Starts the game afresh for each menu test, offline unless told otherwise, and compares the error
 * count at the end with that at the start.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/game_manager.h"
#include "screen_steps.h"

namespace taviq {

/// A fresh installation. A test fails if the game logs an error.
class FreshInstallation : public testing::Test {
 protected:
  explicit FreshInstallation(bool isOffline = true, std::string edition = {})
      : options{.engine = {}, .edition = std::move(edition), .server = {}, .offline = isOffline, .firstScene = {}},
        game(options) {}

  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  static GameManager& Settings() { return *GameManager::Instance(); }

  // Must stay above game: members are initialised in order of declaration, so errors logged while
  // the game starts are counted too. options precedes game because game is built from it.
  int errorsBefore = log::Count(log::Level::Error);
  GameOptions options;
  Driver game;
};

class MenuTest : public ScreenSteps<FreshInstallation> {
 protected:
  using ScreenSteps::ScreenSteps;
};

class OnlineMenuTest : public MenuTest {
 protected:
  OnlineMenuTest() : MenuTest(false) {}
};

}  // namespace taviq

#pragma once

#include <string_view>
#include <vector>

#include "signal.h"

namespace taviq::bake {

/// How one sound of the game is made.
struct Recipe {
  /// The path that the game asks for it by.
  std::string_view resource;
  /// Its peak, which sets its place in the mix.
  float peak;
  Signal (*make)(Dice&);
  /// A loop keeps its exact length.
  bool loops = false;
};

/// Bat, ball, stumps and the machines of the ground.
std::vector<Recipe> FieldRecipes();
/// The stands, and the fielders' appeal.
std::vector<Recipe> CrowdRecipes();
/// Clicks, ticks, coins and chimes.
std::vector<Recipe> InterfaceRecipes();
/// The menu's theme, the dancers' beat and the fanfares.
std::vector<Recipe> MusicRecipes();

}  // namespace taviq::bake

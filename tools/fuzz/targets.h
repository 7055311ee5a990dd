#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq {

class Driver;

enum class FuzzDepth {
  Reader,  ///< Thousands of inputs a second, which must not crash or hang it.
  Game,    ///< A launch and some play for each input, which must not stall or log an error either.
};

/// One kind of input that the game or the server cannot trust.
struct FuzzTarget {
  using Input = const std::string&;

  bool Reaches(FuzzDepth depth) const { return depth == FuzzDepth::Reader ? read != nullptr : visit != nullptr; }

  std::string name;
  /// Sound inputs to start from. Like `read`, it is called in a game that stands at its menu.
  std::function<std::vector<std::string>()> samples;
  /// Puts the input where a game finds it: in the preferences, the data folder, or its "server" folder.
  std::function<void(Input)> place;
  /// Has the reader alone take an input that is in place. Null where only a whole game can.
  std::function<void(Input)> read;
  /// Goes from the main menu to where what was read gets used. Null for an input that is not played.
  std::function<bool(Driver&)> visit;
  /// Shorter samples for the reader alone, where a long document would only slow it. Null where `samples` serve.
  std::function<std::vector<std::string>()> samplesToRead;
};

const std::vector<FuzzTarget>& FuzzTargets();

// Their kinds.
std::vector<FuzzTarget> StoredTextTargets();
std::vector<FuzzTarget> DownloadTargets();
std::vector<FuzzTarget> ServerTargets();
/// What other devices and the servers send to the game.
std::vector<FuzzTarget> OnlineTargets();

/// The preferences of an installation that has been played a good deal, as a JSON object. Every trial starts on them.
std::string SampleSaves();
void StoreSaves(std::string_view document);

}  // namespace taviq

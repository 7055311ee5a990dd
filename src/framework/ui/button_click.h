#pragma once

namespace taviq {

/// Menu choices that need no screen of their own.
struct ButtonClick {
  static void NoOfOvers(int overs);
  /// The home ground, by day or by night.
  static void LoadScene();
  /// The beach or the city.
  static void LoadBeachScenes();

  static void ChallengeMode();
  static void TestMatchMode();
  static void ExhibitionMode();
  static void TournamentMode();
  static void DailyChallengeMode();
};

}  // namespace taviq

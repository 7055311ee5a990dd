#pragma once

#include <string>
#include <vector>

#include "contests/zorl_contest_manager.h"
#include "engine/scene/routine.h"

namespace taviq {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One row of a weekly leaderboard: rank, picture, name, points and prize. The player's own row stands out.
class LeaderboardPlayerItem : public Component {
 public:
  using Row = ZorlContestManager::UserContestLeaderboardData;

  /// "NA" for an unranked row; the prize as "Rs <money>".
  void UpdateData(const Row& row, bool isUser = false);
  /// Puts the picture at `url` on `picture` once it has arrived; a failed download keeps the drawn one.
  Routine LoadSprite(Ref<ui::Image> picture, std::string url);
  bool IsHighlighted() const { return isHighlighted; }

  Row playerData;
  Ref<ui::Text> rank, Name, Score, reward;
  Ref<ui::Image> profileImage;
  Ref<ui::Image> background;  ///< The row's own face, which `defaultColor` or `highlightColor` tints.
  Color defaultColor = colors::kWhite;
  Color highlightColor = colors::kGreen;
  /// Drawn faces for users who have no picture of their own, chosen by user id.
  std::vector<std::string> defaultPictures;
  std::string imageUrl;

 private:
  void OnEnable() override;
  void StartLoading();
  void ShowDefaultPicture();

  std::string loadedUrl;  ///< The address whose picture is shown or on its way.
  bool isHighlighted = false;
};

/// The weekly contest's leaderboards: the best of this week, the player and his neighbours, and last week's best,
/// with the number of players, the prize pool and the prize of each place.
class ContestLeaderboardUI : public Component {
 public:
  using Rows = std::vector<ZorlContestManager::UserContestLeaderboardData>;

  void OnleaderboardsReceived(const Rows& top, const Rows& nearby);
  void OnPrevleaderboardsReceived(const Rows& top, const Rows& nearby);
  /// The number of players, the pool and the prizes, as the manager last heard them.
  void ShowContestFigures();

  Ref<SceneObject> leaderboardContent, nearByLeaderboardContent, prevLeaderboardContent;
  Ref<SceneObject> leaderBoardPlayerItem, LastWeekButton;
  /// Shown while a list has no rows yet.
  Ref<SceneObject> emptyNotice, prevEmptyNotice;
  std::vector<Ref<ui::Text>> rewardTexts;
  /// This week's prize tiers: each one's picture and places, as the rewards file gives them.
  std::vector<Ref<ui::Image>> prizePictures;
  std::vector<Ref<ui::Text>> prizePlaces;
  /// Last week's first places, best first, and the pictures of last week's prizes.
  std::vector<Ref<LeaderboardPlayerItem>> prevPodium;
  std::vector<Ref<ui::Image>> prevPrizePictures;
  Ref<ui::Text> participantTxt, poolAmt;

 private:
  void OnEnable() override;
  void Rebuild(SceneObject* list, const Rows& rows);
  Routine ShowPrizes();

  bool showedFigures = false;
};

}  // namespace taviq

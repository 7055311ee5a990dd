/*
 * Fills the contest leaderboard panel and its rows from what ZorlContestManager holds. When the
 * panel is enabled it asks the manager for this week's and last week's boards and starts a routine
 * that waits for the prize pictures. The answers arrive in callbacks, which clone one row template
 * per record and hand each clone its data. A row first shows a drawn face and then fetches its own
 * picture in a routine, comparing addresses so that a late download cannot land on a row that now
 * shows another.
 */
#include "contests/contest_leaderboard_ui.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/downloads/download_limits.h"

namespace taviq {

// ---- LeaderboardPlayerItem

void LeaderboardPlayerItem::UpdateData(const Row& row, bool /*isUser*/) {
  // Kept whole, because ShowDefaultPicture and LoadSprite read the user id from it later.
  playerData = row;
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  // A user id of 0 in the manager matches no row, so nothing is tinted then, even for a record
  // whose own id is 0.
  isHighlighted = contest.userData.userId != 0 && row.userId == contest.userData.userId;
  if (background) background->color = isHighlighted ? highlightColor : defaultColor;
  // Only a negative rank reads "NA": -1 gives "NA", while 0 gives "0".
  ui::SetText(rank, row.rank < 0 ? std::string("NA") : std::to_string(row.rank));
  ui::SetText(Name, row.name);
  ui::SetText(Score, std::to_string(row.pointsEarned));
  ui::SetText(reward, "Rs " + std::to_string(row.rewardMoney));
  imageUrl = row.imageUrl;
  // Forgetting the last address makes StartLoading fetch again even when the new one is the same,
  // since the drawn face is about to replace the picture.
  loadedUrl.clear();
  ShowDefaultPicture();
  // An inactive row waits: OnEnable makes the same call once it is shown.
  if (Object().IsActive()) StartLoading();
}

void LeaderboardPlayerItem::OnEnable() { StartLoading(); }

void LeaderboardPlayerItem::StartLoading() {
  if (imageUrl.empty() || imageUrl == loadedUrl || !profileImage) return;
  // Noted before the download begins, so a second call for the same address does not start
  // another.
  loadedUrl = imageUrl;
  StartRoutine(LoadSprite(profileImage, imageUrl));
}

void LeaderboardPlayerItem::ShowDefaultPicture() {
  if (!profileImage || defaultPictures.empty()) return;
  // The id picks the face by remainder, so a user keeps the same one: id -7 with four pictures
  // becomes 7, and 7 % 4 gives index 3.
  const auto index = static_cast<size_t>(playerData.userId < 0 ? -playerData.userId : playerData.userId);
  profileImage->SetPicture(defaultPictures[index % defaultPictures.size()]);
}

Routine LeaderboardPlayerItem::LoadSprite(Ref<ui::Image> picture, std::string url) {
  const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
  co_await request.Finished();
  TexturePtr texture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr;
  if (!texture) {
    log::Warn("No picture for contest user {} at {}; the drawn one stays", playerData.userId, url);
    co_return;
  }
  if (!picture || url != imageUrl) co_return;  // the row has moved on to somebody else
  picture->texture = std::move(texture);
  picture->Object().SetActive(true);
}

// ---- ContestLeaderboardUI

void ContestLeaderboardUI::OnEnable() {
  // The figures are drawn here on the first enable only; later refreshes come with each answer in
  // OnleaderboardsReceived.
  if (!std::exchange(showedFigures, true)) ShowContestFigures();
  StartRoutine(ShowPrizes());
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  contest.GetCurrentContestLeaderboard([self = Ref<ContestLeaderboardUI>(this)](const Rows& top, const Rows& nearby) {
    if (self) self->OnleaderboardsReceived(top, nearby);
  });
  contest.GetPreviousContestLeaderboard([self = Ref<ContestLeaderboardUI>(this)](const Rows& top, const Rows& nearby) {
    if (self) self->OnPrevleaderboardsReceived(top, nearby);
  });
}

void ContestLeaderboardUI::ShowContestFigures() {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  ui::SetText(participantTxt, std::to_string(contest.participantCount));
  ui::SetText(poolAmt, "Rs " + std::to_string(contest.totalPrizeMoney));
  // A label past the end of the prize list has no prize to show.
  for (size_t i = 0; i < rewardTexts.size(); ++i)
    ui::SetText(rewardTexts[i], i < contest.prizeMoney.size() ? std::to_string(contest.prizeMoney[i]) : std::string());
}

Routine ContestLeaderboardUI::ShowPrizes() {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  for (size_t i = 0; i < prizePlaces.size() && i < contest.weeklyRewardRanks.size(); ++i)
    ui::SetText(prizePlaces[i], contest.weeklyRewardRanks[i]);
  // A picture that failed leaves its list shorter: then which is which is unknown, and the drawn ones stay.
  const auto show = [](const std::vector<Ref<ui::Image>>& images, const std::vector<TexturePtr>& pictures,
                       const std::vector<std::string>& urls) {
    if (pictures.size() != urls.size()) return;
    for (size_t i = 0; i < images.size() && i < pictures.size(); ++i)
      if (images[i]) images[i]->texture = pictures[i];
  };
  while (!contest.loadedWeeklyRewardImages) co_await NextFrame();
  // Reached only after this week's pictures are loaded, and last week's are waited for after that,
  // so their order on screen is fixed.
  show(prizePictures, contest.weeklyRewardImages, contest.weeklyRewardImageUrlList);
  while (!contest.loadedPreviousWeekRewardImages) co_await NextFrame();
  show(prevPrizePictures, contest.previousWeekRewardImages, contest.previousWeekRewardImageUrlList);
}

void ContestLeaderboardUI::OnleaderboardsReceived(const Rows& top, const Rows& nearby) {
  ShowContestFigures();
  // An empty answer leaves the rows already listed, and the notice below appears only if there are
  // none of those either.
  if (!top.empty()) Rebuild(leaderboardContent, top);
  if (!nearby.empty()) Rebuild(nearByLeaderboardContent, nearby);
  SetActive(emptyNotice, top.empty() && (!leaderboardContent || leaderboardContent->Children().empty()));
}

void ContestLeaderboardUI::OnPrevleaderboardsReceived(const Rows& top, const Rows& /*nearby*/) {
  SetActive(LastWeekButton, !top.empty());
  SetActive(prevEmptyNotice, top.empty());
  if (!top.empty()) Rebuild(prevLeaderboardContent, top);
  for (size_t i = 0; i < prevPodium.size(); ++i) {
    if (!prevPodium[i]) continue;
    // With two records and three podium places, the third place is hidden and keeps its old data.
    SetActive(&prevPodium[i]->Object(), i < top.size());
    if (i < top.size()) prevPodium[i]->UpdateData(top[i]);
  }
}

void ContestLeaderboardUI::Rebuild(SceneObject* list, const Rows& rows) {
  if (!list || !leaderBoardPlayerItem) return;
  for (SceneObject* row : list->Children()) row->SetActive(false);  // they are destroyed only as the frame ends
  list->DestroyChildren();
  for (const auto& record : rows) {
    SceneObject& row = leaderBoardPlayerItem->Clone(list);
    row.name = "Row" + std::to_string(record.rank);
    // Switched on before it is filled, so that UpdateData can start the picture download itself.
    row.SetActive(true);
    if (auto* item = row.Get<LeaderboardPlayerItem>()) item->UpdateData(record);
  }
}

}  // namespace taviq

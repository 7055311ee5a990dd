#include "server/contest/contest_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "server/contest/computer_users.h"
#include "server/store/store.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

constexpr const char* kSent = "SENT";
constexpr const char* kRejected = "REJECTED";
constexpr const char* kCompleted = "COMPLETED";
constexpr int32_t kOversOffered[] = {3, 10, 20, 50};
/// Coins by place, best first: the prize tiers of a week.
const std::vector<int32_t> kPrizeMoney = {5000, 3000, 2000, 1000, 1000, 500, 500, 500, 500, 500};

constexpr std::string_view kSocialIdentity = "social:";

std::string SocialIdentity(const std::string& socialId) { return std::string(kSocialIdentity) + socialId; }
std::string GamesIdentity(const std::string& gamesId, const std::string& deviceId) {
  return "games:" + gamesId + ":" + deviceId;
}

bool Fits(const std::string& text, size_t mostBytes) { return text.size() <= mostBytes; }
bool IsName(const std::string& text) {
  return !text.empty() && Fits(text, ContestService::kMostNameBytes) &&
         text.find_first_of("\n\r\t") == std::string::npos;
}
/// A display name as other players are shown it: valid UTF-8 without control characters, as the web side mends it.
std::string NameOf(const std::string& given) { return TidyText(given, ContestService::kMostNameBytes); }

}  // namespace

ContestService::ContestService(ContestStore& records, Store& accounts, Clock given, TaskList tasks,
                               int registrationsPerMinute)
    : records(records),
      accounts(accounts),
      clock(given ? std::move(given) : Clock([] { return std::time(nullptr); })),
      taskList(std::move(tasks)),
      prizeMoney(kPrizeMoney),
      computers(std::make_unique<ComputerUsers>(*this)),
      registrations(registrationsPerMinute) {}

ContestService::~ContestService() = default;

void ContestService::Tick() {
  Archive();
  const std::time_t now = clock();
  computers->Act(now);
}

// ---- Logins

ContestService::LoginResult ContestService::Login(const Identity& identity) {
  std::string key;
  if (!identity.socialId.empty()) {
    // The social network signs a device in without a password: its account counts only from that device.
    const std::optional<SocialAccount> account = accounts.FindSocialAccount(identity.socialId);
    if (!account || account->deviceId != identity.deviceId) return {.refusal = kNotThisDevicesAccount};
    key = SocialIdentity(identity.socialId);
  } else if (!identity.gamesServiceId.empty()) {
    // The games service vouches for nobody here, so its id holds only with the device that gave it.
    key = GamesIdentity(identity.gamesServiceId, identity.deviceId);
  } else {
    return {};
  }
  if (std::optional<ContestUser> known = records.FindUserByIdentity(key)) {
    bool changed = known->deviceId != identity.deviceId;
    known->deviceId = identity.deviceId;
    // A registration of a known identity brings the profile as it is now: the name and picture that it names.
    const std::string name = identity.displayName ? NameOf(*identity.displayName) : "";
    const std::string imageUrl = ValidUtf8(identity.imageUrl);
    if (IsName(name) && Fits(imageUrl, kMostTextBytes) && (known->displayName != name || known->imageUrl != imageUrl)) {
      known->displayName = name;
      known->imageUrl = imageUrl;
      changed = true;
    }
    if (changed) records.SaveUser(*known);
    return {.user = known};
  }
  if (!identity.displayName) return {.refusal = kNotRegistered};
  // A user made is kept for good: one address makes no more than the match maker lets it register.
  if (registrations.Wait(identity.address) > 0) return {.refusal = kTooManyRegistrations};
  std::optional<ContestUser> made = Register(key, identity);
  if (!made) return {.refusal = kBadRegistration};
  return {.user = made};
}

std::optional<ContestUser> ContestService::Register(const std::string& identity, const Identity& given) {
  const std::string name = NameOf(*given.displayName), imageUrl = ValidUtf8(given.imageUrl);
  if (!IsName(name) || !Fits(imageUrl, kMostTextBytes) || !Fits(given.email, kMostTextBytes)) return std::nullopt;
  ContestUser user = records.AddUser({.identity = identity,
                                      .deviceId = given.deviceId,
                                      .displayName = name,
                                      .imageUrl = imageUrl,
                                      .email = given.email});
  computers->Welcome(user.id);
  return user;
}

ContestService::LoginResult ContestService::LoginByDevice(const std::string& deviceId) {
  if (deviceId.empty()) return {};
  return {.user = records.FindUserByDevice(deviceId)};
}

int32_t ContestService::TotalPrize() const { return std::accumulate(prizeMoney.begin(), prizeMoney.end(), 0); }

int32_t ContestService::UserCount() { return records.UserCount(); }

bool ContestService::UpdateEmail(int32_t userId, const std::string& email) {
  std::optional<ContestUser> user = records.FindUser(userId);
  if (!user || email.empty() || !Fits(email, kMostTextBytes)) return false;
  user->email = email;
  records.SaveUser(*user);
  return true;
}

bool ContestService::UpdateProfile(int32_t userId, const std::string& displayName, const std::string& imageUrl) {
  std::optional<ContestUser> user = records.FindUser(userId);
  const std::string name = NameOf(displayName), image = ValidUtf8(imageUrl);
  if (!user || !IsName(name) || !Fits(image, kMostTextBytes)) return false;
  user->displayName = name;
  user->imageUrl = image;
  records.SaveUser(*user);
  return true;
}

// ---- Friends

std::vector<ContestUser> ContestService::UsersOf(std::vector<int32_t> ids) {
  if (ids.size() > kMostListed) ids.resize(kMostListed);
  return records.FindUsers(ids);
}

std::vector<ContestUser> ContestService::Friends(int32_t userId) { return UsersOf(records.FriendsOf(userId)); }
std::vector<ContestUser> ContestService::RequestsFrom(int32_t userId) {
  return UsersOf(records.FriendRequestsFrom(userId));
}
std::vector<ContestUser> ContestService::RequestsTo(int32_t userId) {
  return UsersOf(records.FirstFriendRequestsTo(userId, kMostListed));
}

bool ContestService::Befriend(int32_t a, int32_t b) {
  records.AddFriends(a, b);
  records.DeleteFriendRequest(a, b);
  records.DeleteFriendRequest(b, a);
  computers->HearFriends(a, b, clock());
  return true;
}

bool ContestService::SendFriendRequest(int32_t from, int32_t to) {
  if (from == to || !records.FindUser(from) || !records.FindUser(to) || records.AreFriends(from, to)) return false;
  // Two who ask each other are friends.
  if (records.DeleteFriendRequest(to, from)) return Befriend(from, to);
  if (!records.AddFriendRequest(from, to)) return false;
  computers->HearRequest(from, to);
  return true;
}

bool ContestService::SendFriendRequestByEmail(int32_t from, const std::string& email) {
  const std::optional<ContestUser> user = records.FindUserByEmail(email);
  return user && SendFriendRequest(from, user->id);
}

bool ContestService::RespondToFriendRequest(int32_t userId, int32_t from, bool accepted) {
  if (!records.DeleteFriendRequest(from, userId)) return false;
  if (!accepted) return true;
  records.AddFriends(userId, from);
  computers->HearFriends(userId, from, clock());
  return true;
}

bool ContestService::AddSocialFriends(int32_t userId, const std::string& socialIds) {
  const std::optional<ContestUser> user = records.FindUser(userId);
  if (!user || !Fits(socialIds, 64 * kMostTextBytes)) return false;
  // Signed in to the contest through the games service, a user has the friends of his device's social account.
  if (!user->identity.starts_with(kSocialIdentity) && !accounts.FindSocialAccountByDevice(user->deviceId)) return false;
  std::stringstream pieces(socialIds);
  size_t named = 0;
  for (std::string id; named < kMostSocialFriends && std::getline(pieces, id, ',');) {
    if (id.empty()) continue;
    ++named;
    const std::optional<SocialAccount> account = accounts.FindSocialAccount(id);
    if (!account) continue;
    // The social network's friendship is the consent: the game names only its player's friends there. Two who meet
    // in the contest at different times would otherwise wait for a request that the first can no longer send.
    std::optional<ContestUser> other = records.FindUserByIdentity(SocialIdentity(id));
    if (!other) other = records.FindUserByDevice(account->deviceId);
    if (other && other->id != userId) Befriend(userId, other->id);
  }
  return true;
}

std::vector<ContestUser> ContestService::RandomPlayers(int32_t userId) {
  const std::vector<int32_t> friends = records.FriendsOf(userId);
  const auto taken = [&](const ContestUser& user) {
    return user.id == userId || std::ranges::find(friends, user.id) != friends.end();
  };
  // The newest players first, who are the likeliest to be looking for company, from the newest few of the index
  // however many users there are; the computer users fill up the rest.
  std::vector<ContestUser> people;
  for (ContestUser& user : records.NewestUsers(std::min(kRandomPlayers + 1 + friends.size(), kMostUsersRead))) {
    if (people.size() == kRandomPlayers) break;
    if (!user.isComputer && !taken(user)) people.push_back(std::move(user));
  }
  for (ContestUser& user : records.FindUsers(computers->Ids())) {
    if (people.size() == kRandomPlayers) break;
    if (!taken(user)) people.push_back(std::move(user));
  }
  return people;
}

std::vector<ContestUser> ContestService::GiftableFriends(int32_t userId) {
  std::vector<ContestUser> giftable;
  const std::time_t now = clock();
  for (ContestUser& user : Friends(userId)) {
    const std::optional<int64_t> last = records.LastGiftAt(userId, user.id);
    if (!last || now - *last >= kGiftSeconds) giftable.push_back(std::move(user));
  }
  return giftable;
}

// ---- Gifts

bool ContestService::SendGift(int32_t from, int32_t to, int32_t itemId, int32_t quantity) {
  if (itemId != kGiftItem || quantity != kGiftCoins) return false;
  if (!records.AreFriends(from, to)) return false;
  // One a day for each friend: two accounts of one player would otherwise hand coins back and forth at will.
  if (const std::optional<int64_t> last = records.LastGiftAt(from, to); last && clock() - *last < kGiftSeconds)
    return false;
  // The store refuses a second gift while one waits for the same friend.
  return records
      .AddGift({.senderId = from, .receiverId = to, .itemId = itemId, .quantity = quantity, .sentAt = clock()})
      .has_value();
}

bool ContestService::AcceptGift(int32_t userId, int32_t from) {
  const std::optional<ContestGift> gift = records.PendingGift(from, userId);
  return gift && records.ClaimGift(gift->id);
}

// ---- Challenges

std::optional<ContestChallenge> ContestService::SendChallenge(int32_t from, const ChallengeOffer& offer) {
  const bool oversOffered = std::ranges::find(kOversOffered, offer.overs) != std::end(kOversOffered);
  if (offer.opponentId == from || !records.FindUser(from) || !records.FindUser(offer.opponentId) || !oversOffered ||
      offer.bet < kLeastBet || offer.bet > kMostBet || offer.target < 0 ||
      offer.target > kMostRunsPerOver * offer.overs || !IsName(offer.teamA) || !IsName(offer.teamB) ||
      NameOf(offer.teamA) != offer.teamA || NameOf(offer.teamB) != offer.teamB)
    return std::nullopt;
  if (computers->IsComputer(offer.opponentId)) {
    // The sender's innings for this challenge began after his last one went out, on whatever device.
    const std::vector<ContestChallenge> last = records.NewestChallengesFrom(from, 1);
    if (!last.empty() && clock() - last.front().sentAt < LeastInningsSeconds(offer.target, offer.overs))
      return std::nullopt;
  }
  const ContestChallenge sent = records.AddChallenge({.senderId = from,
                                                      .receiverId = offer.opponentId,
                                                      .bet = offer.bet,
                                                      .target = offer.target,
                                                      .overs = offer.overs,
                                                      .teamA = offer.teamA,
                                                      .teamB = offer.teamB,
                                                      .status = kSent,
                                                      .sentAt = clock()});
  computers->HearChallenge(sent);
  return sent;
}

int64_t ContestService::LeastInningsSeconds(int32_t target, int32_t overs) {
  const int32_t scoring = (std::max(target, 0) + kMostRunsPerDelivery - 1) / kMostRunsPerDelivery;
  const int32_t deliveries = std::min(6 * overs, kWicketsInAnInnings + scoring);
  return int64_t{deliveries} * kLeastDeliverySeconds;
}

bool ContestService::RejectChallenge(int32_t userId, int32_t challengeId) {
  const std::optional<ContestChallenge> challenge = records.FindChallenge(challengeId);
  return challenge && challenge->receiverId == userId && records.SettleChallenge(challengeId, kSent, kRejected, 0);
}

bool ContestService::SetChallengeWinner(int32_t userId, int32_t challengeId, bool hasWon) {
  const std::optional<ContestChallenge> challenge = records.FindChallenge(challengeId);
  if (!challenge || challenge->receiverId != userId) return false;
  const int32_t winnerId = hasWon ? challenge->receiverId : challenge->senderId;
  if (!records.SettleChallenge(challengeId, kSent, kCompleted, winnerId)) return false;
  records.CountWin(winnerId, challenge->bet);
  return true;
}

bool ContestService::ClaimChallengeReward(int32_t userId, int32_t challengeId) {
  const std::optional<ContestChallenge> challenge = records.FindChallenge(challengeId);
  if (!challenge || challenge->senderId != userId) return false;
  const bool owed =
      challenge->status == kRejected || (challenge->status == kCompleted && challenge->winnerId == userId);
  return owed && records.ClaimChallenge(challengeId);
}

// ---- The weekly contest

ContestEntry ContestService::Entry(int32_t userId) {
  ContestEntry entry = records.Entry(Calendar().week, userId);
  std::erase(entry.tasks, kShareBonusTask);
  return entry;
}

int32_t ContestService::Rank(int32_t userId) {
  const std::optional<size_t> place = records.PlaceInRanking(Calendar().week, userId);
  return place ? static_cast<int32_t>(*place) + 1 : -1;
}

const std::vector<ServedTask>& ContestService::ServedTasks(std::time_t now) {
  std::optional<std::string> text = taskList ? taskList(now) : std::nullopt;
  if (!text) text.emplace();
  if (*text != taskText) {
    tasks = ReadServedTasks(*text);
    taskText = std::move(*text);
    // The same on every server and after every restart (FNV-1a), so that each reads the others' pace.
    uint64_t print = 14695981039346656037ull;
    for (const char c : taskText) print = (print ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    taskListPrint = static_cast<int64_t>(print >> 1);
  }
  return tasks;
}

int32_t ContestService::SharesSince(const ContestUser& user, std::time_t since) {
  std::string socialId;
  if (user.identity.starts_with(kSocialIdentity)) {
    socialId = user.identity.substr(kSocialIdentity.size());
  } else if (const std::optional<SocialAccount> account = accounts.FindSocialAccountByDevice(user.deviceId)) {
    // Signed in to the contest through the games service, and to the social network on the same device to share.
    socialId = account->id;
  }
  return socialId.empty() ? 0 : accounts.LinksSharedSince(socialId, since);
}

bool ContestService::AddCompletedTask(int32_t userId, int32_t taskId, int32_t points) {
  const std::time_t now = clock();
  const ContestCalendar calendar = CalendarAt(now);
  if (!calendar.isRunning) return false;
  const std::optional<ContestUser> user = records.FindUser(userId);
  if (!user) return false;
  // The entry is this week's, and so is the list that the game could have read the task and its reward from.
  const bool isBonus = taskId == kShareBonusTask;
  const bool canBeSent = std::ranges::any_of(ServedTasks(now), [&](const ServedTask& task) {
    return task.reward == points && (isBonus ? task.earnsShareBonus : task.id == taskId);
  });
  if (!canBeSent) return false;
  // A claim beyond the game's pace is refused before anything more is read: a client that floods claims costs the
  // others' requests little.
  if (!Earned(records.Entry(calendar.week, userId), points, now)) return false;
  // The game asks for the bonus after a share that went through, once for each.
  const int32_t shares = isBonus ? SharesSince(*user, now - (kWeekSeconds - calendar.timeLeft)) : 0;
  // Read, change and write back only what was read: another server may add a task to the same entry meanwhile.
  for (;;) {
    const ContestEntry stored = records.Entry(calendar.week, userId);
    ContestEntry entry = stored;
    // Each bonus is kept among the tasks, where no clear takes it away, to be counted against the week's shares.
    const auto claimed = std::ranges::count(entry.tasks, taskId);
    if (isBonus ? claimed >= shares : claimed > 0) return false;
    const std::optional<double> earned = Earned(stored, points, now);
    if (!earned) return false;
    entry.tasks.push_back(taskId);
    entry.pointPieces.push_back(points);
    entry.points += points;
    entry.updatedAt = now;
    // The pace is kept with the points, in one write: a restart, or another server on the same records, goes on
    // from it rather than allowing a round afresh.
    entry.earnedBy = *earned;
    entry.paceList = taskListPrint;
    if (records.SaveEntry(entry, stored)) return true;
  }
}

std::optional<double> ContestService::Earned(const ContestEntry& entry, int32_t points, std::time_t now) {
  int32_t roundPoints = 0;
  for (const ServedTask& task : ServedTasks(now)) roundPoints += task.earnsShareBonus ? 2 * task.reward : task.reward;
  if (roundPoints <= 0) return std::nullopt;
  // A bucket as deep as one round of the list that fills at the pace of a round every kLeastRoundSeconds: kept as
  // the time at which it would be full again.
  const double at = static_cast<double>(now);
  // What another list let a player earn says nothing of the pace of this one: a list newly served starts afresh.
  const double earnedBy = entry.paceList == taskListPrint ? entry.earnedBy : 0;
  const double by =
      std::max(earnedBy, at) + kLeastRoundSeconds * static_cast<double>(points) / static_cast<double>(roundPoints);
  // A millisecond's slack for the sums of a whole round.
  if (by > at + kLeastRoundSeconds + 1e-3) return std::nullopt;
  return by;
}

bool ContestService::ClearCompletedTasks(int32_t userId) {
  const ContestCalendar calendar = Calendar();
  if (!calendar.isRunning || !records.FindUser(userId)) return false;
  const auto isTask = [](int32_t id) { return id != kShareBonusTask; };
  for (;;) {
    const ContestEntry stored = records.Entry(calendar.week, userId);
    if (std::ranges::none_of(stored.tasks, isTask)) return true;
    ContestEntry entry = stored;
    std::erase_if(entry.tasks, isTask);
    if (records.SaveEntry(entry, stored)) return true;
  }
}

std::vector<BoardRow> ContestService::Ranked(int32_t week) { return RowsOf(records.Ranking(week), 0); }

std::vector<BoardRow> ContestService::RankedPart(int32_t week, size_t first, size_t count) {
  return RowsOf(records.RankingPart(week, first, count), first);
}

std::vector<BoardRow> ContestService::RowsOf(const std::vector<ContestEntry>& entries, size_t first) {
  std::vector<int32_t> ids;
  for (const ContestEntry& entry : entries) ids.push_back(entry.userId);
  std::map<int32_t, ContestUser> users;
  for (ContestUser& user : records.FindUsers(ids)) users[user.id] = std::move(user);
  std::vector<BoardRow> rows;
  for (const ContestEntry& entry : entries) {
    const auto rank = static_cast<int32_t>(first + rows.size()) + 1;
    const ContestUser& user = users[entry.userId];
    rows.push_back({.rank = rank,
                    .userId = entry.userId,
                    .name = user.displayName,
                    .imageUrl = user.imageUrl,
                    .points = entry.points,
                    .reward = rank <= static_cast<int32_t>(prizeMoney.size()) ? prizeMoney[rank - 1] : 0});
  }
  return rows;
}

ContestService::Boards ContestService::BoardsOf(std::vector<BoardRow> rows, int32_t userId) {
  Boards boards;
  const size_t topRows = std::max(kTopRows, prizeMoney.size());
  boards.top.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), topRows)));
  const auto own = std::ranges::find_if(rows, [userId](const BoardRow& row) { return row.userId == userId; });
  if (own != rows.end()) {
    const auto at = static_cast<size_t>(own - rows.begin());
    const size_t first = at > kRowsAround ? at - kRowsAround : 0;
    const size_t last = std::min(rows.size(), at + kRowsAround + 1);
    boards.around.assign(rows.begin() + static_cast<std::ptrdiff_t>(first),
                         rows.begin() + static_cast<std::ptrdiff_t>(last));
    return boards;
  }
  // Unranked: the last few ranked, then the user himself.
  const size_t first = rows.size() > 2 * kRowsAround ? rows.size() - 2 * kRowsAround : 0;
  boards.around.assign(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end());
  if (const std::optional<ContestUser> user = records.FindUser(userId))
    boards.around.push_back({.rank = -1, .userId = userId, .name = user->displayName, .imageUrl = user->imageUrl});
  return boards;
}

ContestService::Boards ContestService::CurrentBoards(int32_t userId) {
  // Only the rows shown are read, as BoardsOf would cut them from the whole board.
  const int32_t week = Calendar().week;
  Boards boards;
  boards.top = RankedPart(week, 0, std::max(kTopRows, prizeMoney.size()));
  if (const std::optional<size_t> at = records.PlaceInRanking(week, userId)) {
    const size_t first = *at > kRowsAround ? *at - kRowsAround : 0;
    boards.around = RankedPart(week, first, *at + kRowsAround + 1 - first);
    return boards;
  }
  const size_t ranked = records.RankedCount(week);
  const size_t first = ranked > 2 * kRowsAround ? ranked - 2 * kRowsAround : 0;
  boards.around = RankedPart(week, first, ranked - first);
  if (const std::optional<ContestUser> user = records.FindUser(userId))
    boards.around.push_back({.rank = -1, .userId = userId, .name = user->displayName, .imageUrl = user->imageUrl});
  return boards;
}

ContestService::Boards ContestService::PreviousBoards(int32_t userId) {
  Archive();
  const std::optional<std::vector<BoardRow>> rows = records.Board(Calendar().prevWeek);
  if (!rows) return {};
  Boards boards = BoardsOf(*rows, userId);
  // Last week's board says nothing of somebody who was not on it.
  std::erase_if(boards.around, [](const BoardRow& row) { return row.rank < 0; });
  return boards;
}

void ContestService::Archive() {
  const int32_t week = Calendar().week;
  if (week <= archivedBefore) return;
  // Only the week just ended is kept: one that nobody saw end has nobody waiting for its winners.
  if (week >= 2 && !records.Board(week - 1)) records.SaveBoard(week - 1, Ranked(week - 1));
  archivedBefore = week;
}

std::string ContestService::ServerTime() const {
  const std::time_t now = clock();
  std::tm utc{};
  gmtime_r(&now, &utc);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace taviq::server

#include "server/contest/computer_users.h"

#include <algorithm>

#include "server/contest/contest_service.h"

namespace taviq::server {
namespace {

struct Invented {
  const char* key;
  const char* name;
  float pointsPerHour;
};

// Their names are our own; their rates spread them over the board.
constexpr Invented kInvented[] = {
    {"kiran", "Kiran Vashti", 3.2f}, {"odile", "Odile Marrow", 2.4f},  {"tavish", "Tavish Rook", 1.8f},
    {"priya", "Priya Lanter", 1.3f}, {"jomo", "Jomo Kettering", 0.9f}, {"wren", "Wren Adeyemi", 0.5f},
};

constexpr int32_t kPointsStep = 10;

}  // namespace

ComputerUsers::ComputerUsers(ContestService& given) : service(given) {
  for (const Invented& invented : kInvented) {
    const std::string identity = std::string("computer:") + invented.key;
    std::optional<ContestUser> user = service.records.FindUserByIdentity(identity);
    if (!user) user = service.records.AddUser({.identity = identity, .displayName = invented.name, .isComputer = true});
    players.push_back({user->id, invented.pointsPerHour});
  }
}

bool ComputerUsers::IsComputer(int32_t id) const {
  return std::ranges::any_of(players, [id](const Player& player) { return player.id == id; });
}

std::vector<int32_t> ComputerUsers::Ids() const {
  std::vector<int32_t> ids;
  for (const Player& player : players) ids.push_back(player.id);
  return ids;
}

void ComputerUsers::Welcome(int32_t userId) {
  if (!players.empty()) service.SendFriendRequest(players.front().id, userId);
}

void ComputerUsers::Act(std::time_t now) {
  for (Player& player : players) {
    AcceptRequests(player);
    PlayChallenges(player);
    SendGifts(player, now);
    Score(player, now);
  }
}

void ComputerUsers::HearRequest(int32_t from, int32_t to) {
  if (IsComputer(to)) service.RespondToFriendRequest(to, from, true);
}

void ComputerUsers::HearFriends(int32_t a, int32_t b, std::time_t now) {
  if (IsComputer(a)) SendGift(a, b, now);
  if (IsComputer(b)) SendGift(b, a, now);
}

void ComputerUsers::HearChallenge(const ContestChallenge& challenge) {
  if (!IsComputer(challenge.receiverId) || challenge.status != "SENT") return;
  service.SetChallengeWinner(challenge.receiverId, challenge.id,
                             RunsFor(challenge.id, challenge.overs) >= challenge.target);
}

void ComputerUsers::AcceptRequests(const Player& player) {
  for (const int32_t from : service.records.FirstFriendRequestsTo(player.id, kBatch)) HearRequest(from, player.id);
}

int32_t ComputerUsers::RunsFor(int32_t challengeId, int32_t overs) {
  const uint32_t mixed = static_cast<uint32_t>(challengeId) * 2654435761u;
  const float perOver = 5 + static_cast<float>((mixed >> 16) % 41) / 10;
  return static_cast<int32_t>(perOver * static_cast<float>(overs));
}

void ComputerUsers::PlayChallenges(const Player& player) {
  // Each is played as it comes; the newest few catch those that came while no server of theirs was up.
  for (const ContestChallenge& challenge : service.records.NewestChallengesTo(player.id, kBatch))
    HearChallenge(challenge);
}

void ComputerUsers::SendGifts(Player& player, std::time_t now) {
  if (player.nextFriend >= player.friends.size()) {
    player.friends = service.records.FriendsOf(player.id);
    player.nextFriend = 0;
  }
  for (size_t looked = 0; looked < kBatch && player.nextFriend < player.friends.size(); ++looked)
    SendGift(player.id, player.friends[player.nextFriend++], now);
}

void ComputerUsers::SendGift(int32_t from, int32_t to, std::time_t now) {
  if (IsComputer(to)) return;
  const std::optional<int64_t> last = service.records.LastGiftAt(from, to);
  if (last && now - *last < kDaySeconds) return;
  service.SendGift(from, to, ContestService::kGiftItem, ContestService::kGiftCoins);
}

void ComputerUsers::Score(const Player& player, std::time_t now) {
  const ContestCalendar calendar = CalendarAt(now);
  if (!calendar.isRunning) return;
  const float hours = static_cast<float>(kWeekSeconds - calendar.timeLeft) / 3600;
  const int32_t due = static_cast<int32_t>(player.pointsPerHour * hours) / kPointsStep * kPointsStep;
  // The entry is brought up to what is due, not added to: several servers that share the records each let their
  // computer users act, and an entry that another one raised meanwhile is read again rather than raised twice. A late
  // start makes up the whole week at once, which no single task of a player's could.
  for (;;) {
    const ContestEntry stored = service.records.Entry(calendar.week, player.id);
    if (due <= stored.points) return;
    ContestEntry entry = stored;
    entry.pointPieces.push_back(due - stored.points);
    entry.points = due;
    entry.updatedAt = now;
    if (service.records.SaveEntry(entry, stored)) return;
  }
}

}  // namespace taviq::server

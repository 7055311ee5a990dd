/*
 * Holds the record, contest and score stores to one set of expectations, run against each store
 * kind in kBothStores. The cases write through the store interfaces and read back by other
 * lookups; races are made by releasing a group of threads together and counting how many succeed.
 * Points in a contest entry are added by a read, a change and a conditional save, tried again when
 * another writer got in between. The last two cases use a Redis of their own: one changes its sync
 * settings, the other kills it amid writes and compares what survives with what the writers saw
 * answered.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <set>
#include <thread>

#include "server/redis/redis_client.h"
#include "server/store/stores.h"
#include "server/valid_text.h"
#include "support/local_redis.h"
#include "support/store_home.h"

namespace taviq::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

constexpr int kThreads = 8;

/// Runs `work(thread)` on kThreads threads at once.
void AllAtOnce(const std::function<void(int)>& work) {
  // A starting gate: each thread counts itself in and yields until all kThreads have arrived, so
  // the calls to `work` overlap instead of running one after another as the threads are created.
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // `t` is captured by value because the loop changes it while threads start; `ready` and
      // `work` are captured by reference, which holds only because the function joins before it
      // returns.
      ++ready;
      while (ready < kThreads) std::this_thread::yield();
      work(t);
    });
  // After the joins, callers may read plain vectors that the threads filled, with no lock.
  for (std::thread& thread : threads) thread.join();
}

/// Adds a task's points as the contest does: read, change, and write back only over what was read.
bool AddTask(ContestStore& store, int32_t week, int32_t userId, int32_t task, int32_t points, int64_t at) {
  // SaveEntry refuses when the entry is no longer what was read, so each round starts from a new
  // read. The loop ends with true once a save lands, or with false once the task is found in the
  // entry.
  for (;;) {
    const ContestEntry stored = store.Entry(week, userId);
    // Looked up again in every round, since the writer that won the last race may have added this
    // very task.
    if (std::ranges::find(stored.tasks, task) != stored.tasks.end()) return false;
    ContestEntry entry = stored;
    entry.tasks.push_back(task);
    // Tasks and point pieces grow in step, one piece for each task added here, and `points` grows
    // by the same amount.
    entry.pointPieces.push_back(points);
    entry.points += points;
    entry.updatedAt = at;
    // `stored` must stay as it was read, because it is what the store compares with; that is why
    // the changes go into a copy.
    if (store.SaveEntry(entry, stored)) return true;
  }
}

class RecordStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  // The order of these members matters: `home` has to exist before it opens the stores, and the
  // references below are bound to objects that `stores` points to.
  StoreHome home{GetParam()};
  Stores stores = home.Open();
  Store& records = *stores.records;
  ContestStore& contest = *stores.contest;
  ScoreStore& scores = *stores.scores;
};

INSTANTIATE_TEST_SUITE_P(BothStores, RecordStoreTest, kBothStores, StoreKindName);

TEST_P(RecordStoreTest, EachDeviceGetsOneAccountWhoeverAsksAtOnce) {
  // Sized before the threads start, so each thread appends to its own inner vector and the outer
  // one never moves under them.
  std::vector<std::vector<int32_t>> seen(kThreads);
  AllAtOnce([&](int t) {
    for (int device = 0; device < 10; ++device)
      seen[t].push_back(records.MatchAccountOf("device-" + std::to_string(device)).id);
  });
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
  // Equal lists alone would also pass if every device got the same account; ten distinct ids rule
  // that out.
  EXPECT_EQ(std::set<int32_t>(seen[0].begin(), seen[0].end()).size(), 10u);
  for (int device = 0; device < 10; ++device) {
    EXPECT_GT(seen[0][device], 0);
    EXPECT_EQ(records.FindMatchAccount(seen[0][device])->deviceId, "device-" + std::to_string(device));
  }

  // This is a local copy, so the new name and picture reach the store through SaveMatchAccount,
  // and both the device lookup and the id lookup must then see them.
  MatchAccount account = records.MatchAccountOf("device-3");
  account.displayName = "Asha";
  account.picture = "7#AAAA";
  records.SaveMatchAccount(account);
  EXPECT_EQ(records.MatchAccountOf("device-3").displayName, "Asha");
  EXPECT_EQ(records.FindMatchAccount(account.id)->picture, "7#AAAA");
  records.SaveMatchAccount({.id = 9999, .displayName = "Nobody"});  // makes nobody
  EXPECT_FALSE(records.FindMatchAccount(9999));

  // A social account keeps what its first sign-in gave it, token and all.
  const SocialAccount asha = records.SocialAccountOf("phone-a", "Asha", "asha@taviq.invalid");
  // The same device signing in with another name and email gets the first account back, and the
  // list of accounts at the end therefore has two entries, not three.
  const SocialAccount again = records.SocialAccountOf("phone-a", "Other", "other@taviq.invalid");
  const SocialAccount ben = records.SocialAccountOf("phone-b", "Ben", "ben@taviq.invalid");
  EXPECT_EQ(again.id, asha.id);
  EXPECT_EQ(again.name, "Asha");
  EXPECT_EQ(again.token, asha.token);
  EXPECT_EQ(asha.token.size(), 32u);
  EXPECT_NE(ben.token, asha.token);
  EXPECT_EQ(records.SocialAccountByToken(ben.token)->id, ben.id);
  EXPECT_EQ(records.FindSocialAccount(asha.id)->email, "asha@taviq.invalid");
  EXPECT_EQ(records.FindSocialAccountByDevice("phone-b")->id, ben.id);
  EXPECT_FALSE(records.FindSocialAccountByDevice("phone-c"));
  // Social ids are text and must match exactly: an id with a zero put before it would parse to the
  // same number, yet has to find nobody.
  for (const std::string& unknown :
       std::vector<std::string>{"", "abc", "100000000", "0" + asha.id, asha.id + "0", ben.id + "1"})
    EXPECT_FALSE(records.FindSocialAccount(unknown)) << unknown;
  EXPECT_FALSE(records.SocialAccountByToken(""));
  EXPECT_FALSE(records.SocialAccountByToken("feed"));
  std::vector<std::string> names;
  for (const SocialAccount& account : records.SocialAccounts()) names.push_back(account.name);
  EXPECT_THAT(names, ElementsAre("Asha", "Ben"));
}

TEST_P(RecordStoreTest, PicturesRequestsAndPostsKeepTheirBytesAndOrder) {
  // The length is given because the bytes contain zeros, at which a string built from the bare
  // literal would end. It counts 8 signature bytes, 4 length bytes and the 4 letters of IHDR, 16
  // in all.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  EXPECT_FALSE(records.Picture("1"));
  records.SavePicture("1", png);
  EXPECT_EQ(records.Picture("1"), png);

  const AppRequest first = records.AddAppRequest({.fromId = "1", .toId = "2", .message = "Play?", .createdTime = 5});
  const AppRequest second = records.AddAppRequest({.fromId = "3", .toId = "2", .data = "{\"a\":1}", .createdTime = 6});
  records.AddAppRequest({.fromId = "2", .toId = "1"});
  EXPECT_NE(first.id, second.id);
  std::vector<std::string> to2;
  // Joining request id and sender into one string lets a single comparison check the order and the
  // sender together.
  for (const AppRequest& request : records.AppRequestsTo("2")) to2.push_back(request.id + ":" + request.fromId);
  EXPECT_THAT(to2, ElementsAre(first.id + ":1", second.id + ":3"));
  EXPECT_EQ(records.AppRequestsTo("2").back().data, "{\"a\":1}");
  EXPECT_FALSE(records.DeleteAppRequest(first.id, "1"));  // only the addressee
  EXPECT_TRUE(records.DeleteAppRequest(first.id, "2"));
  EXPECT_FALSE(records.DeleteAppRequest(first.id, "2"));
  // As with account ids, a zero before the id must not reach the second request, which is still
  // there in the count that follows.
  EXPECT_FALSE(records.DeleteAppRequest("0" + second.id, "2"));
  EXPECT_EQ(records.AppRequestsTo("2").size(), 1u);

  const std::string photo = records.AddPost({.userId = "1", .kind = "photo", .image = png, .createdTime = 9});
  const std::string link = records.AddPost({.userId = "1", .kind = "link", .link = "http://taviq.invalid"});
  EXPECT_NE(photo, link);
  const std::vector<Post> posts = records.PostsOf("1");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].id, photo);
  EXPECT_EQ(posts[0].image, png);
  EXPECT_EQ(posts[0].createdTime, 9);
  EXPECT_EQ(posts[1].link, "http://taviq.invalid");
  EXPECT_THAT(records.PostsOf("2"), IsEmpty());

  // Photos and pictures of megabytes, which Redis is given a piece at a time, keep their bytes whole.
  std::string large = png;
  // Unsigned arithmetic wraps by definition, so the sequence is the same on each run. The low byte
  // passes through all 256 values, zero included, and the odd total length leaves a short last
  // piece for any even piece size.
  for (uint32_t noise = 1; large.size() < 3 * 1024 * 1024 + 5;)
    large += static_cast<char>(noise = noise * 1103515245 + 12345);
  records.SavePicture("2", large);
  EXPECT_EQ(records.Picture("2"), large);
  // A short picture over a long one must replace it whole, with no tail of the 3 MB left behind.
  records.SavePicture("2", png);
  EXPECT_EQ(records.Picture("2"), png);
  const std::string big = records.AddPost({.userId = "2", .kind = "photo", .image = large, .createdTime = 10});
  records.AddPost({.userId = "2", .kind = "photo", .image = png, .createdTime = 11});
  ASSERT_EQ(records.PostsOf("2").size(), 2u);
  EXPECT_EQ(records.PostsOf("2")[0].id, big);
  EXPECT_EQ(records.PostsOf("2")[0].image, large);
  EXPECT_EQ(records.PostsOf("2")[1].image, png);
  // The posts were made at times 10 and 11, so keeping one drops the large photo and leaves the
  // small one; keeping zero, further down, clears the kind.
  records.KeepNewestPosts("2", "photo", 1);
  ASSERT_EQ(records.PostsOf("2").size(), 1u);
  EXPECT_EQ(records.PostsOf("2")[0].image, png);
  records.KeepNewestPosts("2", "photo", 0);
  EXPECT_THAT(records.PostsOf("2"), IsEmpty());

  // Links alone count as shared, from the given time on, each user's own.
  records.AddPost({.userId = "1", .kind = "link", .createdTime = 20});
  records.AddPost({.userId = "1", .kind = "photo", .image = png, .createdTime = 30});
  records.AddPost({.userId = "2", .kind = "link", .createdTime = 30});
  // Each pair is a start time and the links expected from it. User 1 has a link without a given
  // time and one at 20: both count from 0, one from 1, one from 20 because the bound is inclusive,
  // and none from 21. The photo at 30 never counts.
  const std::pair<int64_t, int32_t> counts[] = {{0, 2}, {1, 1}, {20, 1}, {21, 0}};
  for (const auto& [since, links] : counts) EXPECT_EQ(records.LinksSharedSince("1", since), links) << since;
  EXPECT_EQ(records.LinksSharedSince("2", 30), 1);
  EXPECT_EQ(records.LinksSharedSince("3", 0), 0);

  // Redis records written before a user's links were kept apart are read into their set at the first count.
  if (LocalRedis* redis = home.Redis()) {
    const auto raw = redis::Client::Connect(redis->Address());
    // With the set gone, the first count in the loop has to rebuild it from the posts, and the
    // later ones must agree with the rebuilt set.
    raw->Command({"DEL", "rec:links:1"});
    for (const auto& [since, links] : counts) EXPECT_EQ(records.LinksSharedSince("1", since), links) << since;
  }
}

// A claim of the share bonus counts a player's links of the week; one who shared thousands is counted in a moment,
// not by a read of every post he made.
TEST_P(RecordStoreTest, LinksAreCountedWithoutReadingEveryPost) {
  constexpr int kLinks = 10'000;
  for (int i = 0; i < kLinks; ++i) records.AddPost({.userId = "1", .kind = "link", .createdTime = i});
  // The clock starts after the links are added, so only the count is timed, and a steady clock is
  // not moved by changes to the system time.
  const auto started = std::chrono::steady_clock::now();
  // The links have times 0 to 9999, so counting from 9997 finds 9997, 9998 and 9999.
  EXPECT_EQ(records.LinksSharedSince("1", kLinks - 3), 3);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(seconds, 0.005);  // a read of every post took 25 ms in Redis
}

TEST_P(RecordStoreTest, ContestUsersAreFoundByIdentityEmailAndDeviceAndCountEveryWin) {
  const ContestUser asha = contest.AddUser(
      {.identity = "social:1", .deviceId = "phone", .displayName = "Asha", .email = "Asha@Taviq.invalid"});
  const ContestUser computer = contest.AddUser({.identity = "computer:Zed", .deviceId = "phone", .isComputer = true});
  // The identity is already taken, so AddUser hands back the existing user unchanged and adds
  // nobody; the user count below is 3 after four calls.
  const ContestUser taken = contest.AddUser({.identity = "social:1", .displayName = "Impostor"});
  EXPECT_EQ(taken.id, asha.id);
  EXPECT_EQ(taken.displayName, "Asha");
  EXPECT_EQ(contest.FindUserByIdentity("social:1")->id, asha.id);
  EXPECT_FALSE(contest.FindUserByIdentity("social:2"));
  EXPECT_EQ(contest.FindUserByEmail("asha@taviq.INVALID")->id, asha.id);
  EXPECT_FALSE(contest.FindUserByEmail(""));
  EXPECT_EQ(contest.FindUserByDevice("phone")->id, asha.id);  // never a computer

  const ContestUser ben = contest.AddUser({.identity = "social:2", .deviceId = "phone", .email = "ben@taviq.invalid"});
  EXPECT_EQ(contest.FindUserByDevice("phone")->id, ben.id);  // the latest
  ContestUser moved = *contest.FindUser(ben.id);
  moved.deviceId = "tablet";
  moved.email = "b@taviq.invalid";
  moved.challengesWon = 99;  // counters are not the caller's to write
  // Saving has to move the lookups as well: the old email finds nobody, the new device and email
  // find Ben, and "phone" falls back to Asha, who was hidden behind him as the later user of that
  // device.
  contest.SaveUser(moved);
  EXPECT_EQ(contest.FindUserByDevice("phone")->id, asha.id);
  EXPECT_EQ(contest.FindUserByDevice("tablet")->id, ben.id);
  EXPECT_FALSE(contest.FindUserByEmail("ben@taviq.invalid"));
  EXPECT_EQ(contest.FindUserByEmail("B@taviq.invalid")->id, ben.id);

  // Each thread counts 25 wins worth t + 1 coins, all for one user. That makes 8 * 25 = 200 wins
  // and 25 * (1 + ... + 8) = 900 coins, and a lost update or the 99 written above would show in
  // the totals.
  AllAtOnce([&](int t) {
    for (int i = 0; i < 25; ++i) contest.CountWin(ben.id, t + 1);
  });
  contest.CountWin(4242, 1);  // nobody
  const ContestUser counted = *contest.FindUser(ben.id);
  EXPECT_EQ(counted.challengesWon, kThreads * 25);
  EXPECT_EQ(counted.coinsEarned, 25 * kThreads * (kThreads + 1) / 2);
  EXPECT_FALSE(contest.FindUser(4242));
  // Coins that would run past what a count holds stop at its most, never wrapping round to a debt.
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // Asha takes these wins rather than Ben, whose coins are compared with the earlier reading
  // further down.
  contest.CountWin(asha.id, kMost);
  contest.CountWin(asha.id, kMost);
  EXPECT_EQ(contest.FindUser(asha.id)->coinsEarned, kMost);
  std::vector<int32_t> ids;
  for (const ContestUser& user : contest.NewestUsers(10)) ids.push_back(user.id);
  EXPECT_THAT(ids, ElementsAre(ben.id, computer.id, asha.id));
  ids.clear();
  for (const ContestUser& user : contest.NewestUsers(2)) ids.push_back(user.id);
  EXPECT_THAT(ids, ElementsAre(ben.id, computer.id));
  EXPECT_TRUE(contest.NewestUsers(0).empty());
  EXPECT_EQ(contest.UserCount(), 3);
  ids.clear();
  // The result follows the order asked for, repeats an id asked for twice, and leaves out the
  // unknown one without a gap.
  for (const ContestUser& user : contest.FindUsers({ben.id, 4242, asha.id, ben.id})) ids.push_back(user.id);
  EXPECT_THAT(ids, ElementsAre(ben.id, asha.id, ben.id));
  EXPECT_EQ(contest.FindUsers({ben.id}).at(0).coinsEarned, counted.coinsEarned);
  EXPECT_TRUE(contest.FindUser(computer.id)->isComputer);
}

TEST_P(RecordStoreTest, FriendsAndRequestsPairUpOnce) {
  // A friendship has no direction: adding 3 and 1, then 1 and 3, makes one pair, seen from both
  // sides. Nor does it carry over, so 1 and 2 stay strangers although both are friends of 3.
  contest.AddFriends(3, 1);
  contest.AddFriends(3, 2);
  contest.AddFriends(1, 3);
  EXPECT_THAT(contest.FriendsOf(3), ElementsAre(1, 2));
  EXPECT_THAT(contest.FriendsOf(1), ElementsAre(3));
  EXPECT_TRUE(contest.AreFriends(2, 3));
  EXPECT_FALSE(contest.AreFriends(1, 2));

  // Unlike friendships, requests have a direction, so deleting 9 to 5 does not touch the one from
  // 5 to 9. Sending to 9 before 7 tells sending order apart from id order.
  EXPECT_TRUE(contest.AddFriendRequest(5, 9));
  EXPECT_TRUE(contest.AddFriendRequest(5, 7));
  EXPECT_TRUE(contest.AddFriendRequest(8, 7));
  EXPECT_FALSE(contest.AddFriendRequest(5, 9));
  EXPECT_THAT(contest.FriendRequestsFrom(5), ElementsAre(9, 7));  // in the order sent
  EXPECT_THAT(contest.FriendRequestsTo(7), ElementsAre(5, 8));
  EXPECT_FALSE(contest.DeleteFriendRequest(9, 5));
  EXPECT_TRUE(contest.DeleteFriendRequest(5, 9));
  EXPECT_FALSE(contest.DeleteFriendRequest(5, 9));
  EXPECT_THAT(contest.FriendRequestsFrom(5), ElementsAre(7));
  EXPECT_THAT(contest.FriendRequestsTo(9), IsEmpty());
}

TEST_P(RecordStoreTest, OneGiftWaitsPerPairAndIsClaimedOnceHoweverManyTryAtOnce) {
  std::atomic<int> sent = 0, claimed = 0;
  // The threads differ only in the time sent, 100 to 107, and any of them may win, so later checks
  // compare with `gift.sentAt` instead of a fixed number.
  AllAtOnce([&](int t) {
    if (contest.AddGift({.senderId = 1, .receiverId = 2, .itemId = 0, .quantity = 500, .sentAt = 100 + t})) ++sent;
  });
  EXPECT_EQ(sent, 1);
  const ContestGift gift = *contest.PendingGift(1, 2);
  EXPECT_GT(gift.id, 0);
  EXPECT_EQ(gift.quantity, 500);
  EXPECT_FALSE(contest.PendingGift(2, 1));
  // Its time, 50, is earlier than the first gift's, yet it is listed second: the order is that of
  // adding, not of `sentAt`.
  const ContestGift other = *contest.AddGift({.senderId = 1, .receiverId = 3, .quantity = 5, .sentAt = 50});
  EXPECT_THAT(contest.PendingGiftsFrom(1), testing::SizeIs(2));
  EXPECT_EQ(contest.PendingGiftsFrom(1).front().id, gift.id);  // oldest first

  AllAtOnce([&](int) {
    if (contest.ClaimGift(gift.id)) ++claimed;
  });
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(contest.ClaimGift(gift.id));
  EXPECT_FALSE(contest.ClaimGift(999));
  EXPECT_FALSE(contest.PendingGift(1, 2));
  EXPECT_THAT(contest.PendingGiftsTo(2), IsEmpty());
  EXPECT_EQ(contest.PendingGiftsFrom(1).at(0).id, other.id);

  // Claimed, the pair may give again; the latest time counts claimed gifts too.
  EXPECT_EQ(contest.LastGiftAt(1, 2), gift.sentAt);
  // The new gift carries time 90, below the claimed one's 100 or more, so LastGiftAt must return
  // the largest time and not that of the gift added last.
  EXPECT_TRUE(contest.AddGift({.senderId = 1, .receiverId = 2, .quantity = 500, .sentAt = 90}));
  EXPECT_EQ(contest.LastGiftAt(1, 2), gift.sentAt);
  EXPECT_FALSE(contest.LastGiftAt(2, 1));
}

TEST_P(RecordStoreTest, AChallengeSettlesOnceAndIsClaimedOnce) {
  const ContestChallenge first = contest.AddChallenge(
      {.senderId = 1, .receiverId = 2, .bet = 300, .overs = 3, .teamA = "India", .teamB = "Kenya", .status = "SENT"});
  const ContestChallenge second = contest.AddChallenge({.senderId = 1, .receiverId = 3, .status = "SENT"});
  const ContestChallenge third = contest.AddChallenge({.senderId = 2, .receiverId = 1, .status = "SENT"});
  EXPECT_EQ(contest.FindChallenge(first.id)->teamB, "Kenya");
  EXPECT_FALSE(contest.FindChallenge(9999));

  std::atomic<int> settled = 0;
  std::atomic<int32_t> winner = 0;
  AllAtOnce([&](int t) {
    // The change is made only if the status is still "SENT", so one thread gets true and the
    // others find "COMPLETED". Since `winner` is written by that thread alone, it must equal the
    // stored winner, whichever of 10 to 17 it is.
    if (contest.SettleChallenge(first.id, "SENT", "COMPLETED", 10 + t)) {
      ++settled;
      winner = 10 + t;
    }
  });
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(contest.FindChallenge(first.id)->winnerId, winner);
  EXPECT_FALSE(contest.SettleChallenge(first.id, "SENT", "REJECTED", 0));
  EXPECT_TRUE(contest.SettleChallenge(second.id, "SENT", "REJECTED", 0));

  std::vector<int32_t> ids;
  for (const ContestChallenge& challenge : contest.ChallengesWithStatus("SENT")) ids.push_back(challenge.id);
  EXPECT_THAT(ids, ElementsAre(third.id));
  ids.clear();
  for (const ContestChallenge& challenge : contest.ChallengesFrom(1)) ids.push_back(challenge.id);
  EXPECT_THAT(ids, ElementsAre(second.id, first.id));  // newest first
  EXPECT_EQ(contest.ChallengesTo(1).at(0).id, third.id);

  std::atomic<int> claims = 0;
  // This challenge was rejected rather than completed, and a claim on it still succeeds exactly
  // once.
  AllAtOnce([&](int) {
    if (contest.ClaimChallenge(second.id)) ++claims;
  });
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(contest.FindChallenge(second.id)->claimed);
  EXPECT_FALSE(contest.ClaimChallenge(9999));
}

TEST_P(RecordStoreTest, PointsAddUpUnderConcurrentTasksAndRankByPointsThenTimeThenId) {
  // Thread t adds tasks t * 10 to t * 10 + 4, so thread 2 adds 20 to 24 and no two threads share a
  // task. All of them write the same entry, which makes refused saves and retries likely; 40 tasks
  // of 3 points must still give 120.
  AllAtOnce([&](int t) {
    for (int task = 0; task < 5; ++task) EXPECT_TRUE(AddTask(contest, 1, 7, t * 10 + task, 3, 1000 + t));
    EXPECT_FALSE(AddTask(contest, 1, 7, t * 10, 3, 2000));  // once per task
  });
  const ContestEntry entry = contest.Entry(1, 7);
  EXPECT_EQ(entry.points, kThreads * 5 * 3);
  EXPECT_EQ(entry.tasks.size(), static_cast<size_t>(kThreads * 5));
  EXPECT_EQ(entry.pointPieces.size(), entry.tasks.size());
  EXPECT_EQ(contest.Entry(2, 7).points, 0);  // another week

  // A write over what another has changed meanwhile is refused.
  ContestEntry stale = contest.Entry(1, 8);
  ContestEntry late = stale;
  late.points = 1;
  late.updatedAt = 5;
  ASSERT_TRUE(AddTask(contest, 1, 8, 1, 4, 6));
  // `stale` was read before the task was added, so it no longer matches what is stored and the 4
  // points must survive.
  EXPECT_FALSE(contest.SaveEntry(late, stale));
  EXPECT_EQ(contest.Entry(1, 8).points, 4);

  struct Row {
    int32_t user, points;
    int64_t at;
  };
  // Best first: points, then the earlier time, then the lower id; an entry without points is on no board.
  for (const Row& row :
       {Row{20, 50, 300}, Row{9, 50, 200}, Row{12, 50, 300}, Row{11, 50, 300}, Row{30, 70, 900}, Row{40, 0, 1}}) {
    ContestEntry made{.week = 3, .userId = row.user, .points = row.points, .updatedAt = row.at};
    if (row.points > 0) made.pointPieces = {row.points};
    // The entry as it now stands is passed as the expected value, which is how a first entry is
    // saved too.
    ASSERT_TRUE(contest.SaveEntry(made, contest.Entry(3, row.user)));
  }
  // User 20 rises from 50 to 51 points and passes 9, 11 and 12 despite the later time, because
  // points come first. Among the remaining 50s, 9 has the earlier time, and 11 precedes 12 by id.
  ASSERT_TRUE(AddTask(contest, 3, 20, 1, 1, 1000));  // 51 now, and later
  std::vector<int32_t> ranked;
  for (const ContestEntry& row : contest.Ranking(3)) ranked.push_back(row.userId);
  EXPECT_THAT(ranked, ElementsAre(30, 20, 9, 11, 12));
  EXPECT_THAT(contest.Ranking(4), IsEmpty());
  EXPECT_EQ(contest.Ranking(3).at(1).pointPieces, (std::vector<int32_t>{50, 1}));
  // A part of the board, and a place on it, are read as the whole board has them.
  for (size_t place = 0; place < ranked.size(); ++place) EXPECT_EQ(contest.PlaceInRanking(3, ranked[place]), place);
  // User 40 has an entry in this week but no points, and so no place.
  EXPECT_FALSE(contest.PlaceInRanking(3, 40));
  EXPECT_FALSE(contest.PlaceInRanking(4, 30));
  // `first` is a place counted from zero. A count running past the end is cut short, as with 3 and
  // 10, which give the last two of five, and a start at the end gives nothing.
  const auto part = [&](size_t first, size_t count) {
    std::vector<int32_t> ids;
    for (const ContestEntry& row : contest.RankingPart(3, first, count)) ids.push_back(row.userId);
    return ids;
  };
  EXPECT_THAT(part(1, 3), ElementsAre(20, 9, 11));
  EXPECT_THAT(part(3, 10), ElementsAre(11, 12));
  EXPECT_THAT(part(5, 2), IsEmpty());
  EXPECT_THAT(part(0, 0), IsEmpty());
  EXPECT_EQ(contest.RankingPart(3, 1, 1).at(0).pointPieces, (std::vector<int32_t>{50, 1}));
  EXPECT_EQ(contest.RankedCount(3), 5u);
  EXPECT_EQ(contest.RankedCount(4), 0u);

  EXPECT_FALSE(contest.Board(3));
  // A name kept broken by an older server is archived all the same.
  contest.SaveBoard(3, {{.rank = 1, .userId = 30, .name = "Zed \"Z\"", .points = 70, .reward = 100},
                        {.rank = 2, .userId = 31, .name = "Old\xC3(", .imageUrl = "\xFF", .points = 1}});
  contest.SaveBoard(3, {});  // once only
  const std::vector<BoardRow> board = *contest.Board(3);
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0].name, "Zed \"Z\"");
  EXPECT_EQ(board[0].reward, 100);
  // The byte C3 opens a two-byte sequence that "(" cannot continue, so it alone becomes the
  // replacement character and the bracket stays.
  EXPECT_EQ(ValidUtf8(board[1].name), "Old\uFFFD(");
  EXPECT_EQ(board[1].points, 1);
  // An archived empty board is not the same as no board: it reads back as a value holding no rows.
  contest.SaveBoard(5, {});
  EXPECT_THAT(*contest.Board(5), IsEmpty());
}

TEST_P(RecordStoreTest, EachEmailKeepsItsBestAndEqualScoresRankByTimeThenEmail) {
  struct Offer {
    const char* email;
    int32_t score;
    int64_t at;
  };
  // The last two offers change nothing: d's second 90 only equals its best, though its time is
  // earlier, and c's 60 is lower than its 70. The order is then d with 90, b with 70 at time 20, a
  // and c with 70 at time 30 split by email, and e with -5.
  for (const Offer& offer : {Offer{"c@x", 70, 30}, Offer{"a@x", 70, 30}, Offer{"b@x", 70, 20}, Offer{"d@x", 90, 50},
                             Offer{"e@x", -5, 1}, Offer{"d@x", 90, 10}, Offer{"c@x", 60, 5}})
    scores.Offer({.email = offer.email,
                  .name = std::string("Name ") + offer.email,
                  .score = offer.score,
                  .achievedAt = offer.at},
                 std::nullopt);
  std::vector<std::string> top;
  for (const WebScore& score : scores.Top(10, std::nullopt)) top.push_back(score.email);
  EXPECT_THAT(top, ElementsAre("d@x", "b@x", "a@x", "c@x", "e@x"));
  EXPECT_EQ(scores.Best("d@x", std::nullopt)->achievedAt, 50);  // an equal score is no better
  EXPECT_EQ(scores.Best("c@x", std::nullopt)->score, 70);
  EXPECT_EQ(scores.Top(2, std::nullopt).size(), 2u);
  // Ranks count from 1, unlike the contest's places, which count from 0.
  for (const auto& [email, rank] : {std::pair{"d@x", 1}, {"b@x", 2}, {"c@x", 4}, {"e@x", 5}})
    EXPECT_EQ(scores.Rank(email, std::nullopt), rank) << email;
  EXPECT_FALSE(scores.Rank("z@x", std::nullopt));

  // A better score replaces the old record, name included, so e moves from last to first and the
  // list still has five entries.
  scores.Offer({.email = "e@x", .name = "Eve", .score = 100, .achievedAt = 60}, std::nullopt);
  EXPECT_EQ(scores.Rank("e@x", std::nullopt), 1);
  EXPECT_EQ(scores.Best("e@x", std::nullopt)->name, "Eve");
  EXPECT_EQ(scores.Top(10, std::nullopt).size(), 5u);

  // Each day is a list of its own.
  scores.Offer({.email = "a@x", .name = "A", .score = 1, .achievedAt = 70}, 20000);
  EXPECT_EQ(scores.Rank("a@x", 20000), 1);
  EXPECT_FALSE(scores.Best("d@x", 20000));
  EXPECT_FALSE(scores.Best("a@x", 20001));
  EXPECT_EQ(scores.Top(10, 20000).size(), 1u);
}

TEST(RedisStoreTest, TellsWhetherRedisSyncsEveryWrite) {
  LocalRedis redis;
  ASSERT_NE(redis.Port(), 0);
  const std::unique_ptr<redis::Client> client = redis::Client::Connect(redis.Address());
  EXPECT_TRUE(SyncsEveryWrite(*client));
  client->Command({"CONFIG", "SET", "appendfsync", "everysec"});
  EXPECT_FALSE(SyncsEveryWrite(*client));
  // Syncing is put back to "always" first, so that the false answer after the next command can
  // come only from the append-only file being off.
  client->Command({"CONFIG", "SET", "appendfsync", "always"});
  client->Command({"CONFIG", "SET", "appendonly", "no"});
  EXPECT_FALSE(SyncsEveryWrite(*client));
}

// A Redis killed as a crash would kill it, and started again on its append-only file, has every record whose write
// was answered, and none twice.
TEST(RedisStoreTest, AKilledRedisLosesNoAcknowledgedRecordAndCountsNoneTwice) {
  StoreHome home(StoreKind::Redis);
  ASSERT_TRUE(home.Redis());
  Stores stores = home.Open();
  // All writers send gifts to this one user and add tasks to its one entry, so they contend for
  // the same records up to the kill.
  const int32_t common = stores.contest->AddUser({.identity = "social:common"}).id;
  constexpr int kWriters = 4;
  std::vector<std::vector<ContestUser>> users(kWriters);
  std::vector<std::vector<int64_t>> gifts(kWriters);
  std::vector<int> tasks(kWriters, 0);
  std::atomic<bool> killed = false;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      // The loop has no other way out than the error a lost Redis raises, so each writer is
      // stopped in the middle of its work.
      try {
        for (int i = 0;; ++i) {
          // The user is noted only after AddUser has returned, so the list holds answered writes
          // and nothing else. Gifts and tasks are noted the same way.
          users[w].push_back(stores.contest->AddUser({.identity = fmt::format("games:{}-{}", w, i)}));
          if (std::optional<ContestGift> gift =
                  stores.contest->AddGift({.senderId = users[w].back().id, .receiverId = common, .sentAt = i}))
            gifts[w].push_back(gift->id);
          // The task numbers of different writers cannot meet while `i` stays below 100000, and
          // each task is worth one point, so points and distinct tasks must come out equal.
          AddTask(*stores.contest, 1, common, w * 100000 + i, 1, i);
          ++tasks[w];
        }
      } catch (const redis::Error&) {
        EXPECT_TRUE(killed);
      }
    });
  std::this_thread::sleep_for(150ms);
  // Set before the kill, so that an error caused by it finds the flag true, while one that comes
  // earlier fails the check in the writer.
  killed = true;
  home.Redis()->Kill();
  for (std::thread& writer : writers) writer.join();
  ASSERT_TRUE(home.Redis()->Restart());

  int acknowledgedTasks = 0;
  std::set<int64_t> pending;
  for (const ContestGift& gift : stores.contest->PendingGiftsTo(common)) pending.insert(gift.id);
  size_t acknowledgedUsers = 0;
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_GT(tasks[w], 0) << "no write was answered before the kill";
    acknowledgedTasks += tasks[w];
    acknowledgedUsers += users[w].size();
    for (const ContestUser& user : users[w]) EXPECT_EQ(stores.contest->FindUserByIdentity(user.identity)->id, user.id);
    for (const int64_t gift : gifts[w]) EXPECT_TRUE(pending.contains(gift)) << gift;
  }
  // A write that was under way at the kill may have landed too, but nothing lands twice.
  const std::vector<ContestUser> all = stores.contest->NewestUsers(100'000);
  // The extra one is the common user. With 100 answered, 101 to 105 may be found, since each of
  // the 4 writers can have had at most one more user under way.
  EXPECT_GE(all.size(), acknowledgedUsers + 1);
  EXPECT_LE(all.size(), acknowledgedUsers + 1 + kWriters);
  std::set<std::string> identities;
  for (const ContestUser& user : all) EXPECT_TRUE(identities.insert(user.identity).second) << user.identity;
  const ContestEntry entry = stores.contest->Entry(1, common);
  EXPECT_GE(entry.points, acknowledgedTasks);
  EXPECT_LE(entry.points, acknowledgedTasks + kWriters);
  // A task applied twice would raise the points without adding a distinct task, so the two numbers
  // would part.
  EXPECT_EQ(static_cast<size_t>(entry.points), std::set<int32_t>(entry.tasks.begin(), entry.tasks.end()).size());
}

}  // namespace
}  // namespace taviq::server

/*
 * Answers the contest's logins and extension requests out of a ContestService, as net::Object
 * trees. Login and Request pause the connection and post a job to the worker, which sends the
 * answer and resumes the connection. A login job writes the user id, name and zone onto the
 * connection; later requests act under that id, 0 for a guest. A request's "request_type" picks a
 * handler from a table that the constructor fills. An exception from the service ends inside the
 * job or tick that met it, as a refusal, an error answer or a log line.
 */
#include "server/contest/contest_zone.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <unordered_map>

#include "server/contest/contest_service.h"
#include "server/game/connection.h"
#include "server/game/worker.h"
#include "server/log_limit.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

// An absent text reads as "" and, below, an absent number as 0, so a handler hands the service an
// empty value rather than failing. Where absence means something else, the handlers ask `params`
// themselves.
std::string Text(const net::Object& params, std::string_view key) { return params.GetText(key).value_or(""); }
int32_t Int(const net::Object& params, std::string_view key) { return params.GetInt(key).value_or(0); }

/// A text of the records as it goes to a player: records written before names were mended on the way in, or by
/// another server, may hold bytes that are no UTF-8 and control characters.
std::string Shown(std::string_view text) { return TidyText(text, ContestService::kMostTextBytes); }

// The e-mail address is not among the keys. A login tells its own user only whether there is one,
// as "hasEmail".
net::Object UserObject(const ContestUser& user) {
  net::Object object;
  object.PutInt("userId", user.id);
  object.PutText("displayName", Shown(user.displayName));
  object.PutText("imageUrl", Shown(user.imageUrl));
  object.PutInt("challengesWon", user.challengesWon);
  object.PutInt("coinsEarned", user.coinsEarned);
  return object;
}

/// One object a record, in the records' order.
template <typename Record, typename Make>
std::vector<net::Object> ObjectsOf(const std::vector<Record>& records, Make make) {
  std::vector<net::Object> objects;
  objects.reserve(records.size());
  for (const Record& record : records) objects.push_back(make(record));
  return objects;
}

net::Object RowObject(const BoardRow& row) {
  net::Object object;
  object.PutInt("userId", row.userId);
  object.PutText("name", Shown(row.name));
  object.PutText("imageUrl", Shown(row.imageUrl));
  object.PutInt("rank", row.rank);
  object.PutInt("points", row.points);
  object.PutInt("reward", row.reward);
  return object;
}

// {3, 5, 8} becomes "3,5,8". The comma depends on the text so far, so the first number gets none
// and an empty list gives "".
std::string ListText(const std::vector<int32_t>& numbers) {
  std::string text;
  for (const int32_t number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

}  // namespace

// isPendro compares the member `name`, since zoneName has been moved from by then. This rests on
// `name` being declared before isPendro in the class.
ContestZone::ContestZone(ContestService& service, std::shared_ptr<game::Worker> work, std::string zoneName,
                         double tickSeconds)
    : service(service),
      work(std::move(work)),
      name(std::move(zoneName)),
      isPendro(name == kPendroName),
      tickSeconds(tickSeconds) {
  AddHandlers();
}

void ContestZone::Start(const asio::any_io_executor&) {
  // One zone of the two that share the service lets it tick.
  if (isPendro || ticker) return;
  // The timer runs on the worker's executor, not on the one passed in, so a tick takes its turn
  // among the logins and requests. Once `ticker` is set, a second Start does nothing.
  ticker = std::make_unique<asio::steady_timer>(work->Executor());
  // At once, so that a fresh server's computer users have their points by the first request.
  TickLater(0);
}

// Arms the timer for one tick; its handler arms it again when that tick is over. Ticks therefore
// never overlap, and the wait comes on top of the tick's own time: with tickSeconds 1 and a tick
// of 0.3 s, they begin about 1.3 s apart.
void ContestZone::TickLater(double seconds) {
  ticker->expires_after(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  ticker->async_wait([this](std::error_code error) {
    // A cancelled or destroyed timer ends the chain here, before the handler touches the zone.
    if (error) return;
    // Caught here so that TickLater below is still reached: a tick that fails is skipped and the
    // next one comes as usual.
    try {
      service.Tick();
    } catch (const std::exception& failure) {
      LogLimited(spdlog::level::warn, "The contest's computer users could not act: {}", failure.what());
    }
    TickLater(tickSeconds);
  });
}

void ContestZone::Stop() { work->Stop(); }

void ContestZone::Login(game::Connection& connection, const std::string& userName, const std::string&,
                        const net::Object& params) {
  // Pause comes before Post. The connection hands out no further frame until Resume, so the job
  // can set its user and zone from the worker's thread while no frame is being judged by them.
  connection.Pause();
  // The shared pointer keeps the connection alive if the client leaves before the job's turn. The
  // name and parameters are copied because the references end with this call.
  work->Post(connection.Address(), [this, connection = connection.shared_from_this(), userName, params] {
    // AnswerLogin catches the service's exceptions itself; one that escaped it would skip Resume
    // and leave the connection paused.
    AnswerLogin(*connection, userName, params);
    connection->Resume();
  });
}

void ContestZone::Request(game::Connection& connection, net::Message message, const net::Object& body) {
  // This zone has no rooms to join. The refusal needs no records, so it goes out at once, without
  // a pause or a job.
  if (message == net::Message::JoinRoom) {
    net::Object refusal;
    refusal.PutText("room", body.GetText("room").value_or(""));
    refusal.PutInt("code", net::refusal::kNoSuchRoom);
    connection.Send(net::Message::RoomRefused, refusal);
    return;
  }
  if (message != net::Message::Extension) return;
  connection.Pause();
  work->Post(connection.Address(), [this, connection = connection.shared_from_this(), body] {
    AnswerRequest(*connection, body);
    connection->Resume();
  });
}

void ContestZone::AnswerLogin(game::Connection& connection, const std::string& userName, const net::Object& params) {
  // LogIn does its reads of the records before it sends anything, so when one fails, this refusal
  // is the only answer to the login.
  try {
    LogIn(connection, userName, params);
  } catch (const std::exception& failure) {
    // The records are out of reach for now (a Redis that restarts): the game tries again, as after any refusal.
    LogLimited(spdlog::level::warn, "A contest login failed: {}", failure.what());
    net::Object refusal;
    refusal.PutInt("code", kRecordsAway);
    refusal.PutText("reason", "records unavailable");
    connection.Send(net::Message::LoginRefused, refusal);
  }
}

void ContestZone::LogIn(game::Connection& connection, const std::string& userName, const net::Object& params) {
  // The display name stays optional, so that a name not sent differs from an empty one. The other
  // texts become "" when absent.
  ContestService::Identity identity{.deviceId = userName,
                                    .socialId = Text(params, "socialId"),
                                    .gamesServiceId = Text(params, "gamesServiceId"),
                                    .displayName = params.GetText("displayName"),
                                    .imageUrl = Text(params, "imageUrl"),
                                    .email = Text(params, "email"),
                                    .address = connection.Address()};
  // One of the two ids is enough to count as an account. In the Pendro zone a login with neither
  // goes by the device alone; in the other zone it still goes through Login with the whole
  // identity.
  const bool namesAnAccount = !identity.socialId.empty() || !identity.gamesServiceId.empty();
  const ContestService::LoginResult result =
      isPendro && !namesAnAccount ? service.LoginByDevice(userName) : service.Login(identity);
  if (result.refusal != 0) {
    net::Object refusal;
    refusal.PutInt("code", result.refusal);
    refusal.PutText("reason", result.refusal == ContestService::kNotRegistered ? "not registered"
                              : result.refusal == ContestService::kTooManyRegistrations
                                  ? "too many registrations from this address"
                                  : "refused");
    connection.Send(net::Message::LoginRefused, refusal);
    return;
  }
  net::Object data;
  // No refusal and no user together mean a guest.
  if (result.user) {
    data = UserObject(*result.user);
    data.PutText("assignedLoginName", fmt::format("User_{}", result.user->id));
    data.PutText("name", Shown(result.user->displayName));
    data.PutBool("hasEmail", !result.user->email.empty());
  } else {
    // The counter goes up here and the next line reads the same number, so both names agree: the
    // first guest is "Guest_1" in each. It needs no lock, as logins run on the worker, and it
    // starts over with a new zone object.
    data = UserObject({.id = 0, .displayName = fmt::format("{}{}", kGuestPrefix, ++guestsMade)});
    data.PutText("assignedLoginName", fmt::format("{}{}", kGuestPrefix, guestsMade));
    data.PutBool("hasEmail", false);
  }
  // This asks the service and may throw, so it stands before the connection is changed: a login
  // that fails here leaves the connection's user and zone as they were.
  data.PutObject("contestInfo", ContestInfo());
  // These are set before the answer is sent. Connection::Send reads userId on a LoginDone to mark
  // a guest, and a zone that is not empty moves the connection to the frame limits that hold after
  // a login.
  connection.userId = result.user ? result.user->id : 0;
  connection.userName = *data.GetText("assignedLoginName");
  connection.zone = name;

  net::Object done;
  done.PutText("zone", name);
  done.PutInt("id", connection.userId);
  done.PutText("name", connection.userName);
  done.PutObject("params", data);
  connection.Send(net::Message::LoginDone, done);
}

void ContestZone::AnswerRequest(game::Connection& connection, const net::Object& body) {
  const std::string command = body.GetText("command").value_or("");
  net::Object params;
  try {
    // A handler that throws midway loses what it had filled in, along with Answer's own object.
    // The client then gets the error alone, never half of the lists.
    params = Answer(connection.userId, command, body.GetObject("params").value_or(net::Object()));
  } catch (const std::exception& failure) {
    LogLimited(spdlog::level::warn, "A contest request failed: {}", failure.what());
    params = net::Object();
    params.PutBool("success", false);
    params.PutText("error", "records unavailable");
  }
  net::Object answer;
  answer.PutText("command", command);
  answer.PutObject("params", params);
  connection.Send(net::Message::ExtensionAnswer, answer);
}

net::Object ContestZone::Answer(int32_t me, const std::string& command, const net::Object& params) {
  net::Object answer;
  // A ping gets empty parameters without a look at the records. Other commands are not told apart
  // here: "request_type" decides what is done, and the command is only echoed by AnswerRequest.
  if (command == kPing) return answer;
  const auto handler = handlers.find(Text(params, "request_type"));
  if (handler == handlers.end()) {
    answer.PutBool("success", false);
    answer.PutText("error", "unknown request");
    return answer;
  }
  // The handler starts from an empty answer, which it may add to or replace as a whole.
  handler->second(me, params, answer);
  return answer;
}

net::Object ContestZone::ContestInfo() {
  // Taken once, so that the day, the week and the time left belong to one moment even if a day
  // ends while the object is being filled.
  const ContestCalendar calendar = service.Calendar();
  net::Object info;
  info.PutBool("isRunning", calendar.isRunning);
  info.PutInt("timeLeft", calendar.timeLeft);
  info.PutInt("currentDaySecondsLeft", calendar.currentDaySecondsLeft);
  info.PutInt("currentDay", calendar.currentDay);
  info.PutInt("week", calendar.week);
  info.PutInt("prevWeek", calendar.prevWeek);
  info.PutInt("userCount", service.UserCount());
  info.PutInt("totalPrize", service.TotalPrize());
  info.PutIntArray("prizeMoney", service.PrizeMoney());
  return info;
}

void ContestZone::AddHandlers() {
  // The helpers are copied into the handlers, which live on after this call. The handlers also
  // hold `this`, so the zone must stay where it was constructed.
  const auto success = [](net::Object& answer, bool done) { answer.PutBool("success", done); };
  const auto users = [](net::Object& answer, const char* key, const std::vector<ContestUser>& list) {
    answer.PutObjectArray(key, ObjectsOf(list, UserObject));
  };

  handlers["fetch"] = [this](int32_t, const net::Object& params, net::Object& answer) {
    const std::optional<ContestUser> user = service.User(Int(params, "userId"));
    // UserObject replaces the whole answer, so "success" has to be put after it. An unknown user
    // still gets the usual keys, with a "userId" of -1.
    answer = UserObject(user.value_or(ContestUser{.id = -1}));
    answer.PutBool("success", user.has_value());
  };
  // The presence of "displayName" decides, not its content: an empty one still goes to
  // UpdateProfile, and an "emailId" sent beside it is ignored.
  handlers["update"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    // The game sends either an e-mail address, or its player's name and picture as the social network has them.
    if (params.GetText("displayName"))
      return success(answer, service.UpdateProfile(me, Text(params, "displayName"), Text(params, "imageUrl")));
    success(answer, service.UpdateEmail(me, Text(params, "emailId")));
  };
  handlers["pendingdReq"] = [this, users](int32_t me, const net::Object&, net::Object& answer) {
    users(answer, "sentRequests", service.RequestsFrom(me));
    users(answer, "receivedRequests", service.RequestsTo(me));
  };
  handlers["sendReq"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    // With both keys sent, "friendId" wins and "friendEmail" is not read.
    if (params.Has("friendId")) return success(answer, service.SendFriendRequest(me, Int(params, "friendId")));
    success(answer, service.SendFriendRequestByEmail(me, Text(params, "friendEmail")));
  };
  // An absent "hasAccepted" is passed on as false, so a request is accepted only on an explicit
  // true.
  handlers["response"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer,
            service.RespondToFriendRequest(me, Int(params, "friendId"), params.GetBool("hasAccepted").value_or(false)));
  };
  handlers["addSocialFriends"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer, service.AddSocialFriends(me, Text(params, "socialFriends")));
  };
  handlers["friendList"] = [this, users](int32_t me, const net::Object&, net::Object& answer) {
    users(answer, "friendList", service.Friends(me));
  };
  handlers["randomPlayerList"] = [this, users](int32_t me, const net::Object&, net::Object& answer) {
    // A guest gets an empty list and the service is not asked.
    users(answer, "playerList", me == 0 ? std::vector<ContestUser>() : service.RandomPlayers(me));
  };
  handlers["getFriends"] = [this, users](int32_t me, const net::Object&, net::Object& answer) {
    users(answer, "giftableFriends", service.GiftableFriends(me));
  };
  handlers["pendingGifts"] = [this](int32_t me, const net::Object&, net::Object& answer) {
    // A row names the other side: the receiver of a gift sent, the sender of one received.
    const auto gifts = [this](const std::vector<ContestGift>& list, bool sent) {
      return ObjectsOf(list, [this, sent](const ContestGift& gift) {
        // If the other side is not found, a default user stands in, so the gift keeps its row and
        // both ids.
        const ContestUser other = service.User(sent ? gift.receiverId : gift.senderId).value_or(ContestUser());
        net::Object object;
        object.PutInt("senderId", gift.senderId);
        object.PutInt("receiverId", gift.receiverId);
        object.PutInt("itemId", gift.itemId);
        object.PutInt("itemQuantity", gift.quantity);
        object.PutText("friendName", Shown(other.displayName));
        object.PutText("imageUrl", Shown(other.imageUrl));
        return object;
      });
    };
    answer.PutObjectArray("giftsSent", gifts(service.GiftsFrom(me), true));
    answer.PutObjectArray("giftsReceived", gifts(service.GiftsTo(me), false));
  };
  handlers["sendGift"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer, service.SendGift(me, Int(params, "friendId"), Int(params, "itemId"), Int(params, "quantity")));
  };
  handlers["acceptGift"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer, service.AcceptGift(me, Int(params, "friendId")));
  };
  handlers["getChallenges"] = [this](int32_t me, const net::Object&, net::Object& answer) {
    // One function serves both directions; the opponent is the side that is not `me`. For user 7,
    // a challenge sent to 12 takes its receiverId, and one that 12 sent takes its senderId: 12
    // both times.
    const auto challenges = [this](const std::vector<ContestChallenge>& list, bool sent) {
      // The opponents read at once.
      std::vector<int32_t> ids;
      for (const ContestChallenge& challenge : list) ids.push_back(sent ? challenge.receiverId : challenge.senderId);
      std::unordered_map<int32_t, ContestUser> opponents;
      // Keyed by id, so an opponent of several challenges is held once, and neither the order of
      // the users nor one missing among them matters.
      for (ContestUser& user : service.UsersOf(std::move(ids))) opponents[user.id] = std::move(user);
      // ObjectsOf calls this before it returns, so the reference to `opponents` holds.
      return ObjectsOf(list, [&opponents, sent](const ContestChallenge& challenge) {
        const int32_t opponentId = sent ? challenge.receiverId : challenge.senderId;
        const auto found = opponents.find(opponentId);
        const ContestUser opponent = found == opponents.end() ? ContestUser() : found->second;
        net::Object object;
        object.PutInt("challengeId", challenge.id);
        object.PutInt("opponentId", opponentId);
        object.PutText("opponentName", Shown(opponent.displayName));
        object.PutText("imageUrl", Shown(opponent.imageUrl));
        object.PutInt("bet", challenge.bet);
        object.PutInt("target", challenge.target);
        object.PutInt("overs", challenge.overs);
        object.PutText("status", challenge.status);
        object.PutInt("winnerId", challenge.winnerId);
        object.PutText("teamA", Shown(challenge.teamA));
        object.PutText("teamB", Shown(challenge.teamB));
        object.PutBool("claimed", challenge.claimed);
        return object;
      });
    };
    answer.PutObjectArray("challengeSent", challenges(service.ChallengesFrom(me), true));
    answer.PutObjectArray("challengeReceived", challenges(service.ChallengesTo(me), false));
  };
  handlers["sendChallenge"] = [this](int32_t me, const net::Object& params, net::Object& answer) {
    // What the game sends as "score" goes to the service as the challenge's target.
    const std::optional<ContestChallenge> sent = service.SendChallenge(me, {.opponentId = Int(params, "opponentId"),
                                                                            .target = Int(params, "score"),
                                                                            .overs = Int(params, "overs"),
                                                                            .bet = Int(params, "bet"),
                                                                            .teamA = Text(params, "teamA"),
                                                                            .teamB = Text(params, "teamB")});
    answer.PutBool("success", sent.has_value());
    // Without a challenge the key is still there, as -1.
    answer.PutInt("challengeId", sent ? sent->id : -1);
  };
  handlers["rejectChallenge"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer, service.RejectChallenge(me, Int(params, "challengeId")));
  };
  // An absent "hasWon" is passed on as false, a challenge that `me` did not win.
  handlers["setChallengeWinner"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    success(answer,
            service.SetChallengeWinner(me, Int(params, "challengeId"), params.GetBool("hasWon").value_or(false)));
  };
  handlers["claimReward"] = [this](int32_t me, const net::Object& params, net::Object& answer) {
    const int32_t challengeId = Int(params, "challengeId");
    // The id goes back with the outcome, so that a client with several claims under way can tell
    // them apart.
    answer.PutInt("challengeId", challengeId);
    answer.PutBool("success", service.ClaimChallengeReward(me, challengeId));
  };
  handlers["playerContestInfo"] = [this](int32_t me, const net::Object&, net::Object& answer) {
    const ContestEntry entry = service.Entry(me);
    answer.PutText("tasksCompleted", ListText(entry.tasks));
    answer.PutText("contestPointsEarned", ListText(entry.pointPieces));
    // A guest's rank is -1 without a question to the service.
    answer.PutInt("contestRank", me == 0 ? -1 : service.Rank(me));
  };
  handlers["addTask"] = [this, success](int32_t me, const net::Object& params, net::Object& answer) {
    // An absent "taskId" becomes -2 and not 0, because 0 can be a task's own id: ReadServedTasks
    // keeps a record with it.
    success(answer, service.AddCompletedTask(me, params.GetInt("taskId").value_or(-2), Int(params, "contestPoints")));
  };
  handlers["clearTasks"] = [this, success](int32_t me, const net::Object&, net::Object& answer) {
    success(answer, service.ClearCompletedTasks(me));
  };
  // Fills the answer for the current and the previous board alike; the user count and prizes come
  // from the same calls for both. The rows of `around` are copied in reverse, so ranks 4, 5, 6 go
  // out as 6, 5, 4.
  const auto boards = [this](net::Object& answer, const ContestService::Boards& boards) {
    answer.PutInt("userCount", service.UserCount());
    answer.PutInt("totalPrize", service.TotalPrize());
    answer.PutIntArray("prizeMoney", service.PrizeMoney());
    answer.PutObjectArray("topLeaderboard", ObjectsOf(boards.top, RowObject));
    // The user's own rows go worst first.
    answer.PutObjectArray("userLeaderboard",
                          ObjectsOf(std::vector<BoardRow>(boards.around.rbegin(), boards.around.rend()), RowObject));
  };
  handlers["curLeaderboard"] = [this, boards](int32_t me, const net::Object&, net::Object& answer) {
    boards(answer, service.CurrentBoards(me));
  };
  handlers["prevLeaderboard"] = [this, boards](int32_t me, const net::Object&, net::Object& answer) {
    boards(answer, service.PreviousBoards(me));
  };
  // The answer is the same object that a login carries under "contestInfo", with no "success" key.
  handlers["currentContest"] = [this](int32_t, const net::Object&, net::Object& answer) { answer = ContestInfo(); };
  handlers["serverTime"] = [this](int32_t, const net::Object&, net::Object& answer) {
    answer.PutText("serverTime", service.ServerTime());
  };
}

}  // namespace taviq::server

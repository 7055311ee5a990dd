/*
 * Pairs players for matches: registers them, lists those who can be invited, carries invitations
 * through their statuses and ends pairings. Writes to the board go through its Apply, and the
 * helpers that take Users run inside such a change, keeping both ends of an invitation in step.
 * Who is polling or connected comes from Presence as a Sight, which Invite and Respond take before
 * their change. Lapsed invitations are merely hidden from polls; Tidy erases them during
 * registrations and invitations. As Apply may repeat a change, results are reset at its start and
 * introductions wait until it returns.
 */
#include "server/matchmaking/match_making.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/log_limit.h"
#include "server/presence/presence.h"
#include "server/store/store.h"

namespace taviq::server {
namespace {

using Invitation = MatchUser::Invitation;

// One more than the highest order at this end, so 1 for an empty map and 5 after orders 1 and 4.
// The two ends of one invitation can therefore hold different orders.
uint64_t NextOrder(const std::map<int32_t, Invitation>& invitations) {
  uint64_t last = 0;
  for (const auto& [other, invitation] : invitations) last = std::max(last, invitation.order);
  return last + 1;
}

template <typename Entry>
void OldestFirst(std::vector<std::pair<uint64_t, Entry>>& entries, std::vector<Entry>& into) {
  std::ranges::sort(entries, {}, &std::pair<uint64_t, Entry>::first);
  for (auto& [order, entry] : entries) into.push_back(std::move(entry));
}

}  // namespace

MatchMaking::MatchMaking(Store& store, Presence& presence, MatchBoard& board)
    : store(store), presence(presence), board(board) {
  // The callback captures this object, which must therefore still exist whenever Presence reports
  // a disconnection.
  presence.OnDisconnect([this](int32_t id) { Disconnected(id); });
}

MatchMaking::Sight MatchMaking::Look(std::vector<int32_t> ids) const {
  std::ranges::sort(ids);
  // unique drops only neighbouring duplicates, hence the sort before it. An id that Presence gives
  // no activity for is absent from the result, which Polls and IsAbout read as not there.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  const std::vector<Presence::Activity> activity = presence.ActivityOf(ids);
  Sight sight;
  for (size_t i = 0; i < ids.size() && i < activity.size(); ++i) sight[ids[i]] = activity[i];
  return sight;
}

bool MatchMaking::Polls(const Sight& sight, int32_t id) {
  const auto found = sight.find(id);
  return found != sight.end() && found->second.secondsSinceSeen && *found->second.secondsSinceSeen < kSilenceSeconds;
}

bool MatchMaking::IsAbout(const Sight& sight, int32_t id) {
  const auto found = sight.find(id);
  return Polls(sight, id) || (found != sight.end() && found->second.connected);
}

// Judges an invitation from the record of either of its ends, passed as `end`. An invitation
// exactly kInvitationSeconds old still stands.
bool MatchMaking::HasLapsed(const Invitation& invitation, int32_t from, int32_t to, const MatchUser& end,
                            const Sight& sight, double now) const {
  switch (invitation.status) {
    case Status::Accepted:  // lives as long as the pairing it made
      // `end` may be the sender or the addressee, so its partner is compared with both ids; the
      // one that is its own cannot match, since nobody can invite himself.
      return !end.partner || (*end.partner != from && *end.partner != to);
    case Status::Withdrawn:
      return now - invitation.changedAt > kInvitationSeconds;
    default:
      // Open and refused invitations also need both players about, but not equally: the sender
      // must be polling, while for the addressee a connection to the game server is enough.
      return now - invitation.changedAt > kInvitationSeconds || !Polls(sight, from) || !IsAbout(sight, to);
  }
}

// Erases this user's lapsed invitations at both ends. It asks Presence from within the change, but
// not at all when the user has no invitations.
void MatchMaking::Tidy(Users& users, int32_t id) const {
  const MatchUser& user = users[id];
  std::vector<int32_t> others;
  for (const auto& [other, invitation] : user.sent) others.push_back(other);
  for (const auto& [other, invitation] : user.received) others.push_back(other);
  if (others.empty()) return;
  others.push_back(id);
  const Sight sight = Look(others);
  const double now = presence.Now();
  // Collected first and erased afterwards, because erasing while walking the same map would
  // invalidate the loop's iterator. The two loops share one limit, sent invitations first; what
  // exceeds it waits for a later call.
  std::vector<std::pair<int32_t, int32_t>> lapsed;
  for (const auto& [to, invitation] : user.sent)
    if (lapsed.size() < kMostTidiedAtOnce && HasLapsed(invitation, id, to, user, sight, now))
      lapsed.emplace_back(id, to);
  for (const auto& [from, invitation] : user.received)
    if (lapsed.size() < kMostTidiedAtOnce && HasLapsed(invitation, from, id, user, sight, now))
      lapsed.emplace_back(from, id);
  for (const auto& [from, to] : lapsed) {
    users[from].sent.erase(to);
    users[to].received.erase(from);
  }
}

size_t MatchMaking::Open(const MatchUser& user) {
  return static_cast<size_t>(
      std::ranges::count_if(user.received, [](const auto& held) { return held.second.status == Status::Open; }));
}

// Frees one of the host's places for a caller he has played lately. Returns false, changing
// nothing, when the caller is not one of those or when all open invitations come from such
// players.
bool MatchMaking::MakeRoom(Users& users, int32_t host, int32_t caller, double now) {
  MatchUser& other = users[host];
  if (!other.played.contains(caller)) return false;
  // The oldest open one from somebody he has never played goes, as though withdrawn.
  const Invitation* oldest = nullptr;
  int32_t from = 0;
  for (const auto& [sender, invitation] : other.received)
    if (invitation.status == Status::Open && !other.played.contains(sender) &&
        (!oldest || invitation.order < oldest->order)) {
      oldest = &invitation;
      from = sender;
    }
  if (!oldest) return false;
  // Withdrawing changes the status at both ends, so the entry no longer counts in Open, yet its
  // sender's slot in the map remains until it lapses.
  SetInvitation(users, from, host, Status::Withdrawn, now);
  return true;
}

void MatchMaking::Remember(MatchUser& user, int32_t partner, double now) {
  // Playing the same partner again renews the time, so those dropped below are the partners played
  // longest ago.
  user.played[partner] = now;
  while (user.played.size() > kMostPlayedKept)
    user.played.erase(std::ranges::min_element(user.played, {}, [](const auto& one) { return one.second; }));
}

// Writes one status and time at both ends, creating whichever end is absent. Every status change
// goes through here, so that the sender's and the addressee's copies agree.
void MatchMaking::SetInvitation(Users& users, int32_t from, int32_t to, Status status, double now) {
  MatchUser& sender = users[from];
  MatchUser& addressee = users[to];
  const auto write = [&](std::map<int32_t, Invitation>& at, int32_t other, const MatchUser& otherUser) {
    // An entry that exists keeps its order and the name it was made with: an invitation sent again
    // after a refusal returns to its old place in the list, not to the end.
    const auto [held, made] = at.try_emplace(other);
    if (made) {
      held->second.order = NextOrder(at);
      held->second.otherName = otherUser.profile ? otherUser.profile->displayName : "";
    }
    held->second.status = status;
    held->second.changedAt = now;
  };
  write(sender.sent, to, addressee);
  write(addressee.received, from, sender);
}

int32_t MatchMaking::Register(const Registration& registration, const std::string& address) {
  MatchAccount account = store.MatchAccountOf(registration.deviceId);
  account.displayName = registration.displayName;
  account.socialId = registration.socialId;
  // A registration without a picture keeps the one stored with the account.
  if (!registration.picture.empty()) account.picture = registration.picture;
  store.SaveMatchAccount(account);
  presence.Register(account.id, address);

  // The account is saved and Presence told before the change, which may run more than once and so
  // only touches the board. Invitations that others sent to this user survive a new registration;
  // its own do not.
  board.Apply([&](Users& users) {
    EndPairing(users, account.id);
    ForgetInvitationsOf(users, account.id, true);
    // A picture stored before pictures were bounded stays with the account, off the lists.
    const std::string& picture = account.picture.size() <= kMostPictureBytes ? account.picture : "";
    users[account.id].profile = MatchUser::Profile{account.displayName, account.socialId, picture, registration.port};
    Tidy(users, account.id);
  });
  return account.id;
}

void MatchMaking::EndPairing(Users& users, int32_t id) {
  MatchUser& user = users[id];
  if (!user.partner) return;
  const int32_t partner = *std::exchange(user.partner, std::nullopt);
  MatchUser& other = users[partner];
  // The other side is cleared only if it still names this user, so that a pairing it has with
  // somebody else is left alone.
  if (other.partner == id) other.partner.reset();
  // Both directions are searched, since two players who invited each other may each hold an
  // accepted invitation. Only accepted ones go: left behind, they would outlive the pairing that
  // they stand for.
  for (const auto& [one, two] : {std::pair(id, partner), std::pair(partner, id)}) {
    MatchUser& sender = users[one];
    if (const auto found = sender.sent.find(two);
        found != sender.sent.end() && found->second.status == Status::Accepted)
      sender.sent.erase(found);
    MatchUser& addressee = users[two];
    if (const auto found = addressee.received.find(one);
        found != addressee.received.end() && found->second.status == Status::Accepted)
      addressee.received.erase(found);
  }
}

void MatchMaking::ForgetInvitationsOf(Users& users, int32_t id, bool sentOnly) {
  MatchUser& user = users[id];
  // The exchange empties this user's map before the walk, so the loop has only the other ends left
  // to erase.
  for (const auto& [to, invitation] : std::exchange(user.sent, {})) users[to].received.erase(id);
  if (sentOnly) return;
  for (const auto& [from, invitation] : std::exchange(user.received, {})) users[from].sent.erase(id);
}

std::vector<MatchMaking::Listed> MatchMaking::List(int32_t caller,
                                                   const std::optional<std::vector<std::string>>& socialIds) {
  std::vector<int32_t> ids;
  if (socialIds) {
    std::vector<std::string> wanted;
    // Blank ids are skipped before counting, so they use up none of the kMostFriendIds places.
    for (const std::string& socialId : *socialIds)
      if (!socialId.empty() && wanted.size() < kMostFriendIds) wanted.push_back(socialId);
    ids = board.WithSocialIds(wanted);
  } else {
    // Some of those seen last are playing, or the caller: a few more than are shown.
    ids = presence.MostRecentlySeen(2 * kMostListed + 1);
  }
  std::erase(ids, caller);
  const std::vector<MatchBoard::Listing> listings = board.Listings(ids);
  const Sight sight = Look(ids);

  std::vector<std::pair<std::pair<double, int32_t>, Listed>> found;
  for (size_t i = 0; i < ids.size() && i < listings.size(); ++i) {
    const int32_t id = ids[i];
    const MatchBoard::Listing& listing = listings[i];
    if (!listing.profile || listing.paired || !IsAbout(sight, id)) continue;
    const MatchUser::Profile& profile = *listing.profile;
    // The index and the listings are read separately, and a user may register with another social
    // id in between, so the match is checked again on the profile itself.
    if (socialIds && (profile.socialId.empty() || std::ranges::find(*socialIds, profile.socialId) == socialIds->end()))
      continue;
    // Friends come in no order of their own: those seen last first, the newest ids among equals.
    const double silent = sight.find(id)->second.secondsSinceSeen.value_or(1e18);
    // The rank sorts ascending. Friends 5 and 9, both silent for 2 seconds, rank (2, -5) and (2,
    // -9), so 9 comes first. Without social ids the rank is the position found so far, which keeps
    // Presence's order. A friend who is connected but has no time of a last sighting gets 1e18 and
    // comes last.
    found.push_back({{socialIds ? silent : static_cast<double>(found.size()), socialIds ? -id : 0},
                     {id, profile.displayName, "", profile.socialId}});
  }
  std::ranges::stable_sort(found, {}, &decltype(found)::value_type::first);
  if (found.size() > kMostListed) found.resize(kMostListed);
  std::vector<int32_t> shown;
  for (const auto& [rank, user] : found) shown.push_back(user.id);
  // Pictures are fetched only after the cut to kMostListed, so none are read for users who will
  // not be shown.
  const std::vector<std::string> pictures = board.Pictures(shown);
  std::vector<Listed> listed;
  for (size_t i = 0; i < found.size(); ++i) {
    Listed& user = found[i].second;
    // The board holds each picture as long as the profile beside it, which a registration writes from the account:
    // the list reads no account.
    if (i < pictures.size()) user.picture = pictures[i];
    listed.push_back(std::move(user));
  }
  return listed;
}

bool MatchMaking::Invite(int32_t caller, int32_t host) {
  if (host == caller) return false;
  const Sight sight = Look({caller, host});
  if (!IsAbout(sight, host)) return false;
  const double now = presence.Now();
  bool invited = false;
  board.Apply([&](Users& users) {
    // Reset on each run, or a true from an earlier run of the change could outlive a later one
    // that returns early.
    invited = false;
    MatchUser& me = users[caller];
    MatchUser& other = users[host];
    if (!me.profile || !other.profile) return;
    if (me.partner) {
      // Inviting the present partner succeeds without writing an invitation; inviting anybody else
      // while paired fails.
      invited = *me.partner == host;
      return;
    }
    if (other.partner) return;
    const auto held = other.received.find(caller);
    // A refusal stands for an invitation's time: asking again at once would only take the refused one's slot anew.
    if (held != other.received.end() && held->second.status == Status::Refused &&
        now - held->second.changedAt <= kInvitationSeconds)
      return;
    // An invitation that is already open holds its place, so asking again skips the limit and just
    // renews its time. The answer is taken now because Tidy below may erase the entry that `held`
    // points to.
    const bool isOpen = held != other.received.end() && held->second.status == Status::Open;
    if (!isOpen && Open(other) >= kMostReceived) {
      // Lapsed invitations still count in Open until erased, so they are cleared before a standing
      // one is pushed out.
      Tidy(users, host);
      if (Open(other) >= kMostReceived && !MakeRoom(users, host, caller, now)) return;
    }
    invited = true;
    SetInvitation(users, caller, host, Status::Open, now);  // asked again after a refusal, or withdrawn
    Tidy(users, host);
  });
  if (invited) Introduce(sight, caller, host);
  return invited;
}

MatchMaking::Invitations MatchMaking::InvitationsOf(int32_t caller) {
  const MatchUser me = board.Read(caller);
  // The caller is looked up along with the others, since HasLapsed asks after both ends. With no
  // invitations there is nothing to judge and Presence is not asked.
  std::vector<int32_t> named{caller};
  for (const auto& [to, invitation] : me.sent) named.push_back(to);
  for (const auto& [from, invitation] : me.received) named.push_back(from);
  return InvitationsFrom(caller, me, named.size() > 1 ? Look(named) : Sight{});
}

std::optional<MatchMaking::Invitations> MatchMaking::Poll(int32_t caller, std::string_view address) {
  // When set, pollReader does the whole read, giving the user and the sight together. Otherwise
  // Presence must accept the id from this address first; on either route a refusal gives nothing,
  // as distinct from empty lists.
  if (pollReader) {
    const std::optional<PollRead> read = pollReader(caller, address);
    if (!read) return std::nullopt;
    return InvitationsFrom(caller, read->user, read->sight);
  }
  if (!presence.SeenFrom(caller, address)) return std::nullopt;
  return InvitationsOf(caller);
}

MatchMaking::Invitations MatchMaking::InvitationsFrom(int32_t caller, const MatchUser& me, const Sight& sight) const {
  const double now = presence.Now();
  const auto lapsed = [&](const Invitation& invitation, int32_t from, int32_t to) {
    return HasLapsed(invitation, from, to, me, sight, now);
  };

  std::vector<std::pair<uint64_t, InvitationEntry>> received, sent;
  for (const auto& [from, invitation] : me.received) {
    // An accepted invitation is left out for the addressee, who gave the answer, but stays in the
    // sent list below, where the sender learns of it.
    if (invitation.status == Status::Accepted || invitation.status == Status::Withdrawn) continue;
    if (lapsed(invitation, from, caller)) continue;
    received.push_back({invitation.order, {from, invitation.otherName, invitation.status}});
  }
  for (const auto& [to, invitation] : me.sent) {
    if (invitation.status == Status::Withdrawn || lapsed(invitation, caller, to)) continue;
    sent.push_back({invitation.order, {to, invitation.otherName, invitation.status}});
  }
  Invitations of;
  OldestFirst(received, of.received);
  OldestFirst(sent, of.sent);
  return of;
}

MatchMaking::Answer MatchMaking::Respond(int32_t caller, int32_t client, bool accept) {
  const Sight sight = Look({caller, client});
  const double now = presence.Now();
  Answer answer = Answer::Failed;
  board.Apply([&](Users& users) {
    answer = Answer::Failed;
    MatchUser& me = users[caller];
    MatchUser& other = users[client];
    const bool pairedTogether = me.partner == client;
    const auto held = me.received.find(client);
    const bool withdrawn = held != me.received.end() && held->second.status == Status::Withdrawn;
    // To be answered, an invitation must be held at both ends and not have lapsed; one that was
    // withdrawn is told apart so that its answer can be Occupied and not Failed.
    const bool standing = held != me.received.end() && !withdrawn && other.sent.contains(caller) &&
                          !HasLapsed(held->second, client, caller, me, sight, now);
    if (!standing) {
      // Paired by the caller's own invitation, whose twin has gone quiet since: the accept stands.
      if (accept && pairedTogether)
        answer = Answer::Done;
      else if (withdrawn)
        answer = Answer::Occupied;
      return;
    }
    if (!accept) {
      // A pairing cannot be undone by refusing the partner's invitation: the answer stays Failed
      // and nothing is written.
      if (pairedTogether) return;
      SetInvitation(users, client, caller, Status::Refused, now);
      answer = Answer::Done;
      return;
    }
    if (pairedTogether) {
      // The other half of a crossed pair of invitations.
      SetInvitation(users, client, caller, Status::Accepted, now);
      answer = Answer::Done;
      return;
    }
    // HasLapsed has already required the client to be polling if the invitation was open or
    // refused, but judges an accepted one by the pairing alone.
    if (me.partner || other.partner || !IsAbout(sight, client)) {
      answer = Answer::Occupied;
      return;
    }

    SetInvitation(users, client, caller, Status::Accepted, now);
    me.partner = client;
    other.partner = caller;
    Remember(me, client, now);
    Remember(other, caller, now);
    // Both are taken: whatever else they sent or were sent is withdrawn, but not the invitations between them.
    for (const int32_t one : {caller, client}) {
      const int32_t two = one == caller ? client : caller;
      // If 3 accepts 5 while 5 has also invited 8, the invitation from 5 to 8 becomes withdrawn at
      // both ends, and 8 hears Occupied on accepting it. Invitations already refused are withdrawn
      // as well.
      std::vector<std::pair<int32_t, int32_t>> withdrawals;
      for (const auto& [to, invitation] : users[one].sent)
        if (to != two) withdrawals.emplace_back(one, to);
      for (const auto& [from, invitation] : users[one].received)
        if (from != two) withdrawals.emplace_back(from, one);
      for (const auto& [from, to] : withdrawals) SetInvitation(users, from, to, Status::Withdrawn, now);
    }
    answer = Answer::Done;
  });
  // They knew of each other since the invitation, unless one connected later and then read no record of it.
  if (accept && answer == Answer::Done) Introduce(sight, caller, client);
  return answer;
}

// Drops the pairing and the sent invitations; those received stay, apart from an accepted one that
// the pairing took with it.
void MatchMaking::ClearSent(int32_t caller) {
  board.Apply([&](Users& users) {
    EndPairing(users, caller);
    ForgetInvitationsOf(users, caller, true);
  });
}

void MatchMaking::Logout(int32_t caller) {
  // The record of recent partners is kept, so a user who has played stays on the board without a
  // profile. Presence forgets the user only once the change has gone through: if Apply throws,
  // that step is not reached.
  board.Apply([&](Users& users) {
    EndPairing(users, caller);
    ForgetInvitationsOf(users, caller, false);
    users[caller].profile.reset();
  });
  presence.Forget(caller);
}

void MatchMaking::Disconnected(int32_t id) {
  // This comes on the game server's thread, which a board that cannot be reached must not stop: the pairing then ends
  // at the next clear or registration of either side.
  try {
    // Only the pairing ends here; open invitations are left to lapse by the usual rules.
    board.Apply([&](Users& users) { EndPairing(users, id); });
  } catch (const std::exception& failure) {
    LogLimited(spdlog::level::warn, "The pairing of {} cannot be ended now: {}", id, failure.what());
  }
}

std::optional<int32_t> MatchMaking::PartnerOf(int32_t id) { return board.Read(id).partner; }

// Gives the partner first, then everyone at the other end of an open or accepted invitation. An id
// can appear more than once, as a partner usually has an accepted invitation too, and lapsed
// invitations that have not been erased still count.
std::vector<int32_t> MatchMaking::MayPlay(int32_t id) {
  const MatchUser user = board.Read(id);
  std::vector<int32_t> ids;
  if (user.partner) ids.push_back(*user.partner);
  for (const auto* invitations : {&user.sent, &user.received})
    for (const auto& [other, invitation] : *invitations)
      if (invitation.status == Status::Open || invitation.status == Status::Accepted) ids.push_back(other);
  return ids;
}

// Runs the callback once for each of the two who was connected when the sight was taken, with that
// player as the second argument; with neither connected, or no callback set, nothing happens.
void MatchMaking::Introduce(const Sight& sight, int32_t one, int32_t two) const {
  if (!introduction) return;
  const auto connected = [&](int32_t id) {
    const auto found = sight.find(id);
    return found != sight.end() && found->second.connected;
  };
  if (connected(two)) introduction(one, two);
  if (connected(one)) introduction(two, one);
}

}  // namespace taviq::server

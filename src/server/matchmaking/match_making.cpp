#include "server/matchmaking/match_making.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/presence/presence.h"
#include "server/store/store.h"

namespace taviq::server {

MatchMaking::MatchMaking(Store& store, Presence& presence, MatchBoard& board)
    : store(store), presence(presence), board(board) {
  presence.OnDisconnect([this](int32_t id) { Disconnected(id); });
}

int32_t MatchMaking::Register(const Registration& registration, const std::string& address) {
  MatchAccount account = store.MatchAccountOf(registration.deviceId);
  account.displayName = registration.displayName;
  account.socialId = registration.socialId;
  if (!registration.picture.empty()) account.picture = registration.picture;
  store.SaveMatchAccount(account);
  presence.Register(account.id, address);

  board.Apply(
      [&](MatchState& state) {
        EndPairing(state, account.id);
        ForgetInvitationsOf(state, account.id, true);
        state.online[account.id] = {account.displayName,    account.socialId,  account.picture,      address,
                                    registration.privateIp, registration.port, ++state.registrations};
      },
      {.ids = {account.id}});
  return account.id;
}

MatchMaking::Sight MatchMaking::Look(const MatchState& state, std::vector<int32_t> also, bool everyone) const {
  for (const Invitation& invitation : state.invitations) {
    also.push_back(invitation.from);
    also.push_back(invitation.to);
  }
  if (everyone)
    for (const auto& [id, online] : state.online) also.push_back(id);
  std::ranges::sort(also);
  also.erase(std::unique(also.begin(), also.end()), also.end());
  const std::vector<Presence::Activity> activity = presence.ActivityOf(also);
  Sight sight;
  for (size_t i = 0; i < also.size() && i < activity.size(); ++i) sight[also[i]] = activity[i];
  return sight;
}

bool MatchMaking::Polls(const Sight& sight, int32_t id) {
  const auto found = sight.find(id);
  return found != sight.end() && found->second.secondsSinceSeen && *found->second.secondsSinceSeen < kSilenceSeconds;
}

bool MatchMaking::IsAbout(const MatchState& state, const Sight& sight, int32_t id) {
  if (!state.online.contains(id)) return false;
  const auto found = sight.find(id);
  return Polls(sight, id) || (found != sight.end() && found->second.connected);
}

void MatchMaking::Expire(MatchState& state, const Sight& sight) {
  std::erase_if(state.invitations, [&](const Invitation& invitation) {
    // An accepted invitation lives as long as the pairing it made.
    if (invitation.status == Status::Accepted) return state.pairings.find(invitation.from) == state.pairings.end();
    return !Polls(sight, invitation.from) || !IsAbout(state, sight, invitation.to);
  });
}

void MatchMaking::EndPairing(MatchState& state, int32_t id) {
  const auto found = state.pairings.find(id);
  if (found == state.pairings.end()) return;
  const int32_t partner = found->second;
  state.pairings.erase(found);
  state.pairings.erase(partner);
  std::erase_if(state.invitations, [&](const Invitation& invitation) {
    return invitation.status == Status::Accepted &&
           ((invitation.from == id && invitation.to == partner) || (invitation.from == partner && invitation.to == id));
  });
}

std::vector<MatchMaking::Listed> MatchMaking::List(int32_t caller,
                                                   const std::optional<std::vector<std::string>>& socialIds) {
  std::vector<std::pair<uint64_t, Listed>> found;
  board.Apply(
      [&](MatchState& state) {
        const Sight sight = Look(state, {}, true);
        for (const auto& [id, user] : state.online) {
          if (id == caller || state.pairings.contains(id) || !IsAbout(state, sight, id)) continue;
          if (socialIds && std::ranges::find(*socialIds, user.socialId) == socialIds->end()) continue;
          if (socialIds && user.socialId.empty()) continue;
          found.push_back({user.registeredOrder, {id, user.displayName, user.picture, user.socialId}});
        }
        // Those whom presence has forgotten altogether (on a shared board, silent for long) come back by registering,
        // so that the board holds the living, not everyone who ever played.
        std::erase_if(state.online, [&](const auto& entry) {
          const auto seen = sight.find(entry.first);
          return seen == sight.end() || (!seen->second.secondsSinceSeen && !seen->second.connected);
        });
      },
      MatchBoard::Everyone());
  std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Listed> listed;
  for (auto& [order, user] : found) {
    // A board that is shared leaves the pictures with the accounts, so that it stays small.
    if (user.picture.empty())
      if (const std::optional<MatchAccount> account = store.FindMatchAccount(user.id)) user.picture = account->picture;
    listed.push_back(std::move(user));
  }
  return listed;
}

bool MatchMaking::Invite(int32_t caller, int32_t host) {
  bool invited = false;
  board.Apply(
      [&](MatchState& state) {
        const Sight sight = Look(state, {host});
        Expire(state, sight);
        if (host == caller || !IsAbout(state, sight, host) || !state.online.contains(caller)) return;
        const auto paired = state.pairings.find(caller);
        if (paired != state.pairings.end()) {
          invited = paired->second == host;
          return;
        }
        if (state.pairings.contains(host)) return;
        invited = true;
        std::erase(state.withdrawn, std::pair(caller, host));
        for (Invitation& invitation : state.invitations) {
          if (invitation.from != caller || invitation.to != host) continue;
          invitation.status = Status::Open;  // asked again after a refusal
          return;
        }
        state.invitations.push_back({caller, host, Status::Open});
      },
      {.ids = {caller, host}});
  return invited;
}

MatchMaking::InvitationEntry MatchMaking::EntryFor(const MatchState& state, int32_t other, Status status) {
  const auto found = state.online.find(other);
  if (found == state.online.end()) return {other, "", "", "", 8080, status};
  return {other, found->second.displayName, found->second.publicIp, found->second.privateIp, found->second.port,
          status};
}

MatchMaking::Invitations MatchMaking::InvitationsOf(int32_t caller) {
  Invitations of;
  board.Apply(
      [&](MatchState& state) {
        Expire(state, Look(state, {}));
        for (const Invitation& invitation : state.invitations) {
          if (invitation.to == caller && invitation.status != Status::Accepted)
            of.received.push_back(EntryFor(state, invitation.from, invitation.status));
          if (invitation.from == caller) of.sent.push_back(EntryFor(state, invitation.to, invitation.status));
        }
      },
      {});
  return of;
}

MatchMaking::Answer MatchMaking::Respond(int32_t caller, int32_t client, bool accept) {
  Answer answer = Answer::Failed;
  board.Apply(
      [&](MatchState& state) {
        const Sight sight = Look(state, {client});
        Expire(state, sight);
        auto& pairings = state.pairings;
        auto& invitations = state.invitations;
        const auto partner = pairings.find(caller);
        const bool pairedTogether = partner != pairings.end() && partner->second == client;
        const auto invitation = std::ranges::find_if(
            invitations, [&](const Invitation& held) { return held.from == client && held.to == caller; });
        if (invitation == invitations.end()) {
          // Paired by the caller's own invitation, whose twin has gone quiet since: the accept stands.
          if (accept && pairedTogether) {
            answer = Answer::Done;
            return;
          }
          const bool taken = std::ranges::find(state.withdrawn, std::pair(client, caller)) != state.withdrawn.end();
          answer = taken ? Answer::Occupied : Answer::Failed;
          return;
        }

        if (!accept) {
          if (pairedTogether) return;
          invitation->status = Status::Refused;
          answer = Answer::Done;
          return;
        }
        if (pairedTogether) {
          // The other half of a crossed pair of invitations.
          invitation->status = Status::Accepted;
          answer = Answer::Done;
          return;
        }
        if (partner != pairings.end() || pairings.contains(client) || !IsAbout(state, sight, client)) {
          answer = Answer::Occupied;
          return;
        }

        invitation->status = Status::Accepted;
        pairings[caller] = client;
        pairings[client] = caller;
        // Both are taken: whatever else they sent or were sent is withdrawn, but not the invitations between them.
        std::erase_if(invitations, [&](const Invitation& held) {
          const bool between = (held.from == caller && held.to == client) || (held.from == client && held.to == caller);
          const bool involved = held.from == caller || held.to == caller || held.from == client || held.to == client;
          if (involved && !between) state.withdrawn.emplace_back(held.from, held.to);
          return involved && !between;
        });
        answer = Answer::Done;
      },
      {.ids = {caller, client}});
  return answer;
}

void MatchMaking::ForgetInvitationsOf(MatchState& state, int32_t id, bool sentOnly) {
  const auto involves = [&](int32_t from, int32_t to) { return from == id || (!sentOnly && to == id); };
  std::erase_if(state.invitations,
                [&](const Invitation& invitation) { return involves(invitation.from, invitation.to); });
  std::erase_if(state.withdrawn, [&](const auto& pair) { return involves(pair.first, pair.second); });
}

void MatchMaking::ClearSent(int32_t caller) {
  board.Apply(
      [&](MatchState& state) {
        EndPairing(state, caller);
        ForgetInvitationsOf(state, caller, true);
      },
      {});
}

void MatchMaking::Logout(int32_t caller) {
  board.Apply(
      [&](MatchState& state) {
        EndPairing(state, caller);
        ForgetInvitationsOf(state, caller, false);
        state.online.erase(caller);
      },
      {.ids = {caller}});
  presence.Forget(caller);
}

void MatchMaking::Disconnected(int32_t id) {
  // This comes on the game server's thread, which a board that cannot be reached must not stop: the pairing then ends
  // at the next clear or registration of either side.
  try {
    board.Apply([&](MatchState& state) { EndPairing(state, id); }, {});
  } catch (const std::exception& failure) {
    spdlog::warn("The pairing of {} cannot be ended now: {}", id, failure.what());
  }
}

std::optional<int32_t> MatchMaking::PartnerOf(int32_t id) {
  std::optional<int32_t> partner;
  board.Apply(
      [&](MatchState& state) {
        const auto found = state.pairings.find(id);
        if (found != state.pairings.end()) partner = found->second;
      },
      {});
  return partner;
}

}  // namespace taviq::server

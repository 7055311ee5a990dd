#include "server/matchmaking/match_making.h"

#include <algorithm>

#include "server/presence/presence.h"
#include "server/store/store.h"

namespace taviq::server {

MatchMaking::MatchMaking(Store& store, Presence& presence) : store(store), presence(presence) {
  presence.OnDisconnect([this](int32_t id) { Disconnected(id); });
}

int32_t MatchMaking::Register(const Registration& registration, const std::string& address) {
  MatchAccount account = store.MatchAccountOf(registration.deviceId);
  account.displayName = registration.displayName;
  account.socialId = registration.socialId;
  if (!registration.picture.empty()) account.picture = registration.picture;
  store.SaveMatchAccount(account);
  presence.Register(account.id, address);

  const std::lock_guard lock(mutex);
  EndPairing(account.id);
  ForgetInvitationsOf(account.id, true);
  online[account.id] = {account.displayName,    account.socialId,  account.picture, address,
                        registration.privateIp, registration.port, ++registrations};
  return account.id;
}

bool MatchMaking::IsAbout(int32_t id) const {
  if (!online.contains(id)) return false;
  const std::optional<double> silent = presence.SecondsSinceSeen(id);
  return (silent && *silent < kSilenceSeconds) || presence.IsConnected(id);
}

void MatchMaking::Expire() {
  std::erase_if(invitations, [&](const Invitation& invitation) {
    const std::optional<double> senderSilent = presence.SecondsSinceSeen(invitation.from);
    const bool senderPolls = senderSilent && *senderSilent < kSilenceSeconds;
    // An accepted invitation lives as long as the pairing it made.
    if (invitation.status == Status::Accepted) return pairings.find(invitation.from) == pairings.end();
    return !senderPolls || !IsAbout(invitation.to);
  });
}

void MatchMaking::EndPairing(int32_t id) {
  const auto found = pairings.find(id);
  if (found == pairings.end()) return;
  const int32_t partner = found->second;
  pairings.erase(found);
  pairings.erase(partner);
  std::erase_if(invitations, [&](const Invitation& invitation) {
    return invitation.status == Status::Accepted &&
           ((invitation.from == id && invitation.to == partner) || (invitation.from == partner && invitation.to == id));
  });
}

std::vector<MatchMaking::Listed> MatchMaking::List(int32_t caller,
                                                   const std::optional<std::vector<std::string>>& socialIds) {
  const std::lock_guard lock(mutex);
  std::vector<std::pair<uint64_t, Listed>> found;
  for (const auto& [id, user] : online) {
    if (id == caller || pairings.contains(id) || !IsAbout(id)) continue;
    if (socialIds && std::ranges::find(*socialIds, user.socialId) == socialIds->end()) continue;
    if (socialIds && user.socialId.empty()) continue;
    found.push_back({user.registeredOrder, {id, user.displayName, user.picture, user.socialId}});
  }
  std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Listed> listed;
  for (auto& [order, user] : found) listed.push_back(std::move(user));
  return listed;
}

bool MatchMaking::Invite(int32_t caller, int32_t host) {
  const std::lock_guard lock(mutex);
  Expire();
  if (host == caller || !IsAbout(host) || !online.contains(caller)) return false;
  const auto paired = pairings.find(caller);
  if (paired != pairings.end()) return paired->second == host;
  if (pairings.contains(host)) return false;
  std::erase(withdrawn, std::pair(caller, host));
  for (Invitation& invitation : invitations) {
    if (invitation.from != caller || invitation.to != host) continue;
    invitation.status = Status::Open;  // asked again after a refusal
    return true;
  }
  invitations.push_back({caller, host, Status::Open});
  return true;
}

MatchMaking::InvitationEntry MatchMaking::EntryFor(int32_t other, Status status) const {
  const auto found = online.find(other);
  if (found == online.end()) return {other, "", "", "", 8080, status};
  return {other, found->second.displayName, found->second.publicIp, found->second.privateIp, found->second.port,
          status};
}

MatchMaking::Invitations MatchMaking::InvitationsOf(int32_t caller) {
  const std::lock_guard lock(mutex);
  Expire();
  Invitations of;
  for (const Invitation& invitation : invitations) {
    if (invitation.to == caller && invitation.status != Status::Accepted)
      of.received.push_back(EntryFor(invitation.from, invitation.status));
    if (invitation.from == caller) of.sent.push_back(EntryFor(invitation.to, invitation.status));
  }
  return of;
}

MatchMaking::Answer MatchMaking::Respond(int32_t caller, int32_t client, bool accept) {
  const std::lock_guard lock(mutex);
  Expire();
  const auto partner = pairings.find(caller);
  const bool pairedTogether = partner != pairings.end() && partner->second == client;
  const auto invitation = std::ranges::find_if(
      invitations, [&](const Invitation& held) { return held.from == client && held.to == caller; });
  if (invitation == invitations.end()) {
    // Paired by the caller's own invitation, whose twin has gone quiet since: the accept stands.
    if (accept && pairedTogether) return Answer::Done;
    const bool taken = std::ranges::find(withdrawn, std::pair(client, caller)) != withdrawn.end();
    return taken ? Answer::Occupied : Answer::Failed;
  }

  if (!accept) {
    if (pairedTogether) return Answer::Failed;
    invitation->status = Status::Refused;
    return Answer::Done;
  }
  if (pairedTogether) {
    // The other half of a crossed pair of invitations.
    invitation->status = Status::Accepted;
    return Answer::Done;
  }
  if (partner != pairings.end() || pairings.contains(client) || !IsAbout(client)) return Answer::Occupied;

  invitation->status = Status::Accepted;
  pairings[caller] = client;
  pairings[client] = caller;
  // Both are taken: whatever else they sent or were sent is withdrawn, but not the invitations between them.
  std::erase_if(invitations, [&](const Invitation& held) {
    const bool between = (held.from == caller && held.to == client) || (held.from == client && held.to == caller);
    const bool involved = held.from == caller || held.to == caller || held.from == client || held.to == client;
    if (involved && !between) withdrawn.emplace_back(held.from, held.to);
    return involved && !between;
  });
  return Answer::Done;
}

void MatchMaking::ForgetInvitationsOf(int32_t id, bool sentOnly) {
  const auto involves = [&](int32_t from, int32_t to) { return from == id || (!sentOnly && to == id); };
  std::erase_if(invitations, [&](const Invitation& invitation) { return involves(invitation.from, invitation.to); });
  std::erase_if(withdrawn, [&](const auto& pair) { return involves(pair.first, pair.second); });
}

void MatchMaking::ClearSent(int32_t caller) {
  const std::lock_guard lock(mutex);
  EndPairing(caller);
  ForgetInvitationsOf(caller, true);
}

void MatchMaking::Logout(int32_t caller) {
  const std::lock_guard lock(mutex);
  EndPairing(caller);
  ForgetInvitationsOf(caller, false);
  online.erase(caller);
  presence.Forget(caller);
}

void MatchMaking::Disconnected(int32_t id) {
  const std::lock_guard lock(mutex);
  EndPairing(id);
}

std::optional<int32_t> MatchMaking::PartnerOf(int32_t id) {
  const std::lock_guard lock(mutex);
  const auto found = pairings.find(id);
  return found == pairings.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace taviq::server

/*
 * Keeps the match maker's users in memory behind one mutex, with an index from social id to user
 * ids. A change reaches users through Touched, which notes the social id each had at first access;
 * when the change ends, it brings the index into line and drops users left empty. The read methods
 * take the same mutex and hand back copies.
 */
#include "server/matchmaking/match_board.h"

namespace taviq::server {

/// The users that one change of the local board has asked for, with the social id that each had before.
class LocalMatchBoard::Touched : public MatchBoard::Users {
 public:
  explicit Touched(LocalMatchBoard& board) : board(board) {}

  MatchUser& operator[](int32_t id) override {
    // Creates the user if there is none. References into an unordered_map survive later
    // insertions, so a change may hold several users at once.
    MatchUser& user = board.users[id];
    // try_emplace keeps the first value, so asking for a user again after changing its profile
    // does not lose the social id that the index still holds.
    socialIdBefore.try_emplace(id, user.profile ? user.profile->socialId : "");
    return user;
  }

  /// Keeps the index of social ids, and forgets the users that hold nothing any more.
  void Finish() {
    for (const auto& [id, before] : socialIdBefore) {
      const auto found = board.users.find(id);
      const std::string after =
          found != board.users.end() && found->second.profile ? found->second.profile->socialId : "";
      if (after != before) {
        if (!before.empty()) {
          auto& ids = board.bySocialId[before];
          ids.erase(id);
          if (ids.empty()) board.bySocialId.erase(before);
        }
        if (!after.empty()) board.bySocialId[after].insert(id);
      }
      // Erasing waits until the change is over, since the change may hold references to its users.
      // This also removes entries that were created merely by looking.
      if (found != board.users.end() && found->second.IsEmpty()) board.users.erase(found);
    }
  }

 private:
  LocalMatchBoard& board;
  std::map<int32_t, std::string> socialIdBefore;
};

// The mutex is held for the whole change and is not recursive, so a change must not call the
// board's own methods.
void LocalMatchBoard::Apply(const Change& change) {
  const std::lock_guard lock(mutex);
  Touched touched(*this);
  try {
    change(touched);
  } catch (...) {
    // What the change wrote before it threw stays written, so the index has to follow it here too.
    touched.Finish();
    throw;
  }
  touched.Finish();
}

MatchUser LocalMatchBoard::Read(int32_t id) {
  const std::lock_guard lock(mutex);
  const auto found = users.find(id);
  return found == users.end() ? MatchUser{} : found->second;
}

std::vector<MatchBoard::Listing> LocalMatchBoard::Listings(const std::vector<int32_t>& ids) {
  std::vector<Listing> listings;
  listings.reserve(ids.size());
  const std::lock_guard lock(mutex);
  for (const int32_t id : ids) {
    const auto found = users.find(id);
    if (found == users.end() || !found->second.profile) {
      // An empty listing holds the place of an unknown id, as callers match results to ids by
      // position.
      listings.emplace_back();
      continue;
    }
    const MatchUser::Profile& profile = *found->second.profile;
    listings.push_back({MatchUser::Profile{profile.displayName, profile.socialId, "", profile.port},
                        found->second.partner.has_value()});
  }
  return listings;
}

std::vector<std::string> LocalMatchBoard::Pictures(const std::vector<int32_t>& ids) {
  std::vector<std::string> pictures;
  pictures.reserve(ids.size());
  const std::lock_guard lock(mutex);
  for (const int32_t id : ids) {
    const auto found = users.find(id);
    pictures.push_back(found != users.end() && found->second.profile ? found->second.profile->picture : "");
  }
  return pictures;
}

std::vector<int32_t> LocalMatchBoard::WithSocialIds(const std::vector<std::string>& socialIds) {
  std::set<int32_t> ids;
  const std::lock_guard lock(mutex);
  for (const std::string& socialId : socialIds)
    if (const auto found = bySocialId.find(socialId); found != bySocialId.end())
      ids.insert(found->second.begin(), found->second.end());
  return {ids.begin(), ids.end()};
}

}  // namespace taviq::server

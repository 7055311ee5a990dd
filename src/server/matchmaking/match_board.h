#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace taviq::server {

/// Whether an invitation waits for its answer, or how it was answered; the numbers up to 2 are those that the game
/// reads. A withdrawn invitation (one side was paired with somebody else) is shown to nobody, and an answer to it
/// hears "occupied".
enum class InvitationStatus { Open = 0, Accepted = 1, Refused = 2, Withdrawn = 3 };

/// What the match maker holds of one user: how the others see it, its pairing, and the invitations that it sent and
/// was sent. An invitation is kept at both of its ends, so that each end reads its own alone.
struct MatchUser {
  struct Profile {
    std::string displayName;
    std::string socialId;
    std::string picture;  ///< Kept apart on a shared board: a change reads it as empty and writes it when not.
    int port = 8080;
    bool operator==(const Profile&) const = default;
  };
  struct Invitation {
    InvitationStatus status = InvitationStatus::Open;
    uint64_t order = 0;     ///< Among the invitations of this end, oldest lowest.
    double changedAt = 0;   ///< Presence's clock, in seconds.
    std::string otherName;  ///< The other end's display name when it was made.
    bool operator==(const Invitation&) const = default;
  };

  std::optional<Profile> profile;  ///< None until it registers, and once it logs out.
  std::optional<int32_t> partner;
  std::map<int32_t, Invitation> sent;      ///< By addressee.
  std::map<int32_t, Invitation> received;  ///< By sender.
  /// Those it was paired with lately, by when (presence's clock): their invitations always find room.
  std::map<int32_t, double> played;

  bool IsEmpty() const { return !profile && !partner && sent.empty() && received.empty() && played.empty(); }
  bool operator==(const MatchUser&) const = default;
};

/// Where the match maker's users live. A change names the users it reads and writes as it goes, and nothing else:
/// no change reads the whole board, and changes of users apart do not wait for each other.
class MatchBoard {
 public:
  /// The users of one change, each read when first asked for; a user never seen reads as empty.
  class Users {
   public:
    virtual MatchUser& operator[](int32_t id) = 0;

   protected:
    ~Users() = default;
  };
  using Change = std::function<void(Users&)>;

  /// Of one user, what a list of players shows but its picture.
  struct Listing {
    std::optional<MatchUser::Profile> profile;
    bool paired = false;
  };

  virtual ~MatchBoard() = default;
  /// Runs `change` on the users it asks for, as no other change leaves them halfway, and writes back what it changed
  /// all at once. On a shared board it may run again when another change came between, so it should have no effect
  /// beyond the users and what it hands back.
  virtual void Apply(const Change& change) = 0;
  /// One user as it is now, reading nothing of any other.
  virtual MatchUser Read(int32_t id) = 0;
  /// Of each id, in their order.
  virtual std::vector<Listing> Listings(const std::vector<int32_t>& ids) = 0;
  /// The picture of each id, in their order; empty for none.
  virtual std::vector<std::string> Pictures(const std::vector<int32_t>& ids) = 0;
  /// The ids that registered with any of these social ids, in no order.
  virtual std::vector<int32_t> WithSocialIds(const std::vector<std::string>& socialIds) = 0;
};

/// The board of one server process, in memory.
class LocalMatchBoard : public MatchBoard {
 public:
  void Apply(const Change& change) override;
  MatchUser Read(int32_t id) override;
  std::vector<Listing> Listings(const std::vector<int32_t>& ids) override;
  std::vector<std::string> Pictures(const std::vector<int32_t>& ids) override;
  std::vector<int32_t> WithSocialIds(const std::vector<std::string>& socialIds) override;

 private:
  class Touched;

  std::mutex mutex;
  std::unordered_map<int32_t, MatchUser> users;
  std::unordered_map<std::string, std::set<int32_t>> bySocialId;
};

}  // namespace taviq::server

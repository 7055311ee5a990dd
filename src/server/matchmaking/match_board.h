#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace taviq::server {

/// Whether an invitation waits for its answer, or how it was answered; the numbers are those that the game reads.
enum class InvitationStatus { Open = 0, Accepted = 1, Refused = 2 };

/// What the match maker holds between requests: who registered and how to reach them, the invitations, their answers
/// and the pairings they made.
struct MatchState {
  struct Online {
    std::string displayName;
    std::string socialId;
    std::string picture;  ///< Empty on a board that leaves pictures with the accounts.
    std::string publicIp;
    std::string privateIp;
    int port = 8080;
    uint64_t registeredOrder = 0;
  };
  struct Invitation {
    int32_t from;
    int32_t to;
    InvitationStatus status;
  };

  std::map<int32_t, Online> online;
  std::vector<Invitation> invitations;  ///< Oldest first.
  /// Invitations withdrawn because one side was paired, (from, to): an answer to one of them hears "occupied".
  std::vector<std::pair<int32_t, int32_t>> withdrawn;
  std::map<int32_t, int32_t> pairings;  ///< Both ways.
  uint64_t registrations = 0;
};

/// Where the match maker's state lives. Every change sees the state alone: nothing else changes it, in this process
/// or any other that shares the board, between the change's reading and its writing.
class MatchBoard {
 public:
  using Change = std::function<void(MatchState&)>;
  /// The registered users that a change reads or writes: every one, or only those named and the two ends of each
  /// invitation. A board may leave the others out of `MatchState::online`, and keeps them as they are.
  struct Reach {
    bool everyone = false;
    std::vector<int32_t> ids;
  };
  static Reach Everyone() { return {true, {}}; }

  virtual ~MatchBoard() = default;
  virtual void Apply(const Change& change, const Reach& reach) = 0;
};

/// The board of one server process, in memory.
class LocalMatchBoard : public MatchBoard {
 public:
  void Apply(const Change& change, const Reach&) override {
    const std::lock_guard lock(mutex);
    change(state);
  }

 private:
  std::mutex mutex;
  MatchState state;
};

}  // namespace taviq::server

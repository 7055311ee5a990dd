#pragma once

#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Installations of the game that play each other online, each a taviq-drive of its own, for the trials of what a bad
// link or a lost player does to the other side.
namespace taviq {

/// Two installations keep the game's limits of silence at this many times the wall clock.
inline constexpr int kInstallationPace = 10;

/// One installation: taviq-drive on a data folder of its own (`folder`/data, its log in `folder`/log), taking
/// commands as they are sent and telling what it saw, a JSON object a line.
class Installation {
 public:
  using Json = nlohmann::json;
  using Clock = std::chrono::steady_clock;

  Installation(const std::string& drive, const std::string& folder, const std::string& url);
  Installation(const Installation&) = delete;
  ~Installation();  ///< Kills it.

  void Send(const std::string& lines);
  void Signal(int signal);

  /// The next object that it prints, none once it has ended or when nothing comes in time. Deliveries and results are
  /// kept as they pass.
  std::optional<Json> Next(Clock::duration patience);
  /// The next look at the screen (the answer to `dump`), skipping what comes before it.
  std::optional<Json> NextScreen(Clock::duration patience);
  /// The value of the next `pref`.
  std::optional<Json> NextPref(Clock::duration patience);
  /// The end of its log, to tell why it failed.
  std::string LogTail() const;

  std::vector<Json> deliveries;
  std::optional<Json> result;

 private:
  pid_t process = -1;
  int commands = -1, said = -1;
  std::string pending, logFile;
};

/// What a screen shows, in any of its texts.
bool Shows(const nlohmann::json& screen, const std::string& piece);
/// Whether a screen has a control of that name to press.
bool Offers(const nlohmann::json& screen, const std::string& control);
/// The commands that sign in from the main menu and open the online lobby under a name that ends with `name`.
std::string SignInToTheLobby(const std::string& name);
/// The commands with which Ann invites Bea from the lobby, and Bea accepts, each ending with a `dump` at the line-up.
std::string AnnInvitesBea();
std::string BeaAccepts();

}  // namespace taviq

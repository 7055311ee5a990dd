#pragma once

#include <cstddef>

// The most that a download of each kind may hold, and so the most that a stored copy of it may. A longer answer fails
// as a broken one does: it is neither read nor stored. Each is many times what the game's own documents hold.
namespace taviq::download_limits {

inline constexpr size_t kKiB = 1024;
inline constexpr size_t kMiB = 1024 * kKiB;

/// "config.json", with a link for each bundle.
inline constexpr size_t kConfigurationBytes = 64 * kKiB;
/// "versionControl.json".
inline constexpr size_t kVersionDocumentBytes = 256 * kKiB;
/// A data file under "GameData/", of which the player table is the largest.
inline constexpr size_t kDataFileBytes = 4 * kMiB;
/// The difficulty table.
inline constexpr size_t kDifficultyTableBytes = 64 * kKiB;
/// The daily or the classic challenges.
inline constexpr size_t kChallengeListBytes = 2 * kMiB;
/// The server's time.
inline constexpr size_t kServerTimeBytes = 4 * kKiB;
/// The branding document.
inline constexpr size_t kBrandingDocumentBytes = 64 * kKiB;
/// The quiz's settings.
inline constexpr size_t kTriviaConfigurationBytes = 64 * kKiB;
/// The quiz's questions.
inline constexpr size_t kTriviaQuestionsBytes = 2 * kMiB;
/// A picture: of an update, of a notice, of branding, of a profile.
inline constexpr size_t kPictureBytes = 8 * kMiB;

}  // namespace taviq::download_limits

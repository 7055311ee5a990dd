#pragma once

#include <string>

namespace taviq {

/// The online services' name in links: the social network, the match-making service and the game server's
/// whereabouts. The application maps it to the server in use, as it does the content server's.
inline constexpr const char* kOnlineOrigin = "http://online.taviq.invalid";

/// The social network's graph, under which "/me", "/<id>/picture" and the rest lie.
inline std::string GraphBase() { return std::string(kOnlineOrigin).append("/graph"); }
/// The match-making web service.
inline std::string MatchMakingRoot() { return std::string(kOnlineOrigin).append("/matchmaking"); }

/// The folder of the web contest's scripts, "AddScore.php" and the rest.
inline std::string WebContestRoot() { return std::string(kOnlineOrigin).append("/taviq/Contest/"); }

/// The salt that signs a web contest score, shared with the server; the option "webContestSalt" replaces it. A secret
/// that is never logged.
std::string WebContestSalt();

/// The cricket-score service of the outside world, under which "/api/matches" and the rest lie.
inline std::string ScoreFeedRoot() { return std::string(kOnlineOrigin).append("/scorefeed"); }
/// Its api key, 28 letters and digits, shared with the server; the option "scoreFeedApiKey" replaces it. A secret that
/// is never logged.
std::string ScoreFeedApiKey();

/// Both sides know the game by this name; a request of any other application is not ours.
inline constexpr const char* kSocialAppId = "taviq-cricket";

}  // namespace taviq

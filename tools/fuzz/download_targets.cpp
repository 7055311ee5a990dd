/*
 * Builds the fuzz targets for what the game downloads. A target for a document has samples to
 * start from, a writer that puts a changed document where a download would lie, a reader that runs
 * the parsing code on it, and a visit that plays the part of the game which uses it. Served() and
 * Copied() make these and differ in where the sample comes from and where the input is written.
 * The targets for bundles, pictures and sounds have samples and a reader alone. The samples are
 * functions, so nothing is loaded until they are called.
 */
#include "data/data_manager.h"
#include "drive/autoplay.h"
#include "engine/audio/audio.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/downloads/download_manager.h"
#include "framework/downloads/game_parameters.h"
#include "framework/game_manager.h"
#include "framework/startup/bundle_version_checker.h"
#include "framework/startup/server_time.h"
#include "frontend/dominator/dominator_category.h"
#include "frontend/main_menu/match_starts.h"
#include "fuzz/targets.h"
#include "fuzz/with_new.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/challenges/challenge_reader.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "server/content_library.h"
#include "server/zip_writer.h"
#include "soak/errands.h"

namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;
using Read = std::function<void(Input)>;
using Visit = std::function<bool(Driver&)>;

constexpr int kBallsPlayed = 3;

/// A short list, so that most changes land in the record that is played.
std::string FirstRecords(const std::string& document) {
  // From [a,b,c] it makes [a,b]. Whatever is not a list, such as an object or plain text, comes
  // back unchanged.
  const Json list = Json::Parse(document);
  return list.IsArray() ? fmt::format("[{},{}]", list[0].Dump(), list[1].Dump()) : document;
}

/// The same for an object.
std::string FirstMembers(const std::string& document) {
  // Keeps the first three members and writes them out as an object again. A document without
  // members comes back whole, so that the sample is not an empty object.
  constexpr int kMembersKept = 3;
  std::vector<std::string> members;
  for (const auto& [key, value] : Json::Parse(document).Members())
    if (Count(members) < kMembersKept) members.push_back(fmt::format("\"{}\":{}", key, value.Dump()));
  return members.empty() ? document : fmt::format("{{{}}}", fmt::join(members, ","));
}

// Gives an empty text if the resource is missing, so a wrong name shows up as an empty sample and
// not as an error.
std::string Shipped(const std::string& resource) { return resources::Text(resource).value_or(""); }

std::string ServedAt(const std::string& path) {
  // Asks the server's own library, so the sample is what the server would send for this path at
  // the trial time. If it has nothing there, the sample is empty.
  const server::ContentLibrary library({resources::Folders().front() + "/server"});
  const std::optional<server::Document> document = library.Fetch("/" + path, errands::kTrialTime);
  return document ? *document->body : "";
}

/// A document that the game asks the server for at each launch.
FuzzTarget Served(std::string name, const std::string& path, Read read, Visit visit) {
  // The lambdas hold copies of the path, because the target outlives the argument. The input goes
  // under "server/" at the same path that the sample was served from.
  return {std::move(name), [path] { return Texts{FirstRecords(ServedAt(path))}; },
          [path](Input input) { files::Write("server/" + path, input); }, std::move(read), std::move(visit)};
}

/// The downloaded copy of a document that also ships with the game.
FuzzTarget Copied(std::string name, const std::string& file, const std::string& resource, Read read, Visit visit) {
  // The sample is read under the resource's name and the input is written under the file's name.
  // They are separate because the two differ for some documents, as for classic-challenges.
  return {std::move(name), [resource] { return Texts{FirstRecords(Shipped(resource))}; },
          [file](Input input) { files::Write(file, input); }, std::move(read), std::move(visit)};
}

void Examine(Challenge& challenge) {
  // The results are dropped on purpose: what matters is that the sums and texts are worked out
  // from the changed record. The stars run from 1 to 3, so that the goal and the reward of each
  // are looked up.
  challenge.ResetChallenge();
  for (int stars = 1; stars <= 3; ++stars) {
    challenge.IsAchieved(stars);
    challenge.GetTotalReward(stars);
  }
  challenge.GetRemainingBalls();
  challenge.GetRemainingTaskInString();
}

Read ReadsChallenges(ChallengeKind kind) {
  return [kind](Input input) {
    for (Challenge& challenge : ReadChallengeList(Json::Parse(input), kind, true)) Examine(challenge);
  };
}

/// Each record, and not the whole list, since the list is long and its reader does no more.
Read ReadsRecords(const std::function<void(const Json&)>& read) {
  return [read](Input input) { std::ranges::for_each(Json::Parse(input).Items(), read); };
}

/// The team table alone: the other documents, which the whole of LoadStoreData() reads again, take 50 times longer.
void ReadSquads(Input) {
  // The input has no name because it is not used here. LoadTeams() takes no argument, so the
  // changed table has to reach it through the file that the squads target writes.
  DataManager& data = *DataManager::Instance();
  data.LoadTeams();
  for (const Nation team : data.GetAvailableStoreItems()) {
    WorldCup::GetTeamRating(team);
    data.GetPlayerIDsInTeam(team, false);
  }
}

// Asking whether a category is upcoming makes use of what was read, beyond the parsing itself.
Read ReadsDominatorCategories() {
  return [](Input input) {
    for (const DominatorCategory& category : ReadDominatorCategories(Json::Parse(input))) category.IsUpcoming();
  };
}

// The common end of the visits: a match must already be starting when it is called. It returns
// after three balls, so the match need not be finished.
bool PlaySomeBalls(Driver& game) { return Autoplay(game, Skill::expert).Play(kBallsPlayed); }
bool PlayQuickMatch(Driver& game) { return errands::StartQuickMatch(game) && PlaySomeBalls(game); }
// For documents that call for no match: the visit does nothing more and succeeds.
bool Stay(Driver&) { return true; }

// A list may lock all that it holds, so these start its first record themselves.
bool PlayDailyTask(Driver& game) {
  DailyTaskManager& daily = *DailyTaskManager::Instance();
  // A changed document may leave the tasks unloaded. The game has coped with that, so the visit
  // ends as a success.
  if (!daily.isLoaded) return true;
  if (!errands::PressInTurn(game, {"spBtnLiveEvents"})) return false;
  daily.StartDailyChallenge(daily.GetChallengesBySeries(daily.GetSeriesList().front()).front(), false);
  return PlaySomeBalls(game);
}

bool PlayClassicChallenge(Driver& game) {
  if (!errands::PressInTurn(game, {"Challenges"})) return false;
  // The mode is set by hand and before the stadium is loaded, since no challenge was chosen on the
  // screen that would have set it.
  GameManager::Instance()->gameMode = GameMode::Challenge;
  LoadRandomStadium();
  return PlaySomeBalls(game);
}

bool PlayDominator(Driver& game) {
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  if (!errands::PressInTurn(game, {"spBtnDominator"})) return false;
  // Checked only after the press, so the mode's button is tried even with an empty list. An empty
  // list is then a success, as there is nothing to play.
  if (dominator.dominatorChallengeList.empty()) return true;
  // Passes a pointer into the manager's own list and not a copy, so the list must stay as it is
  // while the challenge uses it.
  dominator.StartDominatorMode(&dominator.dominatorChallengeList.front());
  return PlaySomeBalls(game);
}

bool PlayLeagueChallenge(Driver& game) {
  // Goes through the manager alone, without a press in the menu: the series first, then its first
  // challenge, and then the start, which depends on both.
  SeriesModeManager::Instance()->SetSeriesMode(SeriesName::ZorlChallenge);
  SeriesModeManager::Instance()->SetSeriesModeCurrentIndex(0);
  SeriesModeManager::Instance()->StartSeriesMode(false);
  return PlaySomeBalls(game);
}

bool PlaySuperSixes(Driver& game) {
  if (!errands::PressInTurn(game, {"spbtnSuperSixes"})) return false;
  SuperSixesModeManager::Instance()->StartSuperSixesMode();
  return PlaySomeBalls(game);
}

/// Eight by eight grey pixels, coded with the standard tables that a file may leave out.
std::string TinyJpeg() {
  using namespace std::string_literals;
  // The suffix on these literals matters: it makes strings that know their length, whereas a plain
  // literal would be cut off at its first zero byte.
  std::string jpeg = "\xFF\xD8\xFF\xDB\0\x43\0"s;
  jpeg.append(64, '\1');
  jpeg += "\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0"s;
  jpeg += "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x2B\xFF\xD9"s;
  return jpeg;
}

// The order is part of the contract: ReadBundleEntries() takes the PNG, the JPEG and the SVG by
// index, and Bundles() takes the first.
Texts Pictures() {
  return {Bitmap(4, 4, colors::kWhite).EncodePng(), TinyJpeg(),
          R"(<svg width="16" height="8" viewBox="0 0 16 8"><path d="M1 1L9 7Q3 3 2 6Z" fill="#fa0"/></svg>)"};
}

Texts Sounds() {
  using namespace std::string_literals;
  // These hold zero bytes too and need the same suffix. The WAV comes first and the Ogg second,
  // which ReadBundleEntries() relies on.
  return {"RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\1\2\3\4"s,
          "OggS\0\2\0\0\0\0\0\0\0\0\1vorbis\0\0\0\0\1\x44\xAC\0\0OggS\0\4\x88\x58\1\0\0\0\0\0"s};
}

Texts Bundles() {
  // One bundle with pictures, a sound and a JSON text, so that a single sample leads to several
  // loaders. value() throws if the zip cannot be written, so a broken sample is not passed over.
  return {server::WriteZip(
              {{"a/b.png", Pictures().front()}, {"c.wav", Sounds().front()}, {"d.json", "[1]"}, {"e.jpg", TinyJpeg()}})
              .value()};
}

void ReadPicture(Input input) {
  // Bytes that make no picture are an expected outcome and end here. For the others the pixels are
  // asked for as well, and not only the texture.
  if (const TexturePtr picture = Texture::FromBytes(input)) picture->Pixels();
}

void ReadBundle(Input input) {
  const std::shared_ptr<Bundle> bundle = Bundle::FromBytes(input);
  // Without a bundle the list of names is empty and the loop does nothing. Each entry is opened
  // both as a picture and as a sound, whatever its name says, so that both loaders also meet
  // content of another kind.
  for (const std::string& name : bundle ? bundle->Names() : Texts()) {
    if (const TexturePtr picture = bundle->LoadTexture(name)) picture->Pixels();
    bundle->LoadSound(name)->Seconds();
  }
}

/// A changed byte of a zip file mostly breaks its checksums, so that the bundle's own checks are seldom reached. This
/// reads a bundle made from a list of entries instead, a line each: "NAME:CONTENT", where the content "png", "jpeg",
/// "svg", "wav" or "ogg" stands for a sample of that kind.
void ReadBundleEntries(Input input) {
  const Texts pictures = Pictures(), sounds = Sounds();
  const std::map<std::string, std::string> kinds = {
      {"png", pictures[0]}, {"jpeg", pictures[1]}, {"svg", pictures[2]}, {"wav", sounds[0]}, {"ogg", sounds[1]}};
  std::map<std::string, std::string> entries;
  for (const std::string& line : Split(input, '\n')) {
    // In "a/b.png:png" the colon is at 7, which gives the name "a/b.png" and the PNG sample as its
    // content. Without a colon the whole line is the name and the content is empty; the second
    // min() is for that case, as substr() throws if it starts beyond the end. Later colons belong
    // to the content.
    const size_t colon = std::min(line.find(':'), line.size());
    const std::string content = line.substr(std::min(colon + 1, line.size()));
    const auto kind = kinds.find(content);
    // A content that is no known kind is stored as it stands. If a name comes twice, the later
    // line wins.
    entries[line.substr(0, colon)] = kind == kinds.end() ? content : kind->second;
  }
  // Entries that cannot be written as a zip are skipped, since there is then no bundle to read.
  if (const std::optional<std::string> zip = server::WriteZip(entries)) ReadBundle(*zip);
}

}  // namespace

std::vector<FuzzTarget> DownloadTargets() {
  FuzzTarget players =
      Copied("players", "GameData/PlayerProps", "GameData/PlayerProps",
             ReadsRecords([](const Json& record) { PlayerData::FromJson(1, record).RoleRating(); }), PlayQuickMatch);
  // The capture copies the old function before the new one replaces it, so the new one does not
  // call itself. It gives two samples: the document as before, and an object that holds only its
  // first record, under the key "1".
  players.samples = [whole = players.samples] {
    return Texts{whole().front(), fmt::format(R"({{"1":{}}})", Json::Parse(whole().front())[0].Dump())};
  };
  // The reader takes one record at a time, so the whole list of players only slows it.
  players.samplesToRead = [whole = players.samples] { return Texts{FirstMembers(whole().front())}; };
  // The reader in each entry has to fit the document that its writer stores, and the visit has to
  // lead to where the game uses it. The last four entries name neither a writer nor a visit,
  // because their readers work on the input's bytes alone.
  return {
      Served(
          "version-document", "taviq/VersionControl/14.7/versionControl.json",
          [](Input input) { WithNew<BundleVersionChecker>([&](auto& checker) { checker.Read(input); }); }, Stay),
      Served(
          "configuration", "taviq/config.json",
          [](Input input) { DownloadManager::Instance()->InitDownloadBundles(input); }, Stay),
      Served(
          "server-time", "taviq/time.txt", [](Input input) { ServerTimerInfo::Instance()->SetServerTimerData(input); },
          PlayDailyTask),
      Served(
          "difficulty", "Kestova/gamediff.json",
          [](Input input) {
            // The call on the table below takes no document, so the text goes into the preference
            // before WithNew() runs.
            prefs::SetString("gdrx_v_1_#$", input);
            WithNew<GameParameters>(
                [](auto& table) { table.GetParamterValue(GameDiffulty::Hard, GameParameters::Type::AIGood, 0); });
          },
          PlayQuickMatch),
      Served("daily-challenges", "taviq/DailyChallenge.json", ReadsChallenges(ChallengeKind::Daily), PlayDailyTask),
      Copied("classic-challenges", "Streaming_Challenges.json", "JSONData/Challenges",
             ReadsChallenges(ChallengeKind::Classic), PlayClassicChallenge),
      Copied("league-challenges", "GameData/ZorlChallenges", "GameData/ZorlChallenges",
             ReadsChallenges(ChallengeKind::Series), PlayLeagueChallenge),
      Copied("dominator-challenges", "GameData/DominatorModeChallenges", "GameData/DominatorModeChallenges",
             ReadsChallenges(ChallengeKind::Dominator), PlayDominator),
      Copied("dominator-categories", "GameData/DominatorModeCategory", "GameData/DominatorModeCategory",
             ReadsDominatorCategories(), PlayDominator),
      Copied("super-sixes", "GameData/SuperSixesChallenge", "GameData/SuperSixesChallenges",
             ReadsRecords([](const Json& record) { SuperSixesChallenge::FromJson(record).RemainingChances(); }),
             PlaySuperSixes),
      Copied("squads", "GameData/TeamProps", "GameData/TeamProps", ReadSquads, PlayQuickMatch),
      players,
      {.name = "bundle", .samples = Bundles, .read = ReadBundle},
      {.name = "bundle-entries",
       .samples =
           [] { return Texts{"a/b.png:png\nc.wav:wav\nd.json:[1, {\"e\": 2}]\nf/g.jpg:jpeg\nh.svg:svg\ni.ogg:ogg"}; },
       .read = ReadBundleEntries},
      {.name = "picture", .samples = Pictures, .read = ReadPicture},
      {.name = "sound", .samples = Sounds, .read = [](Input input) { Sound::FromBytes("", input)->Seconds(); }},
  };
}

}  // namespace taviq

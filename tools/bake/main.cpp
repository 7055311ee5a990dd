// taviq-bake: makes every sound of the game. The build runs it; nothing it writes is kept in the repository.

#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "recipes.h"
#include "sound_file.h"
#include "speech.h"

namespace taviq::bake {
namespace {

namespace fs = std::filesystem;

/// Where the content server finds the Hindi commentary, below the assets folder.
constexpr std::string_view kHindiBundle = "server/taviq/bundles/commentaryhindi";

bool Bake(const Recipe& recipe, const fs::path& assets) {
  Dice dice(1);
  const Signal made = recipe.make(dice);
  const Signal sound = Normalised(recipe.loops ? made : Trimmed(made), recipe.peak);
  const fs::path file = assets / fmt::format("{}.ogg", recipe.resource);
  if (WriteOgg(file, sound)) return true;
  fmt::print(stderr, "Cannot write {}\n", file.string());
  return false;
}

bool BakeAll(const fs::path& lines, const fs::path& assets) {
  for (const auto& recipes : {FieldRecipes(), CrowdRecipes(), InterfaceRecipes(), MusicRecipes()}) {
    for (const Recipe& recipe : recipes) {
      if (!Bake(recipe, assets)) return false;
    }
  }
  return SpeakLines(lines, kEnglishSpeaker, assets / "commentary") &&
         SpeakLines(lines, kHindiSpeaker, assets / kHindiBundle);
}

}  // namespace
}  // namespace taviq::bake

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: taviq-bake COMMENTARY_LINES.json ASSETS_FOLDER\n");
    return 2;
  }
  try {
    return taviq::bake::BakeAll(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "taviq-bake: {}\n", error.what());
    return 1;
  }
}

/*
 * A command-line tool that takes one subcommand and writes either a single PNG or a folder of
 * baked pictures. The arguments are parsed before the engine is made, and graphics are started
 * only after `list` has had its chance to finish. The sheet commands all leave their result in one
 * bitmap that is saved at the end, while `bake` writes its own files and is judged by the error
 * log. The exit status is 0 on success, and 1 with a message from Fail.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "sheet/baked_pictures.h"
#include "sheet/people_sheets.h"

namespace {

/// The names that match the patterns, in the patterns' order.
std::vector<std::string> Matching(const std::vector<std::string>& patterns, const std::vector<std::string>& names) {
  std::vector<std::string> matches;
  // A name that matches two patterns is listed twice, and so gets two rows on the sheet.
  for (const std::string& pattern : patterns) {
    for (const std::string& name : names) {
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) matches.push_back(name);
    }
  }
  return matches;
}

int Fail(const std::string& reason) {
  fmt::print(stderr, "taviq-sheet: {}\n", reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace taviq;
  std::string output = "sheet.png";
  std::string folder;
  std::vector<std::string> patterns;
  sheet::ClipSheetOptions options;

  CLI::App app("Draws contact sheets of the game's art, and bakes the pictures that are made from it.");
  // Falling through lets `-o` stand after the subcommand as well as before it. Subcommands inherit
  // this setting when they are added, so it must be set first.
  app.require_subcommand(1)->fallthrough();
  app.add_option("-o,--output", output, "The PNG file to write")->capture_default_str();
  CLI::App* list = app.add_subcommand("list", "Prints the name of every clip");
  CLI::App* models = app.add_subcommand("models", "Everyone, at each level of detail");
  CLI::App* clips = app.add_subcommand("clips", "A row of frames for each clip; prints the rows' names");
  CLI::App* strokes = app.add_subcommand(
      "strokes",
      "Every stroke at contact and at its finish, from the bowler's end and from square; prints their names");
  CLI::App* venues = app.add_subcommand("venues", "A wide view of every stadium");
  CLI::App* bake = app.add_subcommand("bake", "Renders the venue pictures, comics and portraits that the game shows");
  bake->add_option("folder", folder, "The assets folder to write into")->required();
  app.add_subcommand("portraits", "Faces, headgear and bats");
  clips->add_option("names", patterns, "Clips; * and ? are wild")->required();
  clips->add_option("--frames", options.frames, "Frames in a row")->check(CLI::Range(1, 64));
  clips->add_option("--at", options.seconds, "The seconds to show, such as 0,0.17,0.5")->delimiter(',');
  clips->add_option("--yaw", options.yaws, "Degrees round the figure: 0 is in front, 90 on its right; such as 0,90")
      ->delimiter(',');
  for (CLI::App* command : {clips, strokes})
    command->add_option("--height", options.cellHeight, "Pixels of each frame")->check(CLI::Range(32, 2000));
  // This macro returns from main on a bad argument, and also after printing the help.
  CLI11_PARSE(app, argc, argv);

  Engine engine;
  if (*list) {
    fmt::print("{}\n", fmt::join(sheet::ClipNames(), "\n"));
    return 0;
  }
  if (!engine.EnsureGraphics()) return Fail(engine.Failure());

  if (*bake) {
    sheet::Stage stage(engine);
    sheet::BakePictures(stage, folder);
    // BakePictures returns nothing, so the number of logged errors decides the result. An error
    // logged before the baking began counts as well.
    return log::Count(log::Level::Error) == 0 ? 0 : Fail("some pictures went wrong");
  }

  Bitmap picture;
  if (*venues) {
    sheet::Stage stage(engine);
    picture = sheet::VenueSheet(stage);
  } else if (*clips) {
    const std::vector<std::string> names = Matching(patterns, sheet::ClipNames());
    if (names.empty()) return Fail("no clip has such a name; see \"taviq-sheet list\"");
    // The names are printed in the order of the rows, as a key to a sheet that has no labels of
    // its own.
    fmt::print("{}\n", fmt::join(names, "\n"));
    picture = sheet::ClipSheet(names, options);
  } else if (*strokes) {
    fmt::print("{}\n", fmt::join(sheet::StrokeNames(), "\n"));
    picture = sheet::StrokeSheet(options.cellHeight);
  } else {
    // Exactly one subcommand is required, so whatever is not `models` here must be `portraits`,
    // which is why that one needs no variable.
    picture = *models ? sheet::ModelSheet() : sheet::PortraitSheet();
  }
  return picture.SavePng(output) ? 0 : Fail("cannot write " + output);
}

/*
 * Runs the picture gallery. Areas register themselves by name before main begins, and RunGallery
 * opens a hidden window, builds one renderer and calls the areas that were asked for. An area
 * makes visits, and each visit runs a headless game whose frames that renderer draws and saves.
 */
#include "playtest/gallery/gallery.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/language.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl_image_codec.h"
#include "platform/desktop/window.h"
#include "playtest/commands.h"

namespace brakkon {

struct GallerySettings {
  Renderer& renderer;
  glm::ivec2 size;
  int language;
  std::string pathPrefix;
};

namespace {

using Areas = std::map<std::string, std::function<void(const GallerySettings&)>>;

// Built on first use, so it is ready even when a GalleryArea in another source file is constructed
// first.
Areas& AllAreas() {
  static Areas areas;
  return areas;
}

// Overrides the caller's own size and language. Text is measured by the renderer that draws it, so
// the layout fits the picture.
HeadlessOptions ForGallery(const GallerySettings& gallery, HeadlessOptions options) {
  options.screenSize = gallery.size;
  options.textMeasurer = &gallery.renderer.Measurer();
  options.preferences["LocalizationIndex"] = gallery.language;
  return options;
}

int FindLanguage(const std::string& code) {
  const auto found = std::ranges::find(languageCode, code);
  if (found == languageCode.end()) throw std::runtime_error("there is no language \"" + code + "\"");
  return static_cast<int>(found - languageCode.begin());
}

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  // The size is read only after both numbers were found; "1280" alone yields one and throws.
  if (std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
    throw std::runtime_error("--size is written as 1280x720");
  }
  return size;
}

}  // namespace

GalleryArea::GalleryArea(std::string name, std::function<void(const GallerySettings&)> shoot) {
  // A second area with a name already taken would be dropped.
  AllAreas().emplace(std::move(name), std::move(shoot));
}

Visit::Visit(const GallerySettings& gallery, const UserData& record, HeadlessOptions options, From from)
    : game(ForGallery(gallery, Saved(record, options))), player(game, options.seed), settings(gallery) {
  if (from == From::Lobby) player.GoToLobby();
}

void Visit::Shoot(const std::string& name) {
  // Draws inside the step, and the capture below reads that frame back.
  game.Step(1, [&] { settings.renderer.Draw(settings.size); });
  const std::string path = settings.pathPrefix + name + ".png";
  // Flushed before the test, so that a failed write is noticed too.
  if (!(std::ofstream(path, std::ios::binary)
        << SdlImageCodec().EncodePng(settings.renderer.Capture()) << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
  fmt::print("{} ({} draw calls)\n", path, settings.renderer.DrawCalls());
}

void Visit::ShootSettled(const std::string& name, double seconds) {
  game.Run(seconds);
  Shoot(name);
}

void RunGallery(Arguments& arguments) {
  const std::string folder = arguments.Text("out");
  const int language = FindLanguage(arguments.Text("language", "en"));
  const glm::ivec2 size = ParseSize(arguments.Text("size", "1280x720"));
  const std::string only = arguments.Text("only");
  arguments.Finish();
  if (folder.empty()) throw std::runtime_error("--out names the folder for the pictures");

  std::filesystem::create_directories(folder);
  // Has to come before the window, and keeps a driver that is already set.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  const Window window({.width = size.x, .height = size.y, .hidden = true});
  const Resources resources(FindResourceFolder());
  Renderer renderer(resources);
  for (const auto& [name, shoot] : AllAreas()) {
    // An empty filter matches all areas. Folder "out" and area "cubes" give
    // "out/cubes_3_hits.png".
    if (name.starts_with(only)) shoot({renderer, size, language, fmt::format("{}/{}_", folder, name)});
  }
}

}  // namespace brakkon

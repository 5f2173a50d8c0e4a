#pragma once

#include <functional>
#include <string>

#include "support/player.h"
#include "support/records.h"

namespace brakkon {

class Renderer;
struct GallerySettings;

// One visit to the game with a camera in hand. It starts in the lobby of a returning player, in the gallery's
// language and size. Only one can exist at a time.
class Visit {
 public:
  enum class From { Lobby, StartUp };

  Visit(const GallerySettings& gallery, const UserData& record, HeadlessOptions options = {}, From from = From::Lobby);

  // Runs one frame and writes it to "<area>_<name>.png".
  void Shoot(const std::string& name);
  // First lets panels open and numbers count up.
  void ShootSettled(const std::string& name, double seconds = 0.6);

  HeadlessGame game;
  Player player;

 private:
  const GallerySettings& settings;
};

// Adds a group of pictures to the gallery: `const GalleryArea kArea("lobby", ShootLobby);`
struct GalleryArea {
  GalleryArea(std::string name, std::function<void(const GallerySettings&)> shoot);
};

}  // namespace brakkon

#pragma once

namespace brakkon {

class GameHudController;

// The three banners of the HUD: a wave's start, the boss warning and the extra gold wave.
void AddBanners(GameHudController& hud);

}  // namespace brakkon

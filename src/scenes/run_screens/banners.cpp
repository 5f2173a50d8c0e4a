/*
 * Builds the three banners that cross the screen during a run: a new wave, a boss warning and the
 * start of extra gold. AddBanner makes the parts they share, namely the band, its edges, the
 * streaming pictures, the sound and the burst, and returns the Banner component that holds them
 * together. The caller then puts the words on top, so a banner has to exist before its headline. A
 * BannerLook carries whatever differs in colour and art.
 */
#include "scenes/run_screens/banners.h"

#include "platform/ui/layout.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/run/banner.h"
#include "screens/run/game_hud_controller.h"

namespace brakkon {
namespace {

// Above the middle of the screen, where the tank starts each wave.
constexpr float kBannerY = 138;
constexpr float kBannerHeight = 148;
// The middle of a banner that is kept for its words.
constexpr float kWordsWidth = 620;

// A row of pictures that streams outwards on both sides of a banner's words, fading in and out.
class Procession : public Widget {
 public:
  // The paths are worked out once and kept as strings, so drawing doesn't rebuild them and the
  // views passed in needn't outlive this call.
  Procession(std::string_view leftArt, std::string_view rightArt) : left(ArtPath(leftArt)), right(ArtPath(rightArt)) {}

  void Draw(Painter& painter, const Spot& spot) const override {
    constexpr float kStep = 84;
    constexpr float kSide = 62;
    constexpr float kSpeed = 170;
    // The distance from the edge of the words to the edge of the banner. With a half width of 960
    // that is 960 - 310 = 650. If the banner is no wider than its words, the loop doesn't run and
    // nothing is drawn.
    const float length = spot.rect.max.x - kWordsWidth / 2;
    // No picture is stored: places follow from the time alone. The first one moves from 0 to 84 in
    // about half a second and starts again, just as the one behind it takes over, so the stream
    // has no visible jump.
    for (float way = std::fmod(Time::Elapsed() * kSpeed, kStep); way < length; way += kStep) {
      // Alpha is zero at both ends and full halfway, at 325 of 650. This is what lets pictures
      // appear and vanish without popping.
      const Color tint = Tint(spot).WithAlpha(Tint(spot).a * std::sin(kPi * way / length));
      const Vec2 centre{kWordsWidth / 2 + way, 0};
      // Negating the centre mirrors the place but not the picture, so each side needs its own art.
      painter.DrawSprite(spot.toScreen, {-centre - kSide / 2, -centre + kSide / 2}, left, {}, tint);
      painter.DrawSprite(spot.toScreen, {centre - kSide / 2, centre + kSide / 2}, right, {}, tint);
    }
  }

 private:
  std::string left;
  std::string right;
};

struct BannerLook {
  Color band;
  Color accent;
  std::string_view leftArt;
  std::string_view rightArt;
  Color artTint = kWhite;
  // Thrown out with the sparks, if given.
  std::string_view shower;
};

Banner& AddBanner(Host hud, std::string name, const AudioClip& clip, const BannerLook& look) {
  // The burst is a child of the hud and not of the band, so it needs the banner's height given
  // again.
  CanvasParticles& burst = AddRewardBurst(hud, {0, kBannerY}, look.accent, look.shower);
  const BoxStyle cloth{.fill = look.band.WithAlpha(0.88f), .bottomFill = look.band.Shaded(0.55f).WithAlpha(0.88f)};
  Shape& band = AddWidget<Shape>(hud.object, std::move(name),
                                 {.at = {0, kBannerY}, .size = {4, kBannerHeight}, .stretch = {1, 0}}, cloth);
  AddGlow(band, {.size = {900, kBannerHeight * 1.5f}}, look.accent.WithAlpha(0.3f));
  for (Vec2 edge : {anchor::kTop, anchor::kBottom}) {
    // A width of 0 with full stretch makes each edge as long as the band.
    AddWidget<Shape>(band.Owner(), "Edge", {.size = {0, 5}, .anchor = edge, .stretch = {1, 0}},
                     BoxStyle{.fill = look.accent});
  }
  AddWidget<Procession>(band.Owner(), "Procession", Fill(), look.leftArt, look.rightArt).color = look.artTint;

  auto& banner = band.Owner().Add<Banner>();
  banner.sfx = &AddSound(band.Owner(), clip);
  banner.fx = &burst;
  return banner;
}

void AddHeadline(Host banner, std::string titleKey, std::string textKey, Color color) {
  // The title is 580 wide and swells by 1.06 to about 615, which still fits the 620 kept free of
  // pictures.
  Pulse(AddKeyLabel(banner, std::move(titleKey), {{0, 20}, {kWordsWidth - 40, 80}},
                    {.size = 66, .color = color, .outlined = true}),
        1.06f, 0.5f);
  AddKeyLabel(banner, std::move(textKey), {{0, -42}, {kWordsWidth, 34}}, {.outlined = true});
}

}  // namespace

void AddBanners(GameHudController& hud) {
  hud.waveUI = &AddBanner(hud, "waveUI", sound::kWaveStart,
                          {.band = palette::kRaised,
                           .accent = palette::kSky,
                           .leftArt = "ui/arrow_left",
                           .rightArt = "ui/arrow_right",
                           .artTint = palette::kSky});
  // The wave banner has one large label in place of a headline, because its text changes from wave
  // to wave.
  hud.waveText =
      &AddLabel(*hud.waveUI, {}, {.size = {kWordsWidth - 40, kBannerHeight - 12}}, {.size = 52, .outlined = true});

  hud.bossWarningUI =
      &AddBanner(hud, "bossWarningUI", sound::kBossWarning,
                 {.band = Hex(0x8c1230), .accent = palette::kAlert, .leftArt = "ui/warning", .rightArt = "ui/warning"});
  AddHeadline(*hud.bossWarningUI, "Boss_warning_title", "Boss_warning_txt", kWhite);

  // The only banner with a shower, so coins fly out with its sparks.
  hud.extraGoldModeStartUI = &AddBanner(hud, "extraGoldModeStartUI", sound::kExtraGoldStart,
                                        {.band = Hex(0x7a4a08),
                                         .accent = palette::kGold,
                                         .leftArt = "ui/gold",
                                         .rightArt = "ui/gold",
                                         .shower = "ui/gold"});
  AddHeadline(*hud.extraGoldModeStartUI, "Extra_gold_title", "Extra_gold_txt", palette::kGold);
}

}  // namespace brakkon

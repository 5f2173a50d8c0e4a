/*
 * Checks three desktop services without a real desktop: the device's locale and identifier, the
 * timing of notifications, and the image codec. Files in memory stand in for an installation and a
 * fake tray for the system's. The codec tests mostly feed it its own output, whole, cut short or
 * oversized.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/sdl_image_codec.h"
#include "platform/storage/base64.h"
#include "support/memory_files.h"

namespace brakkon {
namespace {

using namespace std::chrono_literals;

TEST(DesktopDevice, TakesLanguageScriptAndCountryFromTheLocale) {
  // The character set after the dot and the modifier after @ are dropped. Chinese gains a script
  // from its country, and C or an empty name falls back to English without a country.
  const struct {
    const char *name, *locale, *country;
  } kCases[] = {
      {"pt_BR.UTF-8", "pt_BR", "BR"},
      {"de_DE@euro", "de_DE", "DE"},
      {"zh_CN.UTF-8", "zh_CN_#Hans", "CN"},
      {"zh_TW", "zh_TW_#Hant", "TW"},
      {"zh_HK", "zh_HK_#Hant", "HK"},
      {"ja", "ja", ""},
      {"C.UTF-8", "en", ""},
      {"", "en", ""},
  };
  MemoryFiles files;
  for (const auto& [name, locale, country] : kCases) {
    EXPECT_EQ(DesktopDevice(files, name).Locale(), locale);
    EXPECT_EQ(DesktopDevice(files, name).Country(), country);
  }
}

TEST(DesktopDevice, MakesOneIdentifierPerInstallation) {
  MemoryFiles here;
  MemoryFiles elsewhere;
  const std::string identifier = DesktopDevice(here, "").Identifier();
  EXPECT_GE(identifier.size(), 12u);
  // A second device on the same files gives the same identifier, so it is kept in the files and
  // not in the object.
  EXPECT_EQ(DesktopDevice(here, "").Identifier(), identifier);
  EXPECT_NE(DesktopDevice(elsewhere, "").Identifier(), identifier);
}

TEST(DesktopNotifications, ShowsWhatIsDueWithoutTheMainThreadAndClosesItOnCancel) {
  // The promises carry the calls over to the test's thread. A second set_value would throw, so
  // each call may come once.
  struct Tray : NotificationTray {
    std::promise<std::string> shown;
    std::promise<void> closed;
    void Show(const Notification& notification, const NotificationChannel&) override {
      shown.set_value(notification.title);
    }
    void CloseAll() override { closed.set_value(); }
  };
  auto tray = std::make_unique<Tray>();
  // The futures are taken now because the tray is moved away below.
  std::future<std::string> shown = tray->shown.get_future();
  std::future<void> closed = tray->closed.get_future();
  DesktopNotifications notifications(std::move(tray));

  const auto now = std::chrono::system_clock::now();
  // The later one is scheduled first, so showing them in order of arrival would block for hours.
  notifications.Schedule({"later", "", "", "", now + 4h}, "channel");
  notifications.Schedule({"soon", "", "", "", now + 10ms}, "channel");
  // This thread sleeps here, so Show has to come from another one.
  EXPECT_EQ(shown.get(), "soon");
  notifications.CancelAll();
  closed.get();
}

TEST(SdlImageCodec, RoundTripsPngAndRefusesDamagedOrHugePictures) {
  const SdlImageCodec codec;
  // The second pixel is half transparent: colours multiplied by alpha on the way would come back
  // as about 5 and 10 instead of 10 and 20.
  const Bitmap bitmap = {1, 2, {255, 0, 0, 255, 0, 10, 20, 128}};
  const std::string png = codec.EncodePng(bitmap);
  const Bitmap decoded = codec.Decode(png).value();
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(decoded.rgba, bitmap.rgba);

  constexpr int kTooWide = ImageCodec::kMaxSide + 1;
  const std::string huge = codec.EncodePng({kTooWide, 1, Bytes(4 * kTooWide)});
  // Makes sure that a real file exists, so that Decode refuses it for its width and not for being
  // empty.
  ASSERT_FALSE(huge.empty());
  // Ten bytes end just after the PNG signature, and 45 reach past the header chunk into the next,
  // so the size is readable but the pixels are missing.
  for (const std::string& file : {huge, png.substr(0, 10), png.substr(0, 45), std::string("<svg/>"), std::string()}) {
    EXPECT_FALSE(codec.Decode(file));
  }
}

TEST(SdlImageCodec, ReadsJpegWithinTheSameBounds) {
  const Bytes greyBlock = *DecodeBase64(
      "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19i"
      "Z2hnPk1xeXBkeFxlZ2P/wAALCAAIAAgBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAf/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAI"
      "AQEAAD8AH//Z");
  std::string file(AsText(greyBlock));
  EXPECT_EQ(SdlImageCodec().Decode(file).value().width, 8);
  // After the two marker bytes come two of length, one of precision and two of height, which puts
  // the width at offset 7.
  const std::size_t highByteOfWidth = file.find("\xff\xc0") + 7;
  // The low byte stays 8, so the width becomes 0x7008, or 28680, while the pixel data stays that
  // of a small picture.
  file[highByteOfWidth] = 0x70;
  EXPECT_EQ(SdlImageCodec().ClaimedSize(file), glm::ivec2(0x7008, 8));
  EXPECT_FALSE(SdlImageCodec().Decode(file));
}

}  // namespace
}  // namespace brakkon

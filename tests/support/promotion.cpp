/*
 * Builds the JSON text of a promotion list, and single-coloured PNG pictures to go with it.
 * Members given by the caller come first, and defaults fill only the names still free.
 */
#include "support/promotion.h"

#include "platform/desktop/sdl_image_codec.h"
#include "platform/storage/json.h"

namespace brakkon {
namespace {

Json ToObject(const std::map<std::string, std::string>& members) {
  Json object = Json::Object();
  for (const auto& [name, value] : members) object.Add(name, Json(value));
  return object;
}

}  // namespace

std::string PromotionList(const std::string& host, const std::vector<PromotedGame>& games,
                          std::map<std::string, std::string> members) {
  Json packages = Json::Array();
  for (PromotedGame game : games) {
    // `insert` keeps the members that are already there, so those of the game win. `game` is a
    // copy, and the caller's list stays as it was.
    game.members.insert({{"AOS_PACKAGE", game.name}, {"iOS_APPID", game.name}, {"IMG_URL", host + "/" + game.name}});
    packages.Add(ToObject(game.members));
  }
  members.emplace("RATE", "100");
  for (const std::string key :
       {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
    members.emplace(key, host + "/" + key);
  }
  Json list = ToObject(members);
  // Added apart from the others, since `members` holds only strings and this is an array.
  list.Add("PACKAGE", packages);
  return list.Write();
}

std::string PlainPng(uint32_t rgb, int side) {
  Bitmap bitmap{side, side};
  for (int pixel = 0; pixel < side * side; ++pixel) {
    // Red, green, then blue: 0x18a8ff gives 0x18, 0xa8 and 0xff, and the opaque alpha follows.
    for (const int shift : {16, 8, 0}) bitmap.rgba.push_back(rgb >> shift & 0xff);
    bitmap.rgba.push_back(0xff);
  }
  return SdlImageCodec().EncodePng(bitmap);
}

}  // namespace brakkon

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a promotion server sends.
namespace brakkon {

inline constexpr char kPromotionListPath[] = "/new_morelist/arcade/morelist.json";

struct PromotedGame {
  // Its package and its store number; its icon is "<host>/<name>.png".
  std::string name;
  // Members to add or replace.
  std::map<std::string, std::string> members = {};
};

// Always shown, unless `members` says otherwise. The popup's own pictures are "<host>/<KEY>.png".
std::string PromotionList(const std::string& host, const std::vector<PromotedGame>& games,
                          std::map<std::string, std::string> members = {});

std::string PlainPng(uint32_t rgb, int side = 64);

}  // namespace brakkon

#pragma once

#include <string>

#include "scenes/ui/widgets.h"
#include "screens/ability_button_ui_controller.h"

// The three ways to show an ability. Each gives its controller, whose object carries the widget.
namespace brakkon {

inline constexpr Vec2 kAbilityCardSize{242, 288};

// The pick's button: icon, name and grade on a plate.
AbilityButtonUIController& AddAbilityCard(Host host, std::string name, Vec2 at);

struct AbilityIconLook {
  // The room for the name, in up to two lines, 44 high, below the box. Zero hides the name.
  float nameWidth = 0;
  bool isButton = false;
};

// The tile alone, filling a square box.
AbilityButtonUIController& AddAbilityIcon(Host host, std::string name, const Box& box,
                                          const AbilityIconLook& look = {});

// A strip at least 100 high: the tile on the left, and beside it the name, the grade and the description.
AbilityButtonUIController& AddAbilityDetails(Host host, std::string name, const Box& box);

}  // namespace brakkon

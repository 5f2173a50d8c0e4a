#pragma once

#include <vector>

#include "screens/panel_controller.h"

namespace brakkon {

// The help pages, read from first to last.
class TutorialUIController : public Screen<TutorialUIController> {
 public:
  void SetOnUI();

  std::vector<Object*> phaseUIObj;
  Button* nextButton = nullptr;
  Button* finishButton = nullptr;

 private:
  void BindButtons() override;
  void ShowPage(int index);

  int currentIndex = 0;
};

}  // namespace brakkon

/*
 * Steps through the help pages, showing one at a time; every opening starts at the first.
 */
#include "screens/settings/tutorial_ui_controller.h"

namespace brakkon {

void TutorialUIController::BindButtons() {
  OnTap(nextButton, kSilent, [this] { ShowPage(currentIndex + 1); });
  for (Button* button : {finishButton, closeButton}) OnTap(button, kSilent, [this] { CloseUI(); });
}

void TutorialUIController::SetOnUI() {
  Open();
  ShowPage(0);
}

void TutorialUIController::ShowPage(int index) {
  currentIndex = index;
  for (int i = 0; i < std::ssize(phaseUIObj); ++i) phaseUIObj[i]->SetActive(i == index);
  // Of four pages, index 3 is the last. Hiding the next button there keeps currentIndex + 1 within
  // the list.
  const bool isLast = index + 1 == std::ssize(phaseUIObj);
  SetShown(nextButton, !isLast);
  SetShown(finishButton, isLast);
}

}  // namespace brakkon

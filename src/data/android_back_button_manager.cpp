/*
 * Keeps a stack of handlers and gives each press of the back key to the newest one, while the
 * bottom handler stays for further presses.
 */
#include "data/android_back_button_manager.h"

#include <algorithm>

#include "platform/core/input.h"

namespace brakkon {

void AndroidBackButtonManager::Awake() {
  BecomeInstance();
  Owner().KeepAcrossScenes();
}

void AndroidBackButtonManager::Update() {
  if (!Engine::Get<Input>().BackKeyWentDown() || backButtonEventList.empty()) return;
  // Copied and popped before it runs, because the handler may itself change the list.
  const VoidCallback top = backButtonEventList.back();
  if (backButtonEventList.size() > 1) backButtonEventList.pop_back();
  top();
}

void AndroidBackButtonManager::SetBackButtonEvent(VoidCallback callback) { backButtonEventList.push_back(callback); }

void AndroidBackButtonManager::RemoveBackButtonEvent(VoidCallback callback) {
  const auto lowest = std::ranges::find(backButtonEventList, callback);
  if (lowest != backButtonEventList.end()) backButtonEventList.erase(lowest);
}

void AndroidBackButtonManager::ClearBackButtonEvent() { backButtonEventList.clear(); }

}  // namespace brakkon

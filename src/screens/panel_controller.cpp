/*
 * Runs a panel's opening and closing as two parallel animations, a scale pop of the body and an
 * alpha fade of the whole group. The open flag flips at once, while the canvas goes off only after
 * the pop time. Open and CloseUI add the back key's handler around this.
 */
#include "screens/panel_controller.h"

#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "platform/core/tween.h"

namespace brakkon {
namespace {

// Longer than the fade, so the panel is already transparent when its canvas is switched off.
constexpr float kPopTime = 0.25f;
constexpr float kFadeTime = 0.15f;

}  // namespace

void PanelController::Awake() {
  canvas = Owner().Get<Canvas>();
  graphicRaycaster = Owner().Get<TouchReceiver>();
  canvasGroup->Owner().SetLocalPosition(kZero);
}

void PanelController::Start() {
  BindButtons();
  // Has to follow BindButtons, so that a listener bound there is seen and keeps this default from
  // being added.
  if (closeButton && !closeButton->HasListeners()) OnClick(closeButton, [this] { BackButtonEvent(); });
  // A screen that started earlier may have opened this one already.
  if (!isOpen) ClosePanelImmediate();
}

void PanelController::Open() {
  // A second handler would outlive the screen and swallow a press of the key.
  if (isOpen) RemoveBackHandler();
  SetOnPanel();
  PushBackHandler();
}

void PanelController::Open(Action onClose) {
  Open();
  OnClose = std::move(onClose);
}

void PanelController::CloseUI() {
  ClosePanel();
  OnClosing();
  RemoveBackHandler();
}

void PanelController::PushBackHandler() {
  AndroidBackButtonManager::Instance->SetBackButtonEvent({this, &PanelController::BackButtonEvent});
}

void PanelController::RemoveBackHandler() {
  AndroidBackButtonManager::Instance->RemoveBackButtonEvent({this, &PanelController::BackButtonEvent});
}

void PanelController::SetOnPanel() {
  isOpen = true;
  ++openCount;
  canvas->SetEnabled(true);
  AudioManager::Instance->PlayPopupSfx();
  if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
  if (popupAnchor) {
    Tween(*popupAnchor).Cancel();
    Tween(*popupAnchor).Scale(kOne, {.duration = kPopTime, .ease = Ease::OutBack, .realTime = true});
  }
  FadeTo(1);
}

void PanelController::ClosePanel() {
  isOpen = false;
  // The count is captured by value. Closed at count 3 and reopened before the pop ends, the panel
  // is at 4 when this runs, so the canvas stays on.
  const auto hide = [this, closedCount = openCount] {
    if (openCount == closedCount) canvas->SetEnabled(false);
  };
  if (popupAnchor) {
    Tween(*popupAnchor).Cancel();
    Tween(*popupAnchor)
        .Scale(kZero, {.duration = kPopTime, .ease = Ease::InBack, .realTime = true, .onComplete = hide});
  } else {
    // With no body there is no tween to report its end, so the same delay is scheduled directly.
    Invoke(kPopTime, hide);
  }
  if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
  FadeTo(0);
  // Cleared first, since the callback may open this panel again with a new one.
  Call(std::exchange(OnClose, {}));
}

void PanelController::ClosePanelImmediate() {
  isOpen = false;
  if (popupAnchor) {
    Tween(*popupAnchor).Cancel();
    popupAnchor->SetLocalScale(kZero);
  }
  if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
  // A fade still running would write its own alpha over the zero on a later frame.
  StopRoutine(fade);
  canvasGroup->alpha = 0;
  canvas->SetEnabled(false);
}

void PanelController::FadeTo(float alpha) {
  StopRoutine(fade);
  fade = StartRoutine(Fade(alpha));
}

Routine PanelController::Fade(float alpha) {
  // Starting from the present alpha lets a fade replace an unfinished one without a jump.
  const float from = canvasGroup->alpha;
  for (float time = 0; time < kFadeTime; time += Time::RealDelta()) {
    canvasGroup->alpha = Lerp(from, alpha, time / kFadeTime);
    co_await NextFrame();
  }
  // The loop stops short of the target, since its last step still has a time below kFadeTime.
  canvasGroup->alpha = alpha;
}

}  // namespace brakkon

/*
 * Builds three canvases of the start-up flow: the two-column terms popup, the consent popup and
 * the cover with the logo. Each builder lays out its widgets, adds the controller to the canvas's
 * own object and fills the controller's pointers with what it has just made. Nothing here shows,
 * hides or answers a press; that is left to the controllers. Their pointers refer to live widgets,
 * so the widgets have to last as long as the controllers use them.
 */
#include "platform/core/platform.h"
#include "platform/storage/settings.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/ui/kit.h"
#include "services/gdpr_ui_controller.h"
#include "services/term_ui_controller.h"

namespace brakkon {
namespace {

// Makes one column centred on `x`: title, scrolling text and agree button. The result carries the
// pointers that the controller needs to tick and scroll the column.
TermUIController::Document AddDocument(Host body, float x, std::string titleKey,
                                       const std::vector<std::string>& textKeys, std::string buttonName) {
  AddKeyLabel(body, std::move(titleKey), {{x, 206}, {500, 36}}, {.color = palette::kGold});
  ScrollView& view = AddScrollView(AddWell(body, {{x, -8}, {520, 376}}), Fill(14), ScrollView::Axis::Vertical, 0);
  TermUIController::Document document{.scrollContent = view.content};
  for (const std::string& key : textKeys) {
    // Each paragraph hangs from the top of the scroll content and stretches over its width only,
    // so its height can follow the text.
    const Box box{.anchor = anchor::kTop, .pivot = anchor::kTop, .stretch = {1, 0}};
    Text& text = *AddKeyLabel(*view.content, key, box,
                              {.size = text_size::kSmall,
                               .color = palette::kBodyText,
                               .align = HorizontalAlign::Left,
                               .wrap = true,
                               .verticalAlign = VerticalAlign::Top})
                      .text;
    // Long text is meant to scroll at its full size, not to be squeezed into its box.
    text.style.shrinkToFit = false;
    document.texts.push_back(&text);
  }

  const ButtonParts agree = AddButton(body, std::move(buttonName), {{x, -254}, {380, 76}},
                                      {.color = ButtonColor::Navy, .key = "Consent_agree"});
  document.agreeButton = agree;
  document.checkImage =
      &AddIcon(AddWell(agree, Docked(anchor::kLeft, {14, 0}, {44, 44})), "ui/check", Fill(5), palette::kGreen);
  // The tick starts hidden, as nothing has been agreed to yet.
  document.checkImage->SetEnabled(false);
  return document;
}

void BuildTerms() {
  auto [canvas, body] = AddStillModal("TermUIController", CanvasOrder::Terms,
                                      {.size = {1130, 640}, .titleKey = "Terms_title", .icon = "ui/terms"});
  auto& popup = canvas.Owner().Add<TermUIController>();
  popup.canvas = &canvas;
  // The columns mirror each other: wells 520 wide centred on -272 and 272 end at -12 and 12, a gap
  // of 24.
  popup.policy = AddDocument(body, -272, "Terms_policy_title", {"Terms_policy_text"}, "policyAgreeButton");
  popup.terms = AddDocument(body, 272, "Terms_use_title", {"Terms_use_text0", "Terms_use_text1"}, "termAgreeButton");
}

void BuildConsent() {
  auto [canvas, body] = AddStillModal("GDPR_UIController", CanvasOrder::Consent,
                                      {.size = {1100, 560}, .titleKey = "Consent_title", .icon = "ui/privacy"});
  auto& popup = canvas.Owner().Add<GDPR_UIController>();
  popup.canvas = &canvas;
  AddKeyLabel(body, "Terms_policy_text", {{0, 22}, {1000, 320}},
              {.size = 22, .color = palette::kBodyText, .align = HorizontalAlign::Left, .wrap = true});

  // All three buttons are built from this box, so a change here moves or resizes each of them.
  constexpr Box kButton{{0, -208}, {320, 78}};
  popup.learnMoreButton =
      AddButton(body, "learnMoreButton", kButton, {.color = ButtonColor::Navy, .key = "Consent_learn_more"});
  // Without a configured host there is no page to open, so the button stays visible but cannot be
  // pressed.
  popup.learnMoreButton->SetInteractable(!Outside().settings->consentHost.empty());
  popup.agreeButton = AddButton(body, "agreeButton", kButton, {.key = "Consent_agree"});
  popup.disagreeButton =
      AddButton(body, "disagreeButton", kButton, {.color = ButtonColor::Red, .key = "Consent_disagree"});
}

void BuildCover() {
  Canvas& canvas = AddCanvas("InGameCIController", CanvasOrder::ConsentCover);
  // The negative margin pushes the cover 2 units past each edge of the canvas, so that no sliver
  // of the scene shows at the rim.
  Shape& cover = AddWidget<Shape>(canvas.Owner(), "Cover", Fill(-2),
                                  BoxStyle{.fill = palette::kRaised, .bottomFill = palette::kWell});
  cover.Owner().Add<Cover>();
  AddIcon(cover, "logo", {.size = {720, 260}});
  InGameCIController& controller = canvas.Owner().Add<InGameCIController>();
  controller.canvas = &canvas;
  // The anchor is the cover's object, so the logo, its child, goes along with whatever is done to
  // it.
  controller.uiAnchor = &cover.Owner();
}

}  // namespace

void BuildConsentPopups() {
  BuildTerms();
  BuildConsent();
  BuildCover();
}

}  // namespace brakkon

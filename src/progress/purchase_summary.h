#pragma once
// The purchase dialog's lines about what is on offer: the current selection
// (`nameText`), its price ("PRICE: <n>", `priceText`) and, while the bank is
// short of it, "NOT ENOUGH CREDITS" (`warningText`). Texts are localized;
// lines are rebuilt only when what they show changes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"
#include "progress/credit_text.h"

namespace zuvo {

class PurchaseSummary : public Component {
 public:
  static void describe(TypeBuilder<PurchaseSummary>& b);

  Ref<TextMesh> nameText, priceText, warningText;

  void Start() override;
  void Update() override;

 private:
  std::string pricePrefix_, warning_, shownName_;
  CreditLine price_;
  int shownShort_ = -1;
};

// Opens the purchase dialog when its scene starts, offering `offer` (a stage
// or vehicle key) at its catalogue price when set: for preview scenes and
// screenshots of the dialog (a development path; menus open it with a buy button).
class OpenPurchaseDialog : public Component {
 public:
  static void describe(TypeBuilder<OpenPurchaseDialog>& b);
  std::string offer;
  void Start() override;
};

// The catalogue price of a stage or vehicle key; nullopt for anything else.
std::optional<int> catalogueProductPrice(std::string_view key);

}  // namespace zuvo

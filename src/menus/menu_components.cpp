/*
 * Hands the menu component types to the registry one by one, grouped by their role on the screens.
 * The function keeps no state of its own and works only on the registry passed in. A new menu
 * component needs both its header among the includes and its own add call here.
 */
#include "menus/menu_components.h"

#include "input/button_script.h"
#include "input/click_buttons.h"
#include "input/menu_ctrl.h"
#include "input/remote_ctrl_button.h"
#include "menus/car_selection.h"
#include "menus/menu_anim.h"
#include "menus/menu_anim_mover.h"
#include "menus/menu_anim_rotator.h"
#include "menus/menu_anim_scale.h"
#include "menus/menu_back.h"
#include "menus/menu_blinky.h"
#include "menus/menu_bump.h"
#include "menus/menu_button.h"
#include "menus/menu_go_to_button.h"
#include "menus/stage_go_to_button.h"
#include "menus/menu_message_button.h"
#include "menus/menu_scroll.h"
#include "menus/menu_visibility.h"
#include "menus/news_text.h"
#include "menus/selection_info_tags.h"
#include "menus/selection_start_continue.h"
#include "menus/selection_start_new.h"
#include "menus/selection_tags.h"
#include "menus/button_save.h"
#include "menus/camera_mode_label.h"
#include "menus/exit_prompt.h"
#include "menus/gui_manager.h"
#include "menus/open_url_button.h"
#include "menus/start_up_prompts.h"
#include "menus/stage_tape_menuttaja.h"
#include "menus/stage_tape_vhs_template.h"
#include "platform/core/type_info.h"

namespace zuvo {

void registerMenuComponents(ComponentRegistry& registry) {
  // Pointer and focus input of the menus.
  registry.add<ClickButtons>();
  registry.add<ButtonScript>();
  registry.add<MenuCtrl>();
  registry.add<RemoteCtrlButton>();
  // Stage and vehicle selection.
  registry.add<ButtonStartNew>();
  registry.add<ButtonStartContinue>();
  // The arrow knows its receiver only through the Forward and Backward messages, which MenuScroll
  // below answers, so neither class includes the other.
  registry.add<MenuButton>();
  registry.add<Menuttaja>();
  registry.add<MenuAnim>();
  registry.add<CarSelection>();
  registry.add<PriceTag>();
  registry.add<PriceTag2>();
  registry.add<IndexTag>();
  registry.add<NameTag>();
  registry.add<NameTagCS>();
  registry.add<NameTagLocked>();
  registry.add<NameCheck>();
  registry.add<HideLocked>();
  registry.add<HideSpecial>();
  registry.add<VHSTemplate>();
  // It looks its receiver up by object name at each press, so the receiver's type need not be
  // known here.
  registry.add<MenuMessageButton>();
  registry.add<MenuBack>();
  // Loads its scene after the press animation, whereas MenuBack does so directly on the key.
  registry.add<MenuGoToButton>();
  registry.add<StageGoToButton>();
  registry.add<StageBestTime>();
  registry.add<BankTag>();
  registry.add<OwnedCountTag>();
  // Menu motion and highlight.
  registry.add<MenuScroll>();
  registry.add<MenuBump>();
  // Shares a header with MenuBump but is a separate component, so it needs its own line.
  registry.add<ButtonHighlight>();
  registry.add<AnimMover>();
  registry.add<AnimRotator>();
  // Does nothing without an AnimRotator to refer to, so the two belong together.
  registry.add<AnimRepeater>();
  registry.add<AnimScale>();
  registry.add<Blinky>();
  // Unlike the looping effects above, it removes itself from its object when the fade ends.
  registry.add<AlphaFade>();
  registry.add<BlackScreen>();
  registry.add<CurrentVisibility>();
  registry.add<FadeInOut>();
  // Headlines.
  registry.add<NewsText>();
  // Leaving the game.
  registry.add<Escape>();
  registry.add<ConfirmExit>();
  registry.add<ConsentOnFirstRun>();
  registry.add<RatingOnBootCount>();
  registry.add<RatePanels>();
  registry.add<RateCS>();
  // The menu manager and the save button.
  registry.add<GUIManager>();
  registry.add<buttonSave>();
  registry.add<OpenURL>();
  registry.add<CameraModeLabel>();
}

}  // namespace zuvo

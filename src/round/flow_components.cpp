/*
 * Hands the component types of start-up, scene flow and the game-over and pause screens to the
 * caller's registry in a single call. It keeps no state and creates no component itself: each line
 * passes one type on, so the behaviour lies in the registered classes.
 */
#include "round/flow_components.h"

#include "platform/core/type_info.h"
#include "round/basic_game_over_info.h"
#include "round/checkpoint_cs.h"
#include "round/lap_time_text.h"
#include "round/game_over_pause_gui.h"
#include "round/game_over_visibility.h"
#include "round/level_loader.h"
#include "round/loader.h"
#include "round/manual_restart.h"
#include "round/pause_buttons.h"
#include "round/reminder.h"
#include "round/restart_gui_text.h"
#include "round/save_tools.h"
#include "round/scene_extras.h"
#include "round/scene_lifetime.h"
#include "round/scene_timers.h"
#include "round/splash_screen.h"
#include "round/title_start_button.h"

namespace zuvo {

// The registry belongs to the caller and is used only during the call. A new component for these
// screens needs its header included above as well as its own add line here.
void registerFlowComponents(ComponentRegistry& registry) {
  // Start-up and scene flow.
  registry.add<SplashScreen>();
  registry.add<SplashScreen2>();
  registry.add<Goto>();
  registry.add<LevelLoader>();
  registry.add<Loader>();
  registry.add<AutoSave>();
  registry.add<ResetAll>();
  registry.add<DontDestroy>();
  registry.add<DontDestroyUnless>();
  registry.add<LevelName>();
  registry.add<ReEnabler>();
  registry.add<Core>();
  registry.add<TitleStartButton>();
  // Game-over and pause screens.
  registry.add<GameOverGUI>();
  registry.add<GameOverHide>();
  registry.add<HideInGameOver>();
  registry.add<GameOverDestroy>();
  registry.add<GameOverPauseGUI>();
  registry.add<RestartGUIText>();
  registry.add<ManualRestart>();
  registry.add<Reminder>();
  registry.add<ButtonPause>();
  registry.add<ButtonResume>();
  registry.add<basicGameOverInfo>();
  registry.add<CheckpointCS>();
  registry.add<LapTimeText>();
}

}  // namespace zuvo

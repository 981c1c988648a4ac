/*
 * Adds the social component types to the registry the caller passes in, with one add call per
 * type. The shown types carry their own describe function, which supplies the type name and the
 * fields or messages that go with it, so nothing about them is spelled out here.
 */
#include "social/social_components.h"

#include "platform/core/type_info.h"
#include "social/achievement_flags.h"
#include "social/achievement_haistelija.h"
#include "social/achievement_list_text.h"
#include "social/achievement_records_adapter.h"
#include "social/cloud_save.h"
#include "social/cloud_slot_adapter.h"
#include "social/gp_manager.h"
#include "social/leaderboard_overlay.h"
#include "social/achievement_overlay.h"
#include "social/save_picker_overlay.h"
#include "social/signed.h"
#include "social/sync_score.h"
#include "social/view_leaderboard.h"

namespace zuvo {

void registerSocialComponents(ComponentRegistry& registry) {
  registry.add<CloudSave>();
  registry.add<AchievementHaistelija>();
  registry.add<AchievementCS>();
  registry.add<AchHooligan>();
  registry.add<AchTesti>();
  registry.add<GpAchievementSecretCheck>();
  registry.add<GPManager>();
  registry.add<Signed>();
  // gpSignIn, syncScore, GameCenterInit and checkConnection are all declared in sync_score.h, so
  // that single include serves four of these calls and must stay while one of them remains.
  registry.add<gpSignIn>();
  registry.add<syncScore>();
  registry.add<ViewLeaderboard>();
  registry.add<CloudSlotAdapter>();
  registry.add<AchievementRecordsAdapter>();
  registry.add<LeaderboardOverlay>();
  registry.add<AchievementOverlay>();
  registry.add<GameCenterInit>();
  registry.add<checkConnection>();
  registry.add<SavePickerOverlay>();
}

}  // namespace zuvo

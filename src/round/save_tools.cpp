/*
 * AutoSave saves before it asks for the cloud check, so the check follows a fresh save; without a
 * data manager it does neither. ResetAll clears the settings before loading the splash.
 */
#include "round/save_tools.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "common/my_scene_loader.h"

namespace zuvo {

void AutoSave::Start() {
  DataManager* store = DataManager::Instance.get();
  if (!store) return;
  store->Save();
  if (CloudSaveCheck* cloud = ServiceSlot<CloudSaveCheck>::find()) cloud->CheckCloudSave();
}

void ResetAll::Start() {
  Engine::current().settings().deleteAll();
  MySceneLoader::LoadLevel("splash");
}

}  // namespace zuvo

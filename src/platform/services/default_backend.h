#pragma once
// The back end a run of the game uses: the local one on services.db in the
// data folder, or the fake (answering every request at the next frame) when
// there is no data folder or the run must repeat exactly (headless, replay),
// since the local file's contents carry over from run to run.
#include <memory>
#include <string>

#include "platform/services/service_backend.h"

namespace zuvo::services {

std::unique_ptr<ServiceBackend> makeServicesBackend(const std::string& dataFolder, bool deterministic);

}  // namespace zuvo::services

/*
 * Uses the fake back end for a deterministic run or when no path for services.db can be formed,
 * and otherwise the local one with the shipped ids.
 */
#include "platform/services/default_backend.h"

#include "platform/io/files.h"
#include "platform/services/fake_services.h"
#include "platform/services/local_services.h"

namespace zuvo::services {

std::unique_ptr<ServiceBackend> makeServicesBackend(const std::string& dataFolder, bool deterministic) {
  const auto path = joinDataFile(dataFolder, "services.db");
  if (deterministic || !path) return std::make_unique<FakeServices>();
  return std::make_unique<LocalServices>(*path, LocalServicesConfig::fromTable(ServiceIdTable::loadShipped()));
}

}  // namespace zuvo::services

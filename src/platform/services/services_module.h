#pragma once
// The services engine module: owns the services client and drains its
// answers once per frame in Phase::Services (right after input). At quit,
// after the settings flush, the back end carries out its waiting writes and
// closes its store.
#include <memory>

#include "platform/core/engine.h"
#include "platform/services/services_client.h"

namespace zuvo {

class ServicesModule final : public EngineModule {
 public:
  ServicesModule(Engine& engine, std::unique_ptr<services::ServiceBackend> backend);
  ~ServicesModule() override;
  ServicesModule(const ServicesModule&) = delete;
  ServicesModule& operator=(const ServicesModule&) = delete;

  services::Client& client() { return *client_; }

 private:
  std::shared_ptr<services::Client> client_;  // the phase handlers hold it weakly
};

}  // namespace zuvo

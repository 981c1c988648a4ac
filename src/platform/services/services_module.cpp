#include "platform/services/services_module.h"

namespace zuvo {

ServicesModule::ServicesModule(Engine& engine, std::unique_ptr<services::ServiceBackend> backend)
    : client_(std::make_shared<services::Client>(std::move(backend))) {
  // The engine cannot drop a handler; a replaced module leaves a dead one behind.
  const std::weak_ptr<services::Client> weak = client_;
  engine.addPhaseHandler(Phase::Services, [weak, &clock = engine.clock()] {
    if (const auto client = weak.lock()) client->pump({clock.frameCount, clock.realNowUs});
  });
  engine.addPhaseHandler(Phase::Quit, [weak] {
    if (const auto client = weak.lock()) client->finish();
  });
}

ServicesModule::~ServicesModule() {
  if (client_) client_->finish();
}

}  // namespace zuvo

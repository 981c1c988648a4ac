#pragma once
// A round fixture with the game-services gateway on the scriptable fake back
// end: the player signed in from the start or not, answers by rule or by hand.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/fake_services.h"
#include "platform/services/services_module.h"
#include "round/round_test_support.h"
#include "social/gp_manager.h"

namespace zuvo::test {

class GatewayTest : public RoundTest {
 protected:
  // Call before anything else in a test (the fixture starts signed in).
  void startGateway(bool signedIn = true) {
    useBareScenes({"splash", "title"});
    auto backend = std::make_unique<services::FakeServices>();
    fake = backend.get();
    if (signedIn) fake->setInitialPlayer(services::FakeServices::defaultPlayer());
    engine.addModule(std::make_unique<ServicesModule>(engine, std::move(backend)));
    stats = keep("ScoreManager")->addComponent<ScoreManager>();
    gp = keep("GPManager")->addComponent<GPManager>();
    frame();
  }
  // Answers to `kind` wait until the test gives them by hand.
  void holdAnswers(services::RequestKind kind) { fake->setRule(kind, {services::Status::Ok, std::nullopt, std::nullopt}); }
  // The requests of `kind` so far.
  std::vector<services::FakeServices::Recorded> requestsOf(services::RequestKind kind) const {
    std::vector<services::FakeServices::Recorded> out;
    for (const auto& r : fake->requests())
      if (r.request.kind == kind) out.push_back(r);
    return out;
  }
  void answerRank(services::RequestHandle h, int rank) {
    fake->answer(h, services::Status::Ok, services::PlayerScore{rank > 0, 60000, rank, "01:00.00"});
  }

  services::FakeServices* fake = nullptr;
  GPManager* gp = nullptr;
};

}  // namespace zuvo::test

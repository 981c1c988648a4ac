/*
 * Finds the live reporter on a car by the interface it implements, or adds one by registered type
 * name.
 */
#include "vehicles/car_collaborators.h"

#include "platform/core/game_object.h"
#include "platform/core/type_info.h"

namespace zuvo {

Component* findOrAddGameOverReporter(GameObject& car) {
  for (const auto& c : car.components()) {
    if (!c->isDoomed() && dynamic_cast<GameOverAnalytics*>(c.get())) return c.get();
  }
  const TypeInfo* reporter = ComponentRegistry::instance().find("basicGameOverInfo");
  if (!reporter) return nullptr;
  Component* added = car.addComponent(*reporter);
  // A type can bear the name without implementing the interface: the caller then gets null, though
  // the component stays added.
  return dynamic_cast<GameOverAnalytics*>(added) ? added : nullptr;
}

}  // namespace zuvo

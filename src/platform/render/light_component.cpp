/*
 * Describes the light's fields and their limits to the type system, and on enabling hands the
 * light to the render module when one exists.
 */
#include "platform/render/light_component.h"

#include "platform/render/render_module.h"

namespace zuvo {

void Light::describe(TypeBuilder<Light>& b) {
  b.name("Light")
      .field("type", &Light::type, {"Directional", "Point"})
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("shadows", &Light::shadows)
      .field("shadowStrength", &Light::shadowStrength)
      .validate([](const Light& l, std::vector<std::string>& errors) {
        // These checks negate the wanted condition so that NaN, which fails every comparison, is
        // reported as well.
        if (!(l.intensity >= 0)) errors.push_back("intensity must not be negative");
        if (!(l.range > 0)) errors.push_back("range must be positive");
        if (!(l.shadowStrength >= 0 && l.shadowStrength <= 1)) errors.push_back("shadowStrength must be 0..1");
      });
}

void Light::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

}  // namespace zuvo

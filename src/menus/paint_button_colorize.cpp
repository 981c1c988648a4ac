/*
 * Cycles a display model through its paint textures and stores the chosen index. Awake works out
 * the settings key that Start needs to read the saved index and paint the parts. A press goes
 * through Click, which has Prepare step, store and sample at once, then plays the press tween; its
 * end calls Completion, where the parts change texture and the spray starts. Update colours the
 * spray from the gradient Prepare filled.
 */
#include "menus/paint_button_colorize.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/render_api.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween_api.h"
#include "platform/text/upper_case.h"
#include "menus/purchase_general_button.h"
#include "progress/economy_services.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"
#include "common/vehicle_catalogue.h"
#include "vehicles/paint_key.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

namespace {
constexpr float kSprayCyclesPerSecond = 10;

void setSprayColor(ParticleSystem& spray, Color c) {
  spray.startColor = c;
  spray.settings().startColor = {c, c};
}
}  // namespace

// Tries carType as a catalogue vehicle first, so that both spellings of a vehicle lead to one key.
// A name the catalogue doesn't know falls back to its upper-case text.
std::string paintCodeFor(const std::string& carType) {
  if (std::optional<std::string_view> key = vehicleKeyFromName(carType)) {
    for (const VehicleInfo& v : vehicleList())
      if (v.key == *key) return paintKey(v.type);
  }
  return keys::paint(toUpperText(carType));
}

void ButtonColorize::describe(TypeBuilder<ButtonColorize>& b) {
  b.name("ButtonColorize")
      .field("maalit", &ButtonColorize::maalit)
      .field("carType", &ButtonColorize::carType)
      .field("particle", &ButtonColorize::particle)
      .message("Click", &ButtonColorize::Click);
}

void ButtonColorize::Awake() { paintCode = paintCodeFor(carType); }

void ButtonColorize::OnEnable() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->setCarTextures(maalit);
}

void ButtonColorize::Start() {
  maalattavakohde.clear();
  for (MeshRenderer* r : gameObject().getComponentsInChildren<MeshRenderer>(true))
    maalattavakohde.emplace_back(r);
  paintColors.assign(5, Color::white());
  SettingsStore& settings = Engine::current().settings();
  // A first visit stores paint 0. A stored index outside the list, such as 7 with five paints,
  // shows paint 0 but leaves the stored value alone until the next press.
  if (settings.hasKey(paintCode)) {
    i = settings.getInt(paintCode);
    if (i < 0 || i >= static_cast<int>(maalit.size())) {
      if (!maalit.empty()) log::warn("paint", paintCode + " holds " + std::to_string(i) + ", not a paint of " + carType + "; showing paint 0");
      i = 0;
    }
  } else {
    settings.setInt(paintCode, 0);
    i = 0;
  }
  applyPaint();
  // An empty gradient evaluates to white, so the spray stays white until the first press.
  g = PaintGradient();
}

void ButtonColorize::Update() {
  const float t = Time::timeSinceLevelLoad() * kSprayCyclesPerSecond;
  // Keeps the fraction only, which sweeps the gradient from 0 to 1 ten times a second: at 1.234 s,
  // t is 12.34 and n is 0.34.
  n = t - std::floor(t);
  if (ParticleSystem* spray = particle.get()) setSprayColor(*spray, g.Evaluate(n));
}

void ButtonColorize::applyPaint() {
  if (i < 0 || i >= static_cast<int>(maalit.size())) return;
  const std::string& texture = maalit[static_cast<size_t>(i)];
  for (const Ref<MeshRenderer>& part : maalattavakohde)
    if (MeshRenderer* r = part.get()) r->material().texture = texture;
}

void ButtonColorize::Click() {
  // Presses during the animation are dropped; otherwise each would step the paint again before the
  // last one was shown. Completion lifts the lock.
  if (clicked) return;
  if (maalit.empty()) {
    log::warn("paint", gameObject().name() + ": no paint textures; nothing to repaint");
    return;
  }
  clicked = true;
  economySounds().Paint();
  Prepare();
  tween::kill(myTween);
  // The callback holds a Ref, not a bare pointer, because the model may be destroyed before the
  // tween ends.
  Ref<ButtonColorize> self(this);
  myTween = playButtonPress(transform(), [self] {
    if (ButtonColorize* button = self.get()) button->Completion();
  });
}

void ButtonColorize::Prepare() {
  if (maalit.empty()) return;
  // Wraps to the first paint: with five paints, 4 steps to 0. The index is stored here, before the
  // parts change, so the choice is kept even if the animation never finishes.
  i = (i + 1) % static_cast<int>(maalit.size());
  Engine::current().settings().setInt(paintCode, i);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->SaveCarPaintSelection(i);
  const render::Texture* pixels = graphics::findTexture(maalit[static_cast<size_t>(i)]);
  for (size_t k = 0; k < paintColors.size(); ++k)
    paintColors[k] = pixels ? pixels->getPixel(kPaintSamples[k][0], kPaintSamples[k][1]) : Color::white();
  // Only samples 0, 2 and 4 feed the gradient; a texture that isn't found gives white throughout.
  const PaintGradient::Key keys[] = {{0, paintColors[0]}, {0.75f, paintColors[2]}, {1, paintColors[4]}};
  g.setKeys(keys, 3);
  // Forces the keys opaque, so transparent texels in the paint can't make the spray fade out.
  for (PaintGradient::Key& key : g.keys) key.color.a = 1;
}

void ButtonColorize::Completion() {
  if (ParticleSystem* spray = particle.get()) {
    setSprayColor(*spray, paintColors[0]);
    spray->play();
  }
  applyPaint();
  clicked = false;
}

}  // namespace zuvo

/*
 * Two independent effects driven from Update. Blinky switches a list of renderers on and off by
 * comparing the clock with its last switch, once a delayed StartBlinking has cleared its disabled
 * flag. AlphaFade keeps its own copy of the colour, lowers the alpha in it and writes the whole
 * colour back each frame.
 */
#include "menus/menu_blinky.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

void Blinky::describe(TypeBuilder<Blinky>& b) {
  b.name("Blinky")
      .field("visibleMeshes", &Blinky::visibleMeshes)
      .field("setBlinkRate", &Blinky::setBlinkRate)
      .field("delay", &Blinky::delay)
      .message("StartBlinking", &Blinky::StartBlinking);
}

void Blinky::OnEnable() {
  Blink(true);
  disabled = true;
  invoke("StartBlinking", delay);
}

// Cancels a start still pending, which could otherwise end the delay of a later enabling too
// early.
void Blinky::OnDisable() { cancelInvoke("StartBlinking"); }

void Blinky::Blink(bool state) {
  for (const Ref<Renderer>& r : visibleMeshes)
    if (Renderer* mesh = r.get()) mesh->setEnabled(state);
  renderOn = state;
  // The interval belongs to the state just entered: 0.17 s shown, then 0.085 s hidden.
  blinkRate = state ? setBlinkRate : setBlinkRate * 0.5f;
}

void Blinky::Update() {
  if (disabled) return;
  if (Time::time() > lastBlink + blinkRate) {
    Blink(!renderOn);
    lastBlink = Time::time();
  }
}

void AlphaFade::describe(TypeBuilder<AlphaFade>& b) {
  b.name("AlphaFade").field("fadeSpeed", &AlphaFade::fadeSpeed).message("Start", &AlphaFade::Start);
}

namespace {
// White is the fallback for another kind of renderer and for none at all, since dynamic_cast of
// null gives null.
Color rendererColor(Renderer* r) {
  if (auto* m = dynamic_cast<MeshRenderer*>(r)) return m->material().color;
  if (auto* s = dynamic_cast<SpriteRenderer*>(r)) return s->color;
  if (auto* t = dynamic_cast<TextMesh*>(r)) return t->color;
  return Color::white();
}

void setRendererColor(Renderer* r, Color c) {
  if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
    m->material().color = c;
  } else if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
    s->color = c;
  } else if (auto* t = dynamic_cast<TextMesh*>(r)) {
    t->color = c;
  }
}
}  // namespace

void AlphaFade::Start() {
  rendi = getComponent<Renderer>();
  tmp = rendererColor(rendi.get());
  // Starting above 1 delays the visible fade: at 0.8 a second alpha reaches 1 after 0.125 s and 0
  // after 1.375 s.
  tmp.a = 1.1f;
  apply();
}

void AlphaFade::apply() { setRendererColor(rendi.get(), tmp); }

void AlphaFade::Update() {
  if (tmp.a > 0) {
    tmp.a -= fadeSpeed * Time::deltaTime();
    apply();
  }
  if (tmp.a <= 0) Engine::current().destroy(this);
}

}  // namespace zuvo

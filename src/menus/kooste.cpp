/*
 * Builds the collection wall once, in Start, and afterwards only watches the back key. Each stage
 * gets a copy of the template tape, which is placed, dressed with its name and textures, and then
 * locked if the stage is not owned. The vehicle models already stand in the scene, so they are
 * only matched by position to the vehicle keys and locked where needed. Ownership is read during
 * Start only, so a later purchase shows when the screen is next started.
 */
#include "menus/kooste.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/text/upper_case.h"
#include "menus/paint_button_colorize.h"
#include "progress/purchase_manager.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"

namespace zuvo {

namespace {
constexpr int kFirstRowTapes = 10;
constexpr float kFirstRowSpacing = 6.28f, kSecondRowDrop = 7.4f, kSecondRowSpacing = 7.0f;

// Gives null when the tape has no such part; setTexture() accepts that, so a template may lack a
// part.
GameObject* tapePart(GameObject& tape, std::string_view name) {
  Transform* t = tape.transform().find(name);
  return t ? &t->gameObject() : nullptr;
}

void setTexture(GameObject* part, const std::string& texture) {
  if (!part) return;
  if (auto* mesh = part->getComponent<MeshRenderer>()) mesh->material().texture = texture;
  if (auto* sprite = part->getComponent<SpriteRenderer>()) sprite->texture = texture;
}

// An index past the end gives an empty name instead of reading outside the list, so a short cover
// or icon list does not stop the wall from being built.
std::string textureAt(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : std::string();
}
}  // namespace

// An index outside the stage list is labelled "N/A" and still gets its textures.
void dressCollectionTape(GameObject& tape, int index, const std::string& cover, const std::string& icon) {
  const std::string name = index >= 0 && index < kStageCount
                               ? toUpperText(stageList()[static_cast<size_t>(index)].key)
                               : std::string("N/A");
  if (GameObject* label = tapePart(tape, "levelname")) {
    if (auto* text = label->getComponent<TextMesh>()) {
      text->characterSize = name.size() < 9 ? 0.5f : 0.4f;
      text->text = name;
    }
  }
  setTexture(tapePart(tape, "cover"), cover);
  setTexture(tapePart(tape, "lbIcon"), icon);
}

// The texture is cleared as well as the colour set, otherwise the cover would show through tinted.
// Text meshes are not touched.
void lockCollectionItem(GameObject& root, Color locked) {
  for (MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>(true)) {
    r->material().color = locked;
    r->material().texture.clear();
  }
  for (SpriteRenderer* s : root.getComponentsInChildren<SpriteRenderer>(true)) {
    s->color = locked;
    s->texture.clear();
  }
}

void Kooste::describe(TypeBuilder<Kooste>& b) {
  b.name("Kooste")
      .field("vhs", &Kooste::vhs)
      .field("autot", &Kooste::autot)
      .field("vhsColors", &Kooste::vhsColors)
      .field("lbIcons", &Kooste::lbIcons)
      .field("lockedMat", &Kooste::lockedMat)
      .validate([](const Kooste& k, std::vector<std::string>& errors) {
        // The count in the message is typed out, so it has to be changed along with kStageCount.
        if (k.vhsColors.size() < kStageCount) errors.push_back("vhsColors needs 19 covers");
        if (k.lbIcons.size() < kStageCount) errors.push_back("lbIcons needs 19 icons");
      });
}

void Kooste::Start() {
  // Starting again would otherwise append a second set and break the match between position and
  // stage index.
  tapes_.clear();
  GameObject* tape = vhs.get();
  if (!tape) {
    log::warn("menus", "the collection screen has no tape template (vhs); no tapes shown");
  } else {
    const Vec3 origin = tape->transform().position();
    const Quat rotation = tape->transform().rotation();
    for (int index = 0; index < kStageCount; ++index) {
      const bool firstRow = index < kFirstRowTapes;
      // Both rows start at the template's own x. Index 3 lands 3 * 6.28 = 18.84 to the right;
      // index 12 lands 7.4 lower and (12 - 10) * 7 = 14 to the right.
      const Vec3 at = firstRow ? origin + Vec3::right() * (static_cast<float>(index) * kFirstRowSpacing)
                               : origin - Vec3::up() * kSecondRowDrop +
                                     Vec3::right() * (static_cast<float>(index - kFirstRowTapes) * kSecondRowSpacing);
      InstantiateOptions options;
      options.position = at;
      options.rotation = rotation;
      GameObject* copy = Engine::current().instantiate(*tape, options);
      dressCollectionTape(*copy, index, textureAt(vhsColors, index), textureAt(lbIcons, index));
      // Locking has to follow dressing: it clears the textures, and dressing afterwards would put
      // the cover and icon back.
      if (!productOwned(std::string(stageList()[static_cast<size_t>(index)].key))) lockCollectionItem(*copy, lockedMat);
      tapes_.emplace_back(copy);
    }
    // The template stands where tape 0 was placed, so it is hidden once the copies are made.
    tape->setActive(false);
  }
  const std::vector<std::string_view> order = vehicleKeysInCarTypeOrder();
  // Slot k of `autot` belongs to key k, so the scene's order matters. The loop ends with the
  // shorter list, and an empty slot is skipped without shifting the others.
  for (size_t k = 0; k < autot.size() && k < order.size(); ++k) {
    GameObject* model = autot[k].get();
    if (!model || productOwned(std::string(order[k]))) continue;
    for (ButtonColorize* paint : model->getComponentsInChildren<ButtonColorize>(true)) Engine::current().destroy(paint);
    lockCollectionItem(*model, lockedMat);
  }
}

void Kooste::Update() {
  if (backKey().cancelPressedThisFrame()) MySceneLoader::LoadLevel("title");
}

}  // namespace zuvo

/*
 * Checks changes to a game object, then applies them or hands them to the engine. A bad tag or
 * layer is refused with a warning and the old value stays. Activation, component attachment and
 * message delivery all end in engine calls.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/tags.h"

namespace zuvo {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string_view tag) {
  if (!isKnownTag(tag)) {
    log::warn("object", "tag '" + std::string(tag) + "' is not defined; '" + name_ + "' keeps '" + tag_ + "'");
    return;
  }
  tag_ = std::string(tag);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::warn("object", "layer " + std::to_string(layer) + " out of range 0..31 on '" + name_ + "'");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  transform_.markChanged();  // caches of the object's physics and drawing follow the layer
}

void GameObject::setActive(bool active) {
  if (doomed_ || active == activeSelf_) return;
  // Stored before the call because refreshActive is given only the object, not the new value.
  activeSelf_ = active;
  engine_.refreshActive(*this);
}

// Only the topmost ancestor's flag counts, so a child moved under a persistent root becomes
// persistent too.
bool GameObject::isPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistentRoot_;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (doomed_) {
    log::warn("object", "cannot add '" + type.name + "' to destroyed '" + name_ + "'");
    return nullptr;
  }
  if (!type.create) {
    log::error("object", "component '" + type.name + "' cannot be created by type");
    return nullptr;
  }
  // A dormant object passes false for wake, leaving the component's hooks to the engine's awaken.
  return engine_.attach(*this, type.create(), type, !dormant_);
}

void GameObject::sendMessage(std::string_view name, MessageArg arg, SendOptions options) {
  engine_.sendMessage(*this, MessageId(name), arg, options);
}

void GameObject::sendMessage(MessageId id, MessageArg arg, SendOptions options) {
  engine_.sendMessage(*this, id, arg, options);
}

void GameObject::broadcastMessage(std::string_view name, MessageArg arg, SendOptions options) {
  MessageId id(name);
  // Targets are collected as handles before any send, since a handler may destroy or reparent
  // objects; one freed meanwhile resolves to null and is skipped. An inactive start gives no
  // targets.
  std::vector<ObjectRef> targets;
  visitChildren<Component>(false, [&](const GameObject& o) {
    targets.push_back(o.ref());
    return true;
  });
  for (ObjectRef& t : targets)
    if (GameObject* o = t.get()) engine_.sendMessage(*o, id, arg, options);
}

void GameObject::sendMessageUpwards(std::string_view name, MessageArg arg, SendOptions options) {
  MessageId id(name);
  std::vector<ObjectRef> targets;
  // Climbs from this object to its root without testing active flags here.
  for (Transform* t = &transform_; t; t = t->parent()) targets.push_back(t->gameObject().ref());
  for (ObjectRef& t : targets)
    if (GameObject* o = t.get()) engine_.sendMessage(*o, id, arg, options);
}

}  // namespace zuvo

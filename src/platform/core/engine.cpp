/*
 * Owns the game objects and drives their components through waking, starting, per-frame hooks and
 * destruction. Objects and components sit in slots addressed by index and generation, so a handle
 * to something freed resolves to null. Destruction has two stages: dooming marks things and stops
 * their timed work at once, while flush() later runs the disable and destroy hooks and frees the
 * memory. Hooks can therefore destroy things in the middle of a batch, and the loops just skip
 * what is doomed. runFrame() fixes the order of all this, and shutdown() ends it once.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <exception>

#include "platform/core/invoke_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
Engine* g_current = nullptr;

// Runs a hook, logging anything it throws; the batch goes on.
template <typename F>
void guarded(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error("engine", c.type().name + "." + hook + " threw " + typeid(e).name() + ": " + e.what());
  } catch (...) {
    log::error("engine", c.type().name + "." + hook + " threw");
  }
}

// Serials are unique, so no two components tie. removeDispatch() relies on this to find one exact
// component by binary search.
bool dispatchBefore(const Component* a, const Component* b) {
  if (a->type().order != b->type().order) return a->type().order < b->type().order;
  return a->serial() < b->serial();
}
}  // namespace

namespace detail {
// Gives null when no engine is current, so a handle that outlives the engine reads as empty.
GameObject* resolveObject(SlotId id) { return g_current ? g_current->resolve(id) : nullptr; }
Component* resolveComponent(SlotId id) { return g_current ? g_current->resolveComponent(id) : nullptr; }
SlotId slotOf(const GameObject* object) { return object->slot(); }
SlotId slotOf(const Component* component) { return component->slot(); }
}  // namespace detail

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      settings_(SettingsStore::inMemory()),
      invokes_(std::make_unique<InvokeScheduler>()),
      sequences_(std::make_unique<SequenceScheduler>(clock_)) {
  if (g_current) log::warn("engine", "a second engine replaces the current one");
  g_current = this;
}

// shutdown() returns at once if the game has already quit, so its hooks do not run a second time.
Engine::~Engine() {
  shutdown();
  // Free what is left (templates included) while this engine is still current.
  for (auto& slot : objectSlots_) {
    if (!slot.object) continue;
    // Only the flag is set: what is left here gets no onDoom, OnDisable or OnDestroy call.
    for (auto& c : slot.object->components_) c->doomed_ = true;
  }
  // Dropped before the objects, while the components that started the sequences still exist.
  sequences_.reset();
  for (auto& slot : objectSlots_) slot.object.reset();
  phaseHandlers_.clear();
  // Modules go last, newest first: components above may still have called them.
  while (!modules_.empty()) modules_.pop_back();
  // A newer engine may have taken over; in that case it stays current.
  if (g_current == this) g_current = nullptr;
}

// Aborts the process when there is no engine. Code that may run without one must use
// currentOrNull().
Engine& Engine::current() {
  if (!g_current) {
    log::error("engine", "no engine is running");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::setSettings(std::unique_ptr<SettingsStore> store) {
  // A null store is ignored and the present one stays in use.
  if (store) settings_ = std::move(store);
}

// --- Slots -----------------------------------------------------------------------

SlotId Engine::allocObjectSlot(std::unique_ptr<GameObject> object) {
  uint32_t index;
  // A reused slot keeps the generation that was raised when it was freed. If slot 3 was handed out
  // as {3, 1} and then freed, its next user gets {3, 2} and the old id no longer resolves.
  if (!freeObjectSlots_.empty()) {
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.size());
    objectSlots_.emplace_back();
  }
  objectSlots_[index].object = std::move(object);
  return SlotId{index, objectSlots_[index].generation};
}

SlotId Engine::allocComponentSlot(Component* component) {
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.emplace_back();
  }
  // The slot only points at the component; the object's components_ list owns it.
  componentSlots_[index].component = component;
  return SlotId{index, componentSlots_[index].generation};
}

GameObject* Engine::resolve(SlotId id) const {
  if (id.index >= objectSlots_.size()) return nullptr;
  const ObjectSlot& s = objectSlots_[id.index];
  // A doomed object still resolves until it is freed. flush() depends on this to reach the objects
  // it has to destroy.
  return s.generation == id.generation ? s.object.get() : nullptr;
}

Component* Engine::resolveComponent(SlotId id) const {
  if (id.index >= componentSlots_.size()) return nullptr;
  const ComponentSlot& s = componentSlots_[id.index];
  return s.generation == id.generation ? s.component : nullptr;
}

// --- Creation ----------------------------------------------------------------------

GameObject* Engine::createDormant(std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* o = owned.get();
  o->serial_ = nextSerial_++;
  // The slot takes ownership. The raw pointer stays good when objectSlots_ grows, because only the
  // unique_ptr moves.
  o->slot_ = allocObjectSlot(std::move(owned));
  liveObjects_.push_back(o);
  return o;
}

GameObject* Engine::createObject(std::string name) {
  GameObject* o = createDormant(std::move(name));
  awaken({o});
  return o;
}

void Engine::awaken(const std::vector<GameObject*>& objects) {
  // Cleared on the whole set first, because the check below walks up through parents that may
  // belong to the same set.
  for (GameObject* o : objects) o->dormant_ = false;
  // Every object is active in the hierarchy before the first wake, so wakes
  // can find the rest of the scene; then hooks run per object, in order.
  auto chainActive = [](const GameObject& o) {
    // Walks the whole parent chain instead of reading the parent's activeInHierarchy_, so the
    // result does not depend on the order of the list.
    for (const Transform* t = &o.transform_; t; t = t->parent_) {
      const GameObject& g = t->owner_;
      if (!g.activeSelf_ || g.dormant_ || g.doomed_) return false;
    }
    return true;
  };
  std::vector<GameObject*> woken;
  for (GameObject* o : objects) {
    if (o->activeInHierarchy_ || !chainActive(*o)) continue;
    o->activeInHierarchy_ = true;
    woken.push_back(o);
  }
  for (GameObject* o : woken) {
    // A hook of an earlier object may have doomed or deactivated this one.
    if (!o->doomed_ && o->activeInHierarchy_) activateComponents(*o);
  }
}

Component* Engine::attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type, bool wakeNow) {
  Component* c = component.get();
  c->object_ = &object;
  c->type_ = &type;
  c->serial_ = nextSerial_++;
  c->slot_ = allocComponentSlot(c);
  object.components_.push_back(std::move(component));
  // Needs type_ and serial_ set above, since the lists are sorted by them.
  insertDispatch(*c);
  // copyTree() passes false here, so a copy's hooks wait until the whole tree is built and
  // awaken() runs.
  if (wakeNow && object.activeInHierarchy_) {
    wake(*c);
    enable(*c);
  }
  return c;
}

void Engine::markTemplate(GameObject& root) {
  templates_.push_back(&root);
}

bool Engine::isTemplate(const GameObject& object) const {
  // Only roots are listed, so a child counts as a template when its root is one.
  const GameObject& root = const_cast<GameObject&>(object).transform().root().gameObject();
  return std::find(templates_.begin(), templates_.end(), &root) != templates_.end();
}

// --- Dispatch lists ------------------------------------------------------------------

std::vector<Component*>* Engine::listFor(uint32_t hook) {
  switch (hook) {
    case kHookUpdate: return &updateList_;
    case kHookFixedUpdate: return &fixedList_;
    case kHookLateUpdate: return &lateList_;
  }
  return nullptr;
}

void Engine::insertDispatch(Component& c) {
  for (uint32_t hook : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate}) {
    if (!(c.type().hooks & hook)) continue;
    auto& list = *listFor(hook);
    list.insert(std::upper_bound(list.begin(), list.end(), &c, dispatchBefore), &c);
  }
}

void Engine::removeDispatch(Component& c) {
  for (uint32_t hook : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate}) {
    if (!(c.type().hooks & hook)) continue;
    auto& list = *listFor(hook);
    // Finds the component by type order and serial, so neither may change while it is listed, and
    // the component must still be alive here.
    auto it = std::lower_bound(list.begin(), list.end(), &c, dispatchBefore);
    if (it != list.end() && *it == &c) list.erase(it);
  }
  // This list is not kept sorted, hence the full scan. A pointer left in it would be read by the
  // next startPass() after the component is gone.
  std::erase(pendingStart_, &c);
}

// --- Lifecycle -----------------------------------------------------------------------

void Engine::wake(Component& c) {
  if (c.awake_ || c.doomed_) return;
  // Set before the hook, so a nested call from inside Awake cannot run it again. enable() and
  // disable() set their flags first for the same reason.
  c.awake_ = true;
  guarded(c, "Awake", [&] { c.Awake(); });
}

void Engine::enable(Component& c) {
  if (c.enableDelivered_ || c.doomed_ || !c.awake_ || !c.enabled_ || !c.object_->activeInHierarchy_) return;
  c.enableDelivered_ = true;
  guarded(c, "OnEnable", [&] { c.OnEnable(); });
  // OnEnable may have doomed the component, so that is checked again. If it merely disabled itself
  // it is still queued, and startPass() holds it back.
  if (!c.started_ && !c.pendingStart_ && !c.doomed_) {
    c.pendingStart_ = true;
    pendingStart_.push_back(&c);
  }
}

void Engine::disable(Component& c) {
  // Pairs each OnDisable with an earlier OnEnable. Doomed components are let through, because
  // flush() calls this on them before OnDestroy.
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::activateComponents(GameObject& object) {
  // Components added during these hooks wake inside their own add.
  std::vector<Component*> list;
  // Works on a copy, since a hook may add components and make components_ reallocate.
  for (auto& c : object.components_) list.push_back(c.get());
  for (Component* c : list) {
    if (c->doomed_ || !object.activeInHierarchy_) continue;
    wake(*c);
    enable(*c);
  }
}

void Engine::refreshActive(GameObject& object) {
  if (object.doomed_) return;
  Transform* p = object.transform_.parent_;
  if (p && p->owner_.doomed_) {
    doom(object);  // attached under a parent being destroyed: it goes with it
    return;
  }
  // Uses the parent's stored state, so a parent must be refreshed before its children; the
  // recursion below goes in that order.
  bool active = object.activeSelf_ && !object.dormant_ && (!p || p->owner_.activeInHierarchy_);
  // With no change here, nothing below is affected and the walk can stop.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (active) {
    activateComponents(object);
  } else {
    std::vector<Component*> list;
    for (auto& c : object.components_) list.push_back(c.get());
    for (Component* c : list) {
      disable(*c);
      // Runs for components that were already disabled too, because switching a component off does
      // not by itself stop its sequences.
      sequences_->stopAllOf(*c);
    }
  }
  // A hook above may have flipped this object again; children follow its state now.
  std::vector<Transform*> children = object.transform_.children_;
  // Taken from a copy, as hooks deeper down may change the child list.
  for (Transform* child : children) refreshActive(child->owner_);
}

void Engine::onComponentEnabledChanged(Component& c) {
  if (c.enabled_) {
    if (c.object_->activeInHierarchy_) {
      wake(c);
      enable(c);
    }
  } else {
    // The component's sequences keep running; only deactivating its object or dooming it stops
    // them.
    disable(c);
  }
}

void Engine::startPass() {
  // Components enabled during the pass are started in the same pass.
  std::sort(pendingStart_.begin(), pendingStart_.end(), dispatchBefore);
  std::vector<Component*>& keep = startKept_;  // kept storage: a pass allocates nothing
  keep.clear();
  // Goes by index and reads the size each time, because Start may append to this list and
  // invalidate iterators. Newcomers run after the sorted part, in the order they were enabled.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->doomed_ || c->started_) {
      c->pendingStart_ = false;
      continue;
    }
    if (!c->enableDelivered_) {
      // Its pendingStart_ flag stays true, which keeps enable() from queueing it twice.
      keep.push_back(c);  // disabled again before its start: starts when re-enabled
      continue;
    }
    // Set before the hook, so a component whose Start throws counts as started and goes on to get
    // its updates.
    c->started_ = true;
    c->pendingStart_ = false;
    guarded(*c, "Start", [&] { c->Start(); });
  }
  // The held-back components become the new queue, and the old queue's storage is kept for the
  // next pass.
  pendingStart_.swap(keep);
}

void Engine::runBatch(std::vector<Component*>& list, uint32_t hook) {
  snapshot_ = list;  // newcomers wait for the next batch
  std::vector<Component*> batch;
  // Moved into a local so that a nested batch, which would fill snapshot_ again, cannot change the
  // list being walked.
  batch.swap(snapshot_);
  for (Component* c : batch) {
    // Checked at each turn, since earlier hooks in the batch may doom or disable later components.
    // One enabled during Update has not started yet, so it also misses this frame's LateUpdate.
    if (c->doomed_ || !c->enableDelivered_ || !c->started_) continue;
    switch (hook) {
      case kHookUpdate: guarded(*c, "Update", [&] { c->Update(); }); break;
      case kHookFixedUpdate: guarded(*c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
      case kHookLateUpdate: guarded(*c, "LateUpdate", [&] { c->LateUpdate(); }); break;
    }
  }
  batch.clear();
  snapshot_.swap(batch);  // keep the capacity for the next batch
}

// --- Destroy -------------------------------------------------------------------------

void Engine::destroy(GameObject* object, float delaySeconds) {
  if (!object || object->doomed_) return;
  if (isTemplate(*object)) {
    log::warn("engine", "template '" + object->name() + "' cannot be destroyed");
    return;
  }
  if (delaySeconds > 0) {
    // Counted in game time, so the wait stretches with the time scale and stands still at scale 0.
    // A delay of 1.5 s requested at 2,000,000 us falls due at 3,500,000.
    int64_t due = clock_.gameNowUs + static_cast<int64_t>(static_cast<double>(delaySeconds) * Clock::kMicros);
    // Held by handle rather than pointer, because the object may be freed before the time comes.
    delayedDestroys_.push_back({due, ObjectRef(object), {}});
    return;
  }
  doom(*object);
}

void Engine::destroy(Component* component, float delaySeconds) {
  if (!component || component->doomed_) return;
  if (delaySeconds > 0) {
    int64_t due = clock_.gameNowUs + static_cast<int64_t>(static_cast<double>(delaySeconds) * Clock::kMicros);
    delayedDestroys_.push_back({due, {}, component->slot()});
    return;
  }
  doomComponent(*component);
  // Queued here and not in doomComponent(), because components doomed along with their object are
  // freed through that object.
  doomedComponents_.push_back(component);
}

void Engine::doomComponent(Component& c) {
  if (c.doomed_) return;
  c.doomed_ = true;
  // Delayed calls and sequences end before onDoom, so neither can fire on a doomed component.
  // OnDisable and OnDestroy wait for flush().
  invokes_->cancelAll(c);
  sequences_->stopAllOf(c);
  guarded(c, "onDoom", [&] { c.onDoom(); });
}

void Engine::doom(GameObject& object) {
  if (object.doomed_) return;
  object.doomed_ = true;
  // Every doomed object is listed until it is freed, so one that leaves its
  // doomed tree before the flush is still freed.
  doomedObjects_.push_back(object.ref());
  for (auto& c : object.components_) doomComponent(*c);
  for (Transform* child : object.transform_.children_) doom(child->owner_);
}

void Engine::fireDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  // Due entries are moved out first: destroy() calls onDoom hooks, which may schedule further
  // delayed destroys into this same list.
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (d.dueUs > clock_.gameNowUs) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due) {
    if (GameObject* o = d.object.get()) destroy(o);
    if (Component* c = resolveComponent(d.component)) destroy(c);
  }
}

void Engine::freeComponent(Component& c) {
  // Must come before the caller deletes the component, because the search reads its type and
  // serial.
  removeDispatch(c);
  ComponentSlot& slot = componentSlots_[c.slot_.index];
  slot.component = nullptr;
  // When the counter overflows it continues at 1, never at 0.
  if (++slot.generation == 0) slot.generation = 1;
  freeComponentSlots_.push_back(c.slot_.index);
}

void Engine::freeObjectTree(GameObject& root) {
  // A copy, because each child removes itself from children_ as it is freed. Children go before
  // their parent.
  std::vector<Transform*> children = root.transform_.children_;
  for (Transform* child : children) freeObjectTree(child->owner_);
  for (auto& c : root.components_) freeComponent(*c);
  root.components_.clear();
  if (root.transform_.parent_) root.transform_.parent_->detachChild(&root.transform_);
  std::erase(liveObjects_, &root);
  ObjectSlot& slot = objectSlots_[root.slot_.index];
  uint32_t index = root.slot_.index;
  if (++slot.generation == 0) slot.generation = 1;
  freeObjectSlots_.push_back(index);
  slot.object.reset();  // last: `root` dies here
}

void Engine::flush() {
  // Hooks run below may doom more; loop until nothing is left.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    std::vector<Component*> comps;
    // Swapped out so that hooks can queue more components; the outer loop picks those up.
    comps.swap(doomedComponents_);
    for (Component* c : comps) {
      if (c->object_->doomed_) continue;  // goes with its object
      disable(*c);
      // A component that never woke, such as one on an object that was never active, gets no
      // OnDestroy.
      if (c->awake_) guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
      GameObject& owner = *c->object_;
      // Unlists the component while it is still alive; the erase below then deletes it.
      freeComponent(*c);
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<ObjectRef> objects;
    objects.swap(doomedObjects_);
    for (const ObjectRef& ref : objects) {
      GameObject* o = ref.get();
      if (!o) continue;  // freed with an earlier tree
      const Transform* parent = o->transform_.parent_;
      // Destroying a parent and its child together lists both, but only the parent is handled
      // here. Its tree frees the child, whose handle then gives null.
      if (parent && parent->owner_.doomed_) continue;  // goes with its parent, listed too
      runDestroyHooks(*o);
      freeObjectTree(*o);
    }
  }
}

void Engine::runDestroyHooks(GameObject& root) {
  // Disable then destroy hooks over the whole subtree. A hook may attach more
  // objects under it (doomed with it): those get their hooks in another round.
  std::vector<GameObject*> fresh;
  auto collect = [&](auto&& self, GameObject& g) -> void {
    // The flag lets the tree be walked again after each round while each object gets its hooks
    // just once.
    if (!g.destroyHooksRun_) fresh.push_back(&g);
    for (Transform* child : g.transform_.children_) self(self, child->owner_);
  };
  for (collect(collect, root); !fresh.empty(); collect(collect, root)) {
    std::vector<GameObject*> round;
    round.swap(fresh);
    for (GameObject* g : round) g->destroyHooksRun_ = true;
    // Every OnDisable in the round runs before the first OnDestroy, so disable hooks still find
    // the other components undestroyed.
    for (GameObject* g : round)
      for (auto& c : g->components_) disable(*c);
    for (GameObject* g : round)
      for (auto& c : g->components_)
        if (c->awake_) guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Marks the root, because scene teardown looks only at roots and takes their children along.
  object->transform().root().gameObject().persistentRoot_ = true;
}

void Engine::tearDownScene() {
  for (GameObject* o : liveObjects_) {
    if (o->transform_.parent_ || o->isPersistent() || o->doomed_) continue;
    if (std::find(templates_.begin(), templates_.end(), o) != templates_.end()) continue;
    doom(*o);
  }
  flush();
}

// --- Lookups --------------------------------------------------------------------------

GameObject* Engine::find(std::string_view name) const {
  // Scans in creation order, so among equal names the oldest active object wins. The cost grows
  // with the number of live objects.
  for (GameObject* o : liveObjects_)
    if (!o->doomed_ && o->activeInHierarchy_ && o->name_ == name) return o;
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  for (GameObject* o : liveObjects_)
    if (!o->doomed_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachWithTag(tag, [&](GameObject& o) {
    out.push_back(&o);
    return true;
  });
  return out;
}

// --- Messages ---------------------------------------------------------------------------

void Engine::sendMessage(GameObject& target, MessageId id, const MessageArg& arg, SendOptions options) {
  if (target.doomed_ || !target.activeInHierarchy_) return;
  // Handlers may send messages in turn. The limit ends an endless exchange before it uses up the
  // stack.
  if (messageDepth_ >= 32) {
    log::error("message", "'" + id.name() + "' dropped: messages nested deeper than 32");
    return;
  }
  ++messageDepth_;
  std::vector<Component*> list;
  for (auto& c : target.components_) list.push_back(c.get());
  bool answered = false;
  const MessageKind given = kindOf(arg);
  for (Component* c : list) {
    if (c->doomed_) continue;
    const MessageHandler* h = c->type().findMessage(id);
    if (!h) continue;
    // A handler without a parameter accepts a message with any argument and ignores it; otherwise
    // the kinds must match exactly.
    if (h->param != MessageKind::None && h->param != given) {
      log::warn("message", c->type().name + "." + id.name() + " takes " + kindName(h->param) + ", not " +
                               kindName(given) + ": skipped");
      continue;
    }
    // A handler skipped for the wrong argument kind does not count, so a required message can also
    // be reported as having no receiver.
    answered = true;
    guarded(*c, id.name().c_str(), [&] { h->call(*c, arg); });
    // Leaves the loop rather than the function, so that the depth is still counted down.
    if (target.doomed_ || !target.activeInHierarchy_) break;
  }
  --messageDepth_;
  if (!answered && options == SendOptions::RequireReceiver) {
    log::warn("message", "'" + id.name() + "' sent to '" + target.name() + "' has no receiver");
  }
}

// --- Instantiate -------------------------------------------------------------------------

void Engine::copyTree(const GameObject& source, GameObject* parentCopy,
                      std::vector<std::pair<const GameObject*, GameObject*>>& objects,
                      std::vector<std::pair<const Component*, Component*>>& components) {
  GameObject* copy = createDormant(source.name_);
  copy->tag_ = source.tag_;
  copy->layer_ = source.layer_;
  copy->activeSelf_ = source.activeSelf_;
  copy->transform_.localPosition_ = source.transform_.localPosition_;
  copy->transform_.localRotation_ = source.transform_.localRotation_;
  copy->transform_.localScale_ = source.transform_.localScale_;
  if (parentCopy) {
    // Linked directly, without refreshing the active state; awaken() works that out once the tree
    // is complete.
    copy->transform_.parent_ = &parentCopy->transform_;
    parentCopy->transform_.children_.push_back(&copy->transform_);
  }
  // Parents are recorded before their children, which makes awaken() run hooks from the root down.
  objects.emplace_back(&source, copy);
  for (const auto& c : source.components_) {
    if (c->doomed_) continue;
    if (!c->type().clone) {
      log::error("engine", "component '" + c->type().name + "' cannot be copied; left out of '" + source.name_ + "'");
      continue;
    }
    Component* cc = attach(*copy, c->type().clone(*c), c->type(), false);
    components.emplace_back(c.get(), cc);
  }
  for (Transform* child : source.transform_.children_) {
    if (!child->owner_.doomed_) copyTree(child->owner_, copy, objects, components);
  }
}

void Engine::remapReferences(const std::vector<std::pair<const GameObject*, GameObject*>>& objects,
                             const std::vector<std::pair<const Component*, Component*>>& components) {
  // References inside the copied tree move to the copies, while those to anything outside stay as
  // they are. A copied turret aims its own barrel, yet still refers to the same shared target.
  auto mapObject = [&](SlotId id) -> SlotId {
    for (auto& [src, dst] : objects)
      if (src->slot_ == id) return dst->slot_;
    return id;
  };
  auto mapComponent = [&](SlotId id) -> SlotId {
    for (auto& [src, dst] : components)
      if (src->slot_ == id) return dst->slot_;
    return id;
  };
  for (auto& [src, dst] : components) {
    (void)src;
    // Only fields the type has described are seen here; a handle in any other field keeps pointing
    // at the source.
    for (const FieldInfo& f : dst->type().fields) {
      if (f.kind != FieldKind::Object && f.kind != FieldKind::Component) continue;
      void* base = f.address(*dst);
      size_t n = f.isArray ? f.size(base) : 1;
      for (size_t i = 0; i < n; ++i) {
        void* p = f.isArray ? f.element(base, i) : base;
        if (f.kind == FieldKind::Object) {
          auto* ref = static_cast<ObjectRef*>(p);
          *ref = ObjectRef(mapObject(ref->id()));
        } else {
          f.writeRef(p, mapComponent(f.readRef(p)));
        }
      }
    }
  }
}

GameObject* Engine::instantiate(const GameObject& source, const InstantiateOptions& options) {
  if (source.doomed_) {
    log::warn("engine", "cannot copy '" + source.name_ + "': it is destroyed");
    return nullptr;
  }
  std::vector<std::pair<const GameObject*, GameObject*>> objects;
  std::vector<std::pair<const Component*, Component*>> components;
  copyTree(source, nullptr, objects, components);
  // Needs the complete list of pairs, since a component may refer to an object copied after it. It
  // also comes before any hook can read the references.
  remapReferences(objects, components);
  GameObject* root = objects.front().second;
  root->name_ = source.name_ + "(Clone)";
  if (options.parent) {
    root->transform_.parent_ = options.parent;
    options.parent->children_.push_back(&root->transform_);
    root->transform_.markChanged();
  }
  if (options.position) root->transform_.setPosition(*options.position);
  if (options.rotation) root->transform_.setRotation(*options.rotation);
  // Set before awaken(), so no hook of the copy runs until it is activated.
  if (options.startInactive) root->activeSelf_ = false;
  std::vector<GameObject*> order;
  for (auto& [src, dst] : objects) order.push_back(dst);
  awaken(order);
  return root;
}

// --- Frame ------------------------------------------------------------------------------

void Engine::addPhaseHandler(Phase phase, std::function<void()> handler) {
  phaseHandlers_.emplace_back(phase, std::move(handler));
}

void Engine::runPhase(Phase phase) {
  // Handlers of one phase run in the order they were added.
  for (auto& [p, handler] : phaseHandlers_) {
    if (p != phase) continue;
    try {
      handler();
    } catch (const std::exception& e) {
      log::error("engine", std::string("a frame module threw: ") + e.what());
    }
  }
}

void Engine::runFrame(int64_t realDeltaUs) {
  if (quit_) return;
  clock_.beginFrame(realDeltaUs);
  runPhase(Phase::Input);
  runPhase(Phase::Services);
  // Components enabled since the last pass get Start before this frame's steps and updates.
  startPass();

  // May run several times or not at all: with 20 ms steps, a first frame of 50 ms runs two and one
  // of 10 ms runs none.
  while (clock_.nextStepDue()) {
    clock_.inFixedStep = true;
    // Repeated so that components enabled in the previous step are started before this one.
    startPass();
    runPhase(Phase::FixedStepStart);
    runBatch(fixedList_, kHookFixedUpdate);
    runPhase(Phase::PhysicsStep);
    sequences_->resumeAfterStep();
    // Frees what this step destroyed before the next step begins.
    flush();
    clock_.inFixedStep = false;
  }

  runBatch(updateList_, kHookUpdate);
  invokes_->fireDue(clock_.gameNowUs);
  fireDelayedDestroys();
  sequences_->resumeFrame();
  runPhase(Phase::Tweens);
  runPhase(Phase::Navigation);
  runPhase(Phase::Animation);
  runBatch(lateList_, kHookLateUpdate);
  // Objects destroyed during the updates are gone before rendering.
  flush();
  runPhase(Phase::Render);

  sequences_->resumeEndOfFrame();
  flush();
  // Scene requests wait until here, when no batch is running and doomed objects have been freed.
  scenes_->processRequests();
  if (quitRequested_) shutdown();
}

void Engine::setFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  std::vector<Component*> list;
  for (GameObject* o : liveObjects_) {
    if (o->doomed_ || !o->activeInHierarchy_) continue;
    // Disabled components are included, because only the object's state is checked. The list is
    // gathered first, as hooks may create objects.
    for (auto& c : o->components_) list.push_back(c.get());
  }
  for (Component* c : list) {
    if (!c->doomed_) guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  }
  if (!focused) settings_->save();
}

void Engine::shutdown() {
  if (quit_) return;
  // Set before the hooks, so a nested shutdown() or runFrame() returns at once.
  quit_ = true;
  std::vector<Component*> list;
  for (GameObject* o : liveObjects_) {
    if (o->doomed_ || !o->activeInHierarchy_) continue;
    for (auto& c : o->components_) list.push_back(c.get());
  }
  for (Component* c : list) {
    if (!c->doomed_) guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
  // Disable and destroy everything, persistent objects included.
  for (GameObject* o : liveObjects_) {
    if (o->transform_.parent_ || o->doomed_) continue;
    // Templates are left alone here; the destructor frees them.
    if (std::find(templates_.begin(), templates_.end(), o) != templates_.end()) continue;
    doom(*o);
  }
  flush();
  // The quit hooks above write keys, so the settings are flushed after them;
  // modules close their own stores last. A failure is logged and left in
  // settings().hasUnsavedChanges() for the caller to report.
  settings_->saveAtQuit();
  runPhase(Phase::Quit);
}

}  // namespace zuvo

#pragma once
// The engine core: owns every game object and component, runs the frame
// loop, delivers hooks, messages, named calls and sequences, and swaps
// scenes. One engine is current at a time; handles resolve through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace zuvo {

class SceneManager;
class SettingsStore;
class InvokeScheduler;
class SequenceScheduler;

// Places where engine modules (physics, navigation, rendering, input...) hook
// into the frame, in this order.
enum class Phase {
  Input,        // SDL events -> input snapshot, focus
  Services,     // online-service answers
  FixedStepStart,  // inside each fixed step, before FixedUpdate: moved transforms reach physics
  PhysicsStep,  // inside each fixed step, after FixedUpdate: sync, step, contacts
  Tweens,
  Navigation,
  Animation,
  Render,
  SceneTeardown,  // the old scene's objects are gone; reset per-scene worlds
  SceneReady,     // the new scene's objects are built, before their wakes
  Quit,           // after quit hooks, teardown and the settings flush
};

// An engine module (physics, navigation, rendering, input, audio, tweens):
// owned by the engine, found by type, destroyed after every object is gone.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

struct InstantiateOptions {
  std::optional<Vec3> position;  // world pose; defaults to the source's local pose
  std::optional<Quat> rotation;
  Transform* parent = nullptr;
  bool startInactive = false;  // the copy's root is made inactive before any hook
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine handles resolve through. Aborts when there is none.
  static Engine& current();
  static Engine* currentOrNull();

  Clock& clock() { return clock_; }
  SceneManager& scenes() { return *scenes_; }
  SettingsStore& settings() { return *settings_; }
  void setSettings(std::unique_ptr<SettingsStore> store);

  // --- Modules ---------------------------------------------------------------
  // Adds a module (replacing one of the same type) and returns it.
  template <typename T>
  T& addModule(std::unique_ptr<T> module);
  // The module of type T, or null when the engine runs without it.
  template <typename T>
  T* module() const;

  // --- Objects ---------------------------------------------------------------
  // A new active object in the current scene, awake at once.
  GameObject* createObject(std::string name = "GameObject");
  // Copies a template or a live object with its subtree. References inside the
  // copied tree go to the copy; outside ones stay. The root is named
  // source name + "(Clone)". An active copy wakes and enables inside the call.
  GameObject* instantiate(const GameObject& source, const InstantiateOptions& options = {});
  // Dooms the object and its subtree now (after `delaySeconds` of game time
  // when positive); freed at the next flush. A second destroy is ignored.
  void destroy(GameObject* object, float delaySeconds = 0);
  void destroy(Component* component, float delaySeconds = 0);
  // The object's root and everything under it survive scene loads.
  void dontDestroyOnLoad(GameObject* object);

  // --- Lookups (live objects active in the hierarchy, creation order) ---------
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  // The same objects one by one, making no list; `visit` returns false to stop.
  template <typename F> void forEachWithTag(std::string_view tag, F&& visit) const;
  template <typename T> T* findObjectOfType() const;
  template <typename T> std::vector<T*> findObjectsOfType() const;
  size_t liveObjectCount() const { return liveObjects_.size(); }

  // --- Messages -------------------------------------------------------------------
  void sendMessage(GameObject& target, MessageId id, const MessageArg& arg, SendOptions options);

  // --- Frame ----------------------------------------------------------------------
  // Runs one frame that took `realDeltaUs` of real time.
  void runFrame(int64_t realDeltaUs);
  void addPhaseHandler(Phase phase, std::function<void()> handler);
  void setFocus(bool focused);
  bool focused() const { return focused_; }
  // Quits at the end of the frame: quit hooks, teardown, settings flush.
  void requestQuit() { quitRequested_ = true; }
  bool hasQuit() const { return quit_; }
  // Runs the quit sequence now (also run by the destructor if not yet done).
  void shutdown();

  // --- Internal, used by components and modules ------------------------------------
  InvokeScheduler& invokes() { return *invokes_; }
  SequenceScheduler& sequences() { return *sequences_; }
  GameObject* resolve(SlotId id) const;
  Component* resolveComponent(SlotId id) const;
  void onComponentEnabledChanged(Component& c);
  void refreshActive(GameObject& object);
  Component* attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type, bool wake);
  // Builds an object that gets no hooks until `awaken` runs.
  GameObject* createDormant(std::string name);
  // Makes dormant objects live, then wakes and enables the active ones in order.
  void awaken(const std::vector<GameObject*>& objects);
  void markTemplate(GameObject& root);
  bool isTemplate(const GameObject& object) const;
  // Frees every doomed object and component now.
  void flush();
  // Destroys and frees every object that is neither persistent nor a template.
  void tearDownScene();
  void runPhase(Phase phase);
  int messageDepth() const { return messageDepth_; }

 private:
  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
  };
  struct DelayedDestroy {
    int64_t dueUs;
    ObjectRef object;
    SlotId component;
  };

  SlotId allocObjectSlot(std::unique_ptr<GameObject> object);
  SlotId allocComponentSlot(Component* component);
  void doom(GameObject& object);
  void doomComponent(Component& c);
  void wake(Component& c);
  void enable(Component& c);
  void disable(Component& c);
  void activateComponents(GameObject& object);
  void startPass();
  void runBatch(std::vector<Component*>& list, uint32_t hook);
  void fireDelayedDestroys();
  void runDestroyHooks(GameObject& root);
  void freeObjectTree(GameObject& root);
  void freeComponent(Component& c);
  void copyTree(const GameObject& source, GameObject* parentCopy, std::vector<std::pair<const GameObject*, GameObject*>>& objects,
                std::vector<std::pair<const Component*, Component*>>& components);
  void remapReferences(const std::vector<std::pair<const GameObject*, GameObject*>>& objects,
                       const std::vector<std::pair<const Component*, Component*>>& components);
  std::vector<Component*>* listFor(uint32_t hook);
  void insertDispatch(Component& c);
  void removeDispatch(Component& c);

  friend class GameObject;
  friend class SceneManager;

  Clock clock_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::unique_ptr<SequenceScheduler> sequences_;

  std::vector<ObjectSlot> objectSlots_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponentSlots_;
  std::vector<GameObject*> liveObjects_;  // creation order
  std::vector<GameObject*> templates_;
  uint64_t nextSerial_ = 1;

  std::vector<Component*> updateList_, fixedList_, lateList_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startKept_;  // startPass's list of components still waiting
  std::vector<Component*> snapshot_;
  std::vector<ObjectRef> doomedObjects_;  // every doomed object not yet freed
  std::vector<Component*> doomedComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::pair<Phase, std::function<void()>>> phaseHandlers_;
  std::vector<std::pair<const void*, std::unique_ptr<EngineModule>>> modules_;

  int messageDepth_ = 0;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quit_ = false;
};

namespace detail {
template <typename T>
const void* moduleKey() {
  static const char key = 0;
  return &key;
}
}  // namespace detail

template <typename T>
T& Engine::addModule(std::unique_ptr<T> module) {
  static_assert(std::is_base_of_v<EngineModule, T>);
  T& ref = *module;
  for (auto& [key, m] : modules_) {
    if (key == detail::moduleKey<T>()) {
      m = std::move(module);
      return ref;
    }
  }
  modules_.emplace_back(detail::moduleKey<T>(), std::move(module));
  return ref;
}

template <typename T>
T* Engine::module() const {
  for (auto& [key, m] : modules_)
    if (key == detail::moduleKey<T>()) return static_cast<T*>(m.get());
  return nullptr;
}

template <typename F>
void Engine::forEachWithTag(std::string_view tag, F&& visit) const {
  for (GameObject* o : liveObjects_)
    if (!o->isDoomed() && o->activeInHierarchy() && o->compareTag(tag) && !visit(*o)) return;
}

template <typename T>
T* Engine::findObjectOfType() const {
  for (GameObject* o : liveObjects_) {
    if (o->isDoomed() || !o->activeInHierarchy()) continue;
    if (T* c = o->getComponent<T>()) return c;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> out;
  for (GameObject* o : liveObjects_) {
    if (o->isDoomed() || !o->activeInHierarchy()) continue;
    for (T* c : o->getComponents<T>()) out.push_back(c);
  }
  return out;
}

}  // namespace zuvo

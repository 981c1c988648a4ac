#pragma once
// Per-class component descriptions: the factory and copier, the fields a
// scene file may set, the by-name message handlers, the frame hooks the class
// overrides and its dispatch order key. Built once per class on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/message.h"
#include "platform/math/vector.h"

namespace zuvo {

class Component;

enum class FieldKind { Int, Float, Bool, String, Vec2, Vec3, Quat, Color, Enum, Object, Component };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool isArray = false;
  std::vector<std::string> enumNames;  // Enum: names in value order
  std::function<void*(Component&)> address;
  // Arrays: the vector behind `address`.
  std::function<size_t(void*)> size;
  std::function<void(void*, size_t)> resize;
  std::function<void*(void*, size_t)> element;
  // Component references (a Ref<X> element).
  std::function<SlotId(void*)> readRef;
  std::function<void(void*, SlotId)> writeRef;
  std::function<bool(Component*)> acceptsComponent;  // is it an X?
};

struct MessageHandler {
  MessageId id;
  MessageKind param = MessageKind::None;
  std::function<void(Component&, const MessageArg&)> call;
};

// Hooks the frame loop only calls on classes that override them.
enum HookBits : uint32_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4 };

struct TypeInfo {
  std::string name;
  int order = 0;  // dispatch order key: lower runs first, then creation order
  uint32_t hooks = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<MessageHandler> messages;  // sorted by id
  // Checks a freshly loaded component; appends one line per problem.
  std::vector<std::function<void(const Component&, std::vector<std::string>&)>> validators;

  const MessageHandler* findMessage(MessageId id) const;
  const FieldInfo* findField(std::string_view fieldName) const;
};

namespace detail {
template <typename V> struct FieldKindOf;
template <> struct FieldKindOf<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldKindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldKindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldKindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldKindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldKindOf<Quat> { static constexpr FieldKind kind = FieldKind::Quat; };
template <> struct FieldKindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldKindOf<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <typename X> struct FieldKindOf<Ref<X>> { static constexpr FieldKind kind = FieldKind::Component; };

template <typename V> struct IsVector : std::false_type {};
template <typename V> struct IsVector<std::vector<V>> : std::true_type { using Elem = V; };

template <typename V> struct IsRef : std::false_type {};
template <typename X> struct IsRef<Ref<X>> : std::true_type { using Target = X; };

template <typename V>
void fillRefAccess(FieldInfo& f) {
  if constexpr (IsRef<V>::value) {
    using X = typename IsRef<V>::Target;
    f.readRef = [](void* p) { return static_cast<V*>(p)->id(); };
    f.writeRef = [](void* p, SlotId id) { *static_cast<V*>(p) = V(id); };
    f.acceptsComponent = [](Component* c) { return dynamic_cast<X*>(c) != nullptr; };
  }
}

void sortMessages(std::vector<MessageHandler>& messages);
}  // namespace detail

// Fills a TypeInfo from a class's static `describe(TypeBuilder<T>&)`.
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  TypeBuilder& name(std::string n) { info_.name = std::move(n); return *this; }
  TypeBuilder& order(int key) { info_.order = key; return *this; }

  // Takes over the fields, messages and validators of a base class.
  template <typename B>
  TypeBuilder& inherit();

  // A scene-settable field: int, float, bool, std::string, Vec2, Vec3, Quat,
  // Color, ObjectRef, Ref<X>, an enum with int size, or a std::vector of these.
  template <typename V>
  TypeBuilder& field(std::string fieldName, V T::*member, std::vector<std::string> enumNames = {}) {
    FieldInfo f;
    f.name = std::move(fieldName);
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    if constexpr (detail::IsVector<V>::value) {
      using E = typename detail::IsVector<V>::Elem;
      f.isArray = true;
      f.size = [](void* p) { return static_cast<V*>(p)->size(); };
      f.resize = [](void* p, size_t n) { static_cast<V*>(p)->resize(n); };
      f.element = [](void* p, size_t i) -> void* { return &(*static_cast<V*>(p))[i]; };
      setKind<E>(f, std::move(enumNames));
    } else {
      setKind<V>(f, std::move(enumNames));
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A by-name message handler (also the target of named delayed calls when it
  // takes no argument). Parameter: none, int, float, bool, std::string, GameObject*.
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)()) {
    return add(msg, MessageKind::None, [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)(int)) {
    return add(msg, MessageKind::Int, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
  }
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)(float)) {
    return add(msg, MessageKind::Float, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
  }
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)(bool)) {
    return add(msg, MessageKind::Bool, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
  }
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)(const std::string&)) {
    return add(msg, MessageKind::String, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
  }
  template <typename R>
  TypeBuilder& message(std::string_view msg, R (T::*fn)(GameObject*)) {
    return add(msg, MessageKind::Object, [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(std::get<ObjectRef>(a).get()); });
  }

  TypeBuilder& validate(std::function<void(const T&, std::vector<std::string>&)> check) {
    info_.validators.push_back([check = std::move(check)](const Component& c, std::vector<std::string>& errors) {
      check(static_cast<const T&>(c), errors);
    });
    return *this;
  }

 private:
  template <typename V>
  static void setKind(FieldInfo& f, std::vector<std::string> enumNames) {
    if constexpr (std::is_enum_v<V>) {
      static_assert(sizeof(V) == sizeof(int), "scene enums must be int-sized");
      f.kind = FieldKind::Enum;
      f.enumNames = std::move(enumNames);
    } else {
      f.kind = detail::FieldKindOf<V>::kind;
      detail::fillRefAccess<V>(f);
    }
  }
  TypeBuilder& add(std::string_view msg, MessageKind kind, std::function<void(Component&, const MessageArg&)> call) {
    MessageHandler h{MessageId(msg), kind, std::move(call)};
    for (auto& existing : info_.messages) {
      if (existing.id == h.id) { existing = std::move(h); detail::sortMessages(info_.messages); return *this; }
    }
    info_.messages.push_back(std::move(h));
    detail::sortMessages(info_.messages);
    return *this;
  }
  TypeInfo& info_;
};

template <typename T>
concept Describable = requires(TypeBuilder<T>& b) { T::describe(b); };

std::string demangledName(const char* mangled);

template <typename T>
const TypeInfo& typeInfoOf();

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::inherit() {
  const TypeInfo& base = typeInfoOf<B>();
  for (const auto& f : base.fields) info_.fields.push_back(f);
  for (const auto& m : base.messages) add(m.id.name(), m.param, m.call);
  for (const auto& v : base.validators) info_.validators.push_back(v);
  return *this;
}

// Registry of component types by name, used by the scene loader.
class ComponentRegistry {
 public:
  static ComponentRegistry& instance();
  template <typename T>
  void add() { addInfo(typeInfoOf<T>()); }
  void addInfo(const TypeInfo& info);
  const TypeInfo* find(std::string_view typeName) const;
  std::vector<std::string> names() const;

 private:
  std::vector<const TypeInfo*> types_;
};

}  // namespace zuvo

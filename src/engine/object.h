#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

/// Ends the start, step, wait, callback or handler that raised it. The engine logs it and the tick goes on.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Object;

namespace detail {

/// A slot of the object table and the generation of its tenant. Slot 0 is never let.
struct Handle {
    std::uint32_t slot = 0, generation = 0;
    bool operator==(const Handle&) const = default;
};

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    Handle clone;  ///< While a subtree is being cloned: the handle of this object's copy.
};

struct ObjectTable {
    Slot* slots;
    bool cloning;
};
extern constinit ObjectTable objects;

inline Object* resolve(Handle handle) {
    const Slot& slot = objects.slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

Handle cloneOf(Handle handle);
[[noreturn]] void throwDeadReference(const std::type_info& reference);

/// While one lives, copies of the announced objects' references point at the objects' copies.
class CloneScope {
public:
    CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    ~CloneScope();
    void announce(const Object& original);

private:
    std::vector<std::uint32_t> m_originals;
};

}  // namespace detail

/// Whatever a Ref can point at: a node or a component.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    /// Rises in creation order.
    std::uint64_t serial() const { return m_serial; }

    /// Destruction was asked for. The object stays usable until the tick ends.
    bool doomed() const { return m_doomed; }

    detail::Handle handle() const { return m_handle; }

protected:
    Object();
    Object(const Object& original);

private:
    friend class Node;
    detail::Handle m_handle;
    std::uint64_t m_serial;
    bool m_doomed = false;
};

/// A weak reference. It tests false once its object is gone, and using it then throws.
/// T may be incomplete where a Ref is only declared. Cloning remaps every Ref that points into the cloned subtree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : m_handle(object.handle()) {}
    Ref(T* object) : m_handle(object ? object->handle() : detail::Handle{}) {}
    Ref(const Ref& other) : m_handle(detail::objects.cloning ? detail::cloneOf(other.m_handle) : other.m_handle) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(const Ref&) = default;
    ~Ref() = default;

    explicit operator bool() const { return detail::resolve(m_handle) != nullptr; }

    /// Null when the object is gone.
    T* get() const { return static_cast<T*>(detail::resolve(m_handle)); }

    T* operator->() const {
        if (T* object = get()) return object;
        detail::throwDeadReference(typeid(T));
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return detail::resolve(a.m_handle) == detail::resolve(b.m_handle);
    }

private:
    detail::Handle m_handle;
};

class Node;
using NodeRef = Ref<Node>;

}  // namespace engine

/*
 * Gives every object a slot in one growing table, so that a reference is a slot number and a
 * generation instead of a pointer. Construction takes a slot and writes the object's address
 * there; destruction clears the address and frees the slot for a later tenant. While a subtree is
 * cloned, announce reserves handles before the copies exist, and the copy constructor then takes
 * them up.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace detail {
namespace {

constinit Slot emptySlot;

/// The storage behind `objects`.
struct Tenancy {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> vacant;
    std::uint64_t nextSerial = 1;
};

Tenancy& tenancy() {
    static auto* const instance = new Tenancy;  // Never deleted: objects may outlive other statics.
    return *instance;
}

Handle reserveSlot() {
    Tenancy& table = tenancy();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth may move the slots, and every resolve reads through this pointer.
        objects.slots = table.slots.data();
    }
    const std::uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    // Each tenant raises the generation: a handle {5, 1} no longer resolves once slot 5 is let
    // again as {5, 2}.
    return {slot, ++table.slots[slot].generation};
}

Handle slotForCopy(Handle original) {
    const Handle announced = objects.slots[original.slot].clone;
    return announced.slot != 0 ? announced : reserveSlot();
}

}  // namespace

constinit ObjectTable objects{&emptySlot, false};

Handle cloneOf(Handle handle) {
    const Handle clone = objects.slots[handle.slot].clone;
    // The resolve check keeps a dead handle from being mapped to the clone of its slot's next
    // tenant.
    return resolve(handle) && clone.slot != 0 ? clone : handle;
}

void throwDeadReference(const std::type_info& reference) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(reference.name(), nullptr, nullptr, nullptr), &std::free);
    throw Error(std::string("used an empty reference to ") + (name ? name.get() : reference.name()));
}

CloneScope::CloneScope() { objects.cloning = true; }

CloneScope::~CloneScope() {
    // A mark left behind would hand the same slot to the next copy of this object.
    for (const std::uint32_t slot : m_originals) objects.slots[slot].clone = {};
    objects.cloning = false;
}

void CloneScope::announce(const Object& original) {
    const Handle clone = reserveSlot();
    objects.slots[original.handle().slot].clone = clone;
    m_originals.push_back(original.handle().slot);
}

}  // namespace detail

Object::Object() : m_handle(detail::reserveSlot()), m_serial(detail::tenancy().nextSerial++) {
    detail::objects.slots[m_handle.slot].object = this;
}

Object::Object(const Object& original)
    : m_handle(detail::slotForCopy(original.m_handle)), m_serial(detail::tenancy().nextSerial++) {
    detail::objects.slots[m_handle.slot].object = this;
}

Object::~Object() {
    detail::objects.slots[m_handle.slot].object = nullptr;
    detail::tenancy().vacant.push_back(m_handle.slot);
}

}  // namespace engine

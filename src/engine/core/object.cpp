/*
 * Gives objects their identity through a table of slots and generations. The constructor takes a
 * free slot, adding one if needed, and notes its generation; expire() raises that number, so ids
 * copied earlier stop matching. The rest reports empty handles and escaped exceptions.
 */
#include "engine/core/object.h"

#include "engine/content/registry.h"
#include "platform/log.h"

#include <stdexcept>
#include <vector>

namespace ys {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
    int alive = 0;
};

Slots& slots() {
    static auto& table = *new Slots; // never destroyed: handles in statics are tested until the very end
    return table;
}

} // namespace

Object::Object() {
    Slots& table = slots();
    if (table.free.empty()) {
        table.free.push_back(std::uint32_t(table.generations.size()));
        table.generations.push_back(1);
        // Growing the vector may move its storage, and ObjectId reads it through this raw pointer.
        ObjectId::generations = table.generations.data();
    }
    _objectId.slot = table.free.back();
    _objectId.generation = table.generations[_objectId.slot];
    table.free.pop_back();
    ++table.alive;
}

Object::~Object() {
    expire();
}

void Object::expire() {
    // The destructor also runs after an explicit expire(); a second pass would free the slot
    // twice.
    if (!alive()) return;
    --slots().alive;
    // A slot whose generations are used up is retired.
    if (++slots().generations[_objectId.slot] != 0) slots().free.push_back(_objectId.slot);
}

int Object::aliveCount() {
    return slots().alive;
}

void throwEmptyHandle(const std::type_info& pointerType) {
    std::string name = typeName(pointerType);
    // Handle passes the type of T*, so this cuts the trailing star.
    name.pop_back();
    throw std::logic_error("Used a handle to a missing or destroyed " + name);
}

void logCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::write(LogType::Exception, error.what());
    } catch (...) {
        Log::write(LogType::Exception, "Unknown error");
    }
}

} // namespace ys

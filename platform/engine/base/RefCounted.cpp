/*
 * Lists objects whose count is zero, from construction on, and deletes them in rounds when swept.
 */
#include "engine/base/RefCounted.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefCounted*>& unreferenced() {
    static std::vector<RefCounted*> objects;
    return objects;
}

}  // namespace

RefCounted::RefCounted() { awaitSweep(); }

void RefCounted::release() {
    if (--references_ == 0) awaitSweep();
}

void RefCounted::awaitSweep() {
    // The flag keeps an object from being listed, and so deleted, twice.
    if (!std::exchange(awaitsSweep_, true)) unreferenced().push_back(this);
}

void RefCounted::sweep() {
    // A dying object lets go of others, which join the next round.
    while (!unreferenced().empty()) {
        for (RefCounted* object : std::exchange(unreferenced(), {})) {
            if (object->references_ > 0) {
                // Referenced again since it was listed; with the flag cleared, its next last
                // release lists it anew.
                object->awaitsSweep_ = false;
                continue;
            }
            object->expire();
            delete object;
        }
    }
}

}  // namespace engine

/*
 * Adds and finds command handlers in a map where an id's first registration stands.
 */
#include "player/CommandRegistry.h"

bool CommandRegistry::Add(int id, Handlers handlers) {
    if (!m_handlers.try_emplace(id, std::move(handlers)).second) {
        m_refused.push_back(id);
        return false;
    }
    return true;
}

const CommandRegistry::Handlers* CommandRegistry::Find(int id) const {
    const auto found = m_handlers.find(id);
    // Map nodes never move, so this pointer survives later Add calls.
    return found == m_handlers.end() ? nullptr : &found->second;
}

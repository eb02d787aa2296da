#pragma once

#include <functional>
#include <map>
#include <vector>

// The handlers of the commands the player answers, by command id. The player registers its own
// (playing, stepping, the display); each feature registers its commands next to their handlers.
// An id belongs to one handler: a second registration is refused and remembered, so a test can
// show that none happened.
class CommandRegistry {
public:
    struct Handlers {
        std::function<void()> run;
        std::function<bool()> checked = {}; // empty: the item has no check mark
        std::function<bool()> enabled = {}; // empty: always offered
    };

    /// Registers id's handlers; false (nothing changes) when id has handlers already.
    bool Add(int id, Handlers handlers);
    /// The handlers of id, null when it has none.
    const Handlers* Find(int id) const;
    /// Ids that were registered more than once, each as often as it was refused.
    const std::vector<int>& Refused() const { return m_refused; }

private:
    std::map<int, Handlers> m_handlers;
    std::vector<int> m_refused;
};

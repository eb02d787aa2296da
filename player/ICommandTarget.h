#pragma once

// Menu, toolbar, shortcut and hotkey commands reach their handlers by id (the ids of the menu
// and toolbar tables). The frame asks its targets in turn; an id no target knows is disabled.
class ICommandTarget {
public:
    struct CommandUi {
        bool enabled = true;
        bool checked = false;
    };

    virtual ~ICommandTarget() = default;
    /// Runs the command; false when this target does not handle id.
    virtual bool OnCommand(int id) = 0;
    /// Fills the item's state; false when this target does not handle id.
    virtual bool OnUpdateCommand(int id, CommandUi& ui) = 0;
};

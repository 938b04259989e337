#pragma once

namespace frontend {

// What the maintenance key of the data holder needs from the keyboard: whether Delete went
// down in this frame, and whether a text field has the focus (a keystroke typed into a field
// must not wipe the device's storage).
class MaintenanceKeys {
public:
    virtual ~MaintenanceKeys() = default;
    virtual bool DeleteKeyDown() const = 0;
    virtual bool TextFieldFocused() const = 0;
};

}  // namespace frontend

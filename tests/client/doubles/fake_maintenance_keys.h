#pragma once

#include "frontend/data/maintenance_keys.h"

namespace doubles {

// A keyboard whose state the test sets.
class FakeMaintenanceKeys : public frontend::MaintenanceKeys {
public:
    bool DeleteKeyDown() const override { return deleteDown; }
    bool TextFieldFocused() const override { return textFocused; }

    bool deleteDown = false;
    bool textFocused = false;
};

}  // namespace doubles

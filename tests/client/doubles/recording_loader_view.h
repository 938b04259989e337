/*
 * Keeps the latest visibility beside the ordered history of visibility calls and bar values.
 */
#pragma once

#include <vector>

#include "frontend/startup/loader_view.h"

namespace doubles {

// Records what a loading screen showed.
class RecordingLoaderView : public frontend::LoaderView {
public:
    void SetShown(bool value) override {
        shown = value;
        // Appended even when the value repeats, so this counts calls, not transitions.
        shownChanges.push_back(value);
    }
    void SetBarValue(float value) override { barValues.push_back(value); }

    bool shown = false;
    std::vector<bool> shownChanges;
    std::vector<float> barValues;
};

}  // namespace doubles

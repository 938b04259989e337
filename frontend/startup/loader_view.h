#pragma once

namespace frontend {

// The widgets of a loading screen: its canvas and its progress bar. The screen keeps the
// state; a view only shows it.
class LoaderView {
public:
    virtual ~LoaderView() = default;
    virtual void SetShown(bool shown) = 0;
    virtual void SetBarValue(float value) = 0;
};

}  // namespace frontend

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

// A fresh runtime on the fake clock with a driver for its widgets.
class UiScreenTest : public ::testing::Test {
protected:
    Stepper stepper;
    UiDriver ui{stepper};
};

// A screen-space canvas covering the virtual screen.
inline RectTransform& MakeCanvas(std::string name, int sortingOrder = 0) {
    auto& rt = RectTransform::Create(std::move(name));
    auto* c = rt.gameObject().AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return rt;
}

// A rectangle placed by its bottom left corner in its parent's units.
inline RectTransform& MakeRect(std::string name, RectTransform& parent, float x, float y, float w,
                               float h) {
    auto& rt = RectTransform::Create(std::move(name), &parent);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, y});
    return rt;
}

// A rectangle with an image that takes hits.
inline RectTransform& MakeImage(std::string name, RectTransform& parent, float x, float y, float w,
                                float h) {
    auto& rt = MakeRect(std::move(name), parent, x, y, w, h);
    rt.gameObject().AddComponent<Image>();
    return rt;
}

// Writes "<object>.<event>" for each event an object's trigger gets.
inline EventTrigger& RecordEvents(GameObject& go, std::vector<std::string>& log,
                                  std::vector<EventTriggerType> kinds) {
    auto* t = go.GetComponent<EventTrigger>();
    if (!t)
        t = go.AddComponent<EventTrigger>();
    static const char* kNames[] = {"enter",    "exit",      "down",    "up",     "click",    "drag",
                                   "drop",     "scroll",    "updsel",  "select", "deselect", "move",
                                   "initdrag", "begindrag", "enddrag", "submit", "cancel"};
    for (auto k : kinds) {
        std::string entry = go.name() + "." + kNames[static_cast<int>(k)];
        t->AddListener(k, [&log, entry](BaseEventData&) { log.push_back(entry); });
    }
    return *t;
}

}  // namespace engine::testing

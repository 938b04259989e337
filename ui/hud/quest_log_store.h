#pragma once

namespace ui {

// What the container holder needs of the quest log when the application quits.
class QuestLogStore {
public:
    virtual ~QuestLogStore() = default;
    virtual void Clear() = 0;
};

}  // namespace ui

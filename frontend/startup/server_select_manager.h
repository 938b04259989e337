#pragma once

#include "engine/core/component.h"

namespace frontend {

// The server change control: restarts the front end.
class ServerSelectManager : public engine::Component {
public:
    void OnServerSelect();
};

}  // namespace frontend

#pragma once

namespace world {

// A ground item or gold pile as the registry sees it until the drops issue brings them.
class IGroundDrop {
public:
    virtual ~IGroundDrop() = default;
    // Starts the drop's removal; it leaves the registry itself.
    virtual void DestroyObject() = 0;
};

}  // namespace world

#pragma once

namespace app {

// The world's plate templates that no data provides yet: the name plate over every character
// ("NameDisplay", a world-space canvas with the name label) and the marker over the targeted
// monster ("TargetThis_Indicator", hidden until targeted). Registered only where missing.
void RegisterWorldTemplates();

}  // namespace app

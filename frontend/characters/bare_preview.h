#pragma once

#include "engine/core/object_template.h"

namespace frontend {

// A preview without its looks, for a scene whose preview templates are not there: an animator
// and, with `styles` above 0, the groups of hair styles, faces and school outfits under `root`
// that the creation panel switches between (one renderer each).
engine::ObjectTemplate BarePreview(const char* name, const char* root, int styles);

}  // namespace frontend

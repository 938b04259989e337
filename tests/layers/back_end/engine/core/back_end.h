#pragma once

// The core engine reaching an optional back-end: the layering check must refuse it.
#include "engine/nav/nav_mesh.h"

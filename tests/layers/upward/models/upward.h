#pragma once

// Reaches a layer above its own: the layering check must refuse it.
#include "net/client.h"

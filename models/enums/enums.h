#pragma once

// Every shared game enum.
#include "models/enums/account_enums.h"
#include "models/enums/actor_enums.h"
#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/enums/crow_enums.h"
#include "models/enums/item_enums.h"
#include "models/enums/quad_tree_enums.h"
#include "models/enums/rule_check_enums.h"
#include "models/enums/skill_enums.h"

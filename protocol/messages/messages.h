#pragma once

// Every message class.
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/storage_requests.h"
#include "protocol/messages/requests/trade_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "protocol/messages/responses/combat_responses.h"
#include "protocol/messages/responses/drop_responses.h"
#include "protocol/messages/responses/item_responses.h"
#include "protocol/messages/responses/storage_responses.h"
#include "protocol/messages/responses/trade_responses.h"
#include "protocol/messages/responses/world_responses.h"

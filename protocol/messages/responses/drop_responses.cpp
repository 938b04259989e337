#include "protocol/messages/responses/drop_responses.h"

namespace ZOR::Mobile::Server::Shared::Models::Responses {

namespace {

constexpr std::uint32_t sOUTIDPosition = 2;

}  // namespace

DropOutResponse::DropOutResponse() : sOUTID(std::vector<GameModels::TargetInfoID>(MAX_NUM)) {}

DropOutResponse DropOutResponse::Blank() {
    return DropOutResponse(BlankTag{});
}

void DropOutResponse::CompleteRead(DropOutResponse& value, std::uint32_t count) {
    if (count <= sOUTIDPosition) {
        value.sOUTID.emplace(MAX_NUM);
    }
}

bool DropOutResponse::ADD_CROW(const GameModels::TargetInfoID& entry) {
    if (cNUM >= MAX_NUM || !sOUTID || cNUM >= sOUTID->size()) {
        return false;
    }
    (*sOUTID)[cNUM] = entry;
    ++cNUM;
    return true;
}

bool DropOutResponse::POP_CROW(GameModels::TargetInfoID& entry) {
    // Both numbers come from the wire: the cursor must lie below the count and inside the array,
    // or the entry would be one the queue never held.
    if (!sOUTID || cCUR >= cNUM || cCUR >= sOUTID->size()) {
        entry = GameModels::TargetInfoID{};
        return false;
    }
    entry = (*sOUTID)[cCUR];
    ++cCUR;
    return true;
}

}  // namespace ZOR::Mobile::Server::Shared::Models::Responses

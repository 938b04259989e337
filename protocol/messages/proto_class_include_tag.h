/*
 * Names a run of compile-time integers from 100 to 124 without a gap. They are plain std::int32_t
 * values, separate from EventTypesEnum, and nothing here maps one numbering to the other.
 */
#pragma once

#include <cstdint>

namespace ZOR::Mobile::Server::Shared::Constants {

// Tags of an earlier message numbering; no part of the wire form.
struct ProtoClassIncludeTag {
    static constexpr std::int32_t MessageStartTag = 100;
    // The two base tags are ordinary members of the run, not starts of separate ranges: requests
    // and responses are mixed from 103 on.
    static constexpr std::int32_t RequestMessageBase = 101;
    static constexpr std::int32_t ResponseMessageBase = 102;
    static constexpr std::int32_t ValidationRequest = 103;
    static constexpr std::int32_t DisconnectRequest = 104;
    // A response tag can't be computed from its request by a fixed step: validation goes from 103
    // to 105, but spawning goes from 107 to 108.
    static constexpr std::int32_t ValidationResponse = 105;
    static constexpr std::int32_t DisconnectResponse = 106;
    static constexpr std::int32_t SpawnPlayerRequest = 107;
    static constexpr std::int32_t SpawnPlayerResponse = 108;
    static constexpr std::int32_t GetViewAroundResponse = 109;
    static constexpr std::int32_t GoToPositionRequest = 110;
    static constexpr std::int32_t GoToPositionResponse = 111;
    static constexpr std::int32_t ActionRequest = 112;
    static constexpr std::int32_t ActionResponse = 113;
    static constexpr std::int32_t ActionStateRequest = 114;
    static constexpr std::int32_t ActionStateResponse = 115;
    static constexpr std::int32_t GeneralChatRequest = 116;
    static constexpr std::int32_t GeneralChatResponse = 117;
    static constexpr std::int32_t SkillActionRequest = 118;
    static constexpr std::int32_t SkillActionResponse = 119;
    static constexpr std::int32_t UpdateItemEquippedRequest = 120;
    static constexpr std::int32_t UpdateItemEquippedResponse = 121;
    // The last three tags are responses without a request tag beside them, as is
    // GetViewAroundResponse.
    static constexpr std::int32_t DropOutViewResponse = 122;
    static constexpr std::int32_t DropMobResponse = 123;
    static constexpr std::int32_t DropOutMobResponse = 124;
};

}  // namespace ZOR::Mobile::Server::Shared::Constants

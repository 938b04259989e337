#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "models/data/json_codec.h"

namespace world {

// A link to a scene object inside an authored record. Level files carry it as null: the
// engine's description of the object is of no use to any reader.
struct SceneObjectLink {
    engine::Ref<engine::GameObject> object;
};

}  // namespace world

namespace ZOR::Mobile::Json {

template <>
struct JsonCodec<world::SceneObjectLink> {
    static void Read(const JsonValue&, world::SceneObjectLink&, JsonPath&) {}
    static void Write(JsonTextWriter& writer, const world::SceneObjectLink&) { writer.Null(); }
};

}  // namespace ZOR::Mobile::Json

/*
 * Awake builds one child object for each of nine points and keeps their transforms in a map, and
 * EffectContainer then answers from that map. Until Awake has run, each lookup gives null.
 */
#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "world/skills/i_player_effect_containers.h"

namespace doubles {

// The own character's attachment points: one child object per point, named after it.
class RecordingEffectContainers : public engine::Component, public world::IPlayerEffectContainers {
public:
    std::map<Point, engine::Ref<engine::Transform>> points;

    void Awake() override {
        static constexpr std::pair<Point, const char*> names[] = {
            {Point::head, "head"},           {Point::mainBodyParent, "mainBodyParent"},
            {Point::rightHand, "rightHand"}, {Point::leftHand, "leftHand"},
            {Point::rightFoot, "rightFoot"}, {Point::leftFoot, "leftFoot"},
            {Point::mainBody, "mainBody"},   {Point::floor, "floor"},
            {Point::sword, "sword"}};
        for (const auto& [point, name] : names)
            points[point] = &engine::GameObject::Create(name, &transform())->transform();
    }
    // Uses find because operator[] would insert an empty entry for a missing point and cannot be
    // called from a const method.
    engine::Transform* EffectContainer(Point point) const override {
        const auto found = points.find(point);
        return found == points.end() ? nullptr : found->second.get();
    }
};

}  // namespace doubles

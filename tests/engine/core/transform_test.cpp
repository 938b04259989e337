/*
 * Checks how a transform derives its world placement from its parent, and how the object tree
 * behaves when it is changed. The fixture makes two root objects, and each test links or places
 * them and compares the results within a small tolerance. The flag given to SetParent matters
 * throughout: true keeps the world placement, false keeps the local values.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/stepper.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

using engine::testing::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
    engine::testing::Stepper stepper;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
};

TEST_F(TransformTest, WorldPlacementComposesParentPositionRotationAndScale) {
    auto& p = parent->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    auto& c = child->transform();
    c.SetParent(&p, false);
    c.SetLocalPosition({0, 0, 1});
    // Forward of a parent turned 90 degrees about y is +x; scaled by 2.
    ExpectNear(c.position(), {12, 0, 0});
    ExpectNear(c.forward(), {1, 0, 0});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.position()), c.localPosition());
    // Relative to the parent this is (0, 4, 0). The turn about y leaves it alone, and the scale of
    // 2 halves it to (0, 2, 0).
    c.SetPosition({10, 4, 0});
    ExpectNear(c.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsWorldPlacement) {
    auto& p = parent->transform();
    p.SetPosition({5, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 45, 0));
    child->transform().SetPosition({1, 1, 1});
    child->transform().SetParent(&p, true);
    ExpectNear(child->transform().position(), {1, 1, 1});
    // The parent is turned by 45 degrees, so the child's local rotation has to make up for it.
    ExpectNear(child->transform().eulerAngles(), {0, 0, 0});
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().position(), {1, 1, 1});
    // As a root, the child had equal local and world values, so (1, 1, 1) is now taken as an
    // offset from the parent.
    child->transform().SetParent(&p, false);
    ExpectNear(child->transform().localPosition(), {1, 1, 1});
    EXPECT_EQ(parent->childCount(), 1u);
    // Two roots at the start; the child has moved below the parent.
    EXPECT_EQ(stepper.runtime().scenes.front()->roots.size(), 1u);
}

TEST_F(TransformTest, ChildrenByIndexNameAndPathAndNoCycles) {
    auto* a = GameObject::Create("a", &parent->transform());
    auto* b = GameObject::Create("b", &parent->transform());
    auto* deep = GameObject::Create("deep", &b->transform());
    EXPECT_EQ(parent->GetChild(0), a);
    EXPECT_EQ(parent->GetChild(1), b);
    EXPECT_EQ(parent->GetChild(2), nullptr);
    EXPECT_EQ(parent->FindChild("b/deep"), deep);
    // A plain name is looked up among direct children only; a grandchild needs its path.
    EXPECT_EQ(parent->FindChild("deep"), nullptr);
    int walked = 0;
    parent->ForEachDescendant([&](GameObject&) { ++walked; });
    EXPECT_EQ(walked, 3);
    // Deep is a descendant of parent, so accepting this would close a loop. The call leaves the
    // parent as it was.
    parent->transform().SetParent(&deep->transform());  // refused
    EXPECT_EQ(parent->transform().parent(), nullptr);
    a->transform().SetAsLastSibling();
    // The order was a, b and is now b, a.
    EXPECT_EQ(parent->GetChild(1), a);
}

TEST_F(TransformTest, LookAtFacesThePoint) {
    auto& t = child->transform();
    t.SetPosition({1, 0, 1});
    // The point is 4 units along +z from here; the next one is 4 units along -x.
    t.LookAt(Vector3{1, 0, 5});
    ExpectNear(t.forward(), {0, 0, 1});
    t.LookAt(Vector3{-3, 0, 1});
    ExpectNear(t.forward(), {-1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace

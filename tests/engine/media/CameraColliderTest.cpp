/*
 * Checks how an orthographic camera maps between pixels and world units, and which 2D collider a
 * world point hits. The camera test works from the view's centre and corner, then maps a point
 * there and back. The collider test overlaps two boxes and takes them away one after the other, so
 * that the answer falls from the front box to the back one and then to none.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/Camera.h"
#include "engine/tween/MediaTweens.h"
#include "tests/support/EngineFixture.h"

namespace {

class CameraCollider : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
    }
    // The size is in the object's own units and the box is centred on the object: size 2 at x 1
    // covers x from 0 to 2.
    engine::BoxCollider2D& Prop(const char* name, engine::Vector3 at, engine::Vector2 size) {
        auto& go = engine::CreateGameObject(name);
        go.transform().localPosition = at;
        auto& c = go.AddComponent<engine::BoxCollider2D>();
        c.size = size;
        return c;
    }
};

TEST_F(CameraCollider, ScreenAndWorldPointsMapBothWaysThroughTheOrthographicView) {
    auto& cam = engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    cam.transform().localPosition = {1, 2, -10};
    EXPECT_EQ(engine::Camera::main(), &cam);
    float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
    EXPECT_FLOAT_EQ(cam.aspect(), w / h);
    // The z passed in is the distance from the camera, so 10 in front of z -10 lands on z 0.
    engine::Vector3 centre = cam.ScreenToWorldPoint({w / 2, h / 2, 10});
    EXPECT_EQ(centre, (engine::Vector3{1, 2, 0}));
    engine::Vector3 topRight = cam.ScreenToWorldPoint({w, h, 0});
    // The half height of the view is 5 without having been set here, so the top edge is at 2 + 5 =
    // 7. The half width is that 5 times the aspect.
    EXPECT_FLOAT_EQ(topRight.y, 2 + 5);
    EXPECT_FLOAT_EQ(topRight.x, 1 + 5 * cam.aspect());
    engine::Vector3 back = cam.WorldToScreenPoint({0.5f, -1, 0});
    // The screen point keeps its distance in z, which is why it can be passed back unchanged and
    // return to z 0.
    engine::Vector3 again = cam.ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 0.5f, 1e-4);
    EXPECT_NEAR(again.y, -1, 1e-4);
    EXPECT_NEAR(again.z, 0, 1e-4);

    engine::TweenOrthoSize(cam, 3, 1.5f);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 3);
    cam.SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST_F(CameraCollider, PressesReachTheNearestEnabledColliderUnderThePoint) {
    auto& back = Prop("Back", {0, 0, 5}, {4, 4});
    auto& front = Prop("Front", {1, 0, 0}, {2, 2});
    int backPresses = 0, frontPresses = 0;
    back.onMouseDown.Add([&] { ++backPresses; });
    front.onMouseDown.Add([&] { ++frontPresses; });

    // The point lies in both boxes, the front one spanning x 0 to 2 and the back one -2 to 2. The
    // one at z 0 wins over the one at z 5.
    EXPECT_EQ(engine::Collider2D::TopAt({1.5f, 0.5f}), &front);
    EXPECT_EQ(engine::Collider2D::TopAt({-1.5f, 0}), &back);
    EXPECT_EQ(engine::Collider2D::TopAt({3, 3}), nullptr);
    engine::Collider2D::TopAt({1.5f, 0.5f})->Press();
    EXPECT_EQ(frontPresses, 1);

    front.SetEnabled(false);
    // A disabled collider refuses even a direct press, and its handler does not run, as the sum
    // below confirms.
    EXPECT_FALSE(front.Press());
    EXPECT_EQ(engine::Collider2D::TopAt({1.5f, 0.5f}), &back);
    back.gameObject().SetActive(false);
    EXPECT_EQ(engine::Collider2D::TopAt({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(frontPresses + backPresses, 1);

    front.gameObject().transform().localScale = {2, 2, 1};
    front.SetEnabled(true);
    // Doubled, the half size grows from 1 to 2 around (1, 0), so the box now reaches x 3 and y 2,
    // just past this point.
    EXPECT_TRUE(front.HitTest({2.9f, 1.9f})) << "the box scales with its object";
    engine::DestroyImmediate(&front.gameObject());
    // The one left is the back collider, which still counts although its object is inactive.
    EXPECT_EQ(engine::Collider2D::Live().size(), 1u);
}

}  // namespace

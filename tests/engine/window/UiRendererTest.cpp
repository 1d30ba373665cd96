/*
 * Builds small scenes, draws them and checks single pixels, or counts of pixels that are not
 * black, against positions worked out by hand. Most tests take one path: the fixture supplies a
 * canvas, Box adds a child at a rectangle, Paint colours its Image, and Screenshot::Capture
 * returns the pixels with y counted up from the bottom. Each capture shows the scene as it stands
 * at that moment, so several tests capture, change an object and capture again. Tests with world
 * content add a Camera and turn units into pixels through its orthographicSize.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "engine/headless/CommandReader.h"
#include "engine/headless/ScreenView.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/animation/SkeletonAnimation.h"
#include "engine/media/animation/SkeletonData.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/media/images/Texture2D.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMetrics.h"
#include "engine/io/FileUtil.h"
#include "engine/window/PngFile.h"
#include "tests/engine/window/WindowTestScene.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Screenshot;

class UiRendererTest : public WindowTest {};

TEST_F(UiRendererTest, ImageFillsItsRectAndNothingElse) {
    Paint(Box(*canvas, "Red", {100, 200, 300, 400}), {1, 0, 0, 1});
    auto px = Screenshot::Capture();
    ASSERT_EQ(px.width, 1080);
    ASSERT_EQ(px.height, 1920);
    // The box spans x 100 to 400 and y 200 to 600. The samples keep a pixel or two away from each
    // edge, so they do not depend on how the edge itself is rounded.
    EXPECT_TRUE(Same(px.At(101, 201), kRed));
    EXPECT_TRUE(Same(px.At(398, 598), kRed));
    EXPECT_TRUE(Same(px.At(250, 400), kRed));
    EXPECT_TRUE(Same(px.At(98, 400), kBlack));
    EXPECT_TRUE(Same(px.At(250, 602), kBlack));
    // Ink walks the whole capture, so this also catches stray pixels that the few samples above
    // would miss.
    EXPECT_EQ(Ink(px, {100, 200, 300, 400}).second, 0);
}

TEST_F(UiRendererTest, TextInksInsideItsRectOnly) {
    auto& label = Box(*canvas, "Label", {100, 1000, 700, 120}, false);
    auto& text = label.AddComponent<engine::Text>();
    text.text = std::string("Hello, world");
    text.fontSize = 60.f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    auto [inside, outside] = Ink(Screenshot::Capture(), {100, 1000, 700, 120});
    // A loose floor: it shows that glyphs were drawn without fixing a count that would shift with
    // the font or its smoothing. The zero outside the rectangle is exact.
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRendererTest, ATextViewOnlyCaptionIsReadButNotDrawn) {
    auto& label = Box(*canvas, "Caption", {100, 1000, 700, 120}, false);
    auto& text = label.AddComponent<engine::Text>();
    text.text = std::string("Jun (smile) at right");
    text.fontSize = 60.f;
    text.textViewOnly = true;
    auto [inside, outside] = Ink(Screenshot::Capture(), {100, 1000, 700, 120});
    // The two counts together cover the whole screen, so the caption may not show up anywhere, not
    // just in its own box.
    EXPECT_EQ(inside + outside, 0);
    EXPECT_NE(engine::ScreenView::Describe().find("Jun (smile) at right"), std::string::npos);
}

TEST_F(UiRendererTest, RightToLeftTextInks) {
    auto& label = Box(*canvas, "Label", {100, 1000, 700, 120}, false);
    auto& text = label.AddComponent<engine::Text>();
    // Arabic letters in logical order, written as escapes so that the source stays plain ASCII.
    // The checks below look at how much ink there is and where, not at the order of the letters.
    text.text = std::string("\u0645\u0631\u062D\u0628\u0627");
    text.isRightToLeftText = true;
    text.fontSize = 60.f;
    text.alignment = engine::TextAnchor::MiddleRight;
    auto [inside, outside] = Ink(Screenshot::Capture(), {100, 1000, 700, 120});
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRendererTest, ATextDrawnAgainAfterItsColourChangesIsInkedInTheNewColour) {
    // A caption fading in, drawn at each step: what is drawn follows the colour, tags or none.
    auto& label = Box(*canvas, "Label", {100, 1000, 800, 200}, false);
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 80.f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    for (const char* words : {"WWW", "<b>WWW</b>"}) {
        // Names the string in any failure, since both passes of the loop run the same checks.
        SCOPED_TRACE(words);
        text.text = std::string(words);
        text.color = {1, 0, 0, 0.1f};
        // The result is dropped on purpose. The call draws the text once in faint red, so that
        // anything kept from one draw to the next holds the old colour when the second capture
        // comes.
        Screenshot::Capture();
        text.color = {0, 1, 0, 1};
        const auto px = Screenshot::Capture();
        int green = 0, dim = 0;
        for (int y = 1000; y < 1200; ++y)
            for (int x = 100; x < 900; ++x) {
                const auto p = px.At(x, y);
                // Counts only pixels that a glyph covers almost fully; the smoothed edges blend
                // with black and fall below 200.
                if (p.g > 200 && p.r < 60) ++green;
                // Red at alpha 0.1 over black comes out near 0.1 x 255 = 25 with no green at all,
                // so a leftover of the first draw is caught here however dim it is.
                if (p.r > 0 && p.g == 0) ++dim;
            }
        EXPECT_GT(green, 500);
        EXPECT_EQ(dim, 0) << "nothing is left in the former colour";
    }
}

TEST_F(UiRendererTest, RichTextDrawsEachPieceInItsOwnColourAndSize) {
    auto& label = Box(*canvas, "Label", {100, 1000, 800, 200}, false);
    auto& text = label.AddComponent<engine::Text>();
    text.text = std::string("<color=#FF0000>WWW</color><color=#00FF00><size=120>WWW</size></color>");
    text.fontSize = 60.f;
    text.alignment = engine::TextAnchor::MiddleLeft;
    const auto px = Screenshot::Capture();
    // Counts the nearly pure red, green and white pixels with x from x0 up to but not including
    // x1, and y likewise. Blended edge pixels match none of the three.
    auto count = [&](int x0, int x1, int y0, int y1) {
        struct { int red = 0, green = 0, white = 0; } n;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = px.At(x, y);
                if (p.r > 200 && p.g < 60 && p.b < 60) ++n.red;
                if (p.g > 200 && p.r < 60 && p.b < 60) ++n.green;
                if (p.r > 200 && p.g > 200 && p.b > 200) ++n.white;
            }
        return n;
    };
    // The text is left-aligned in a box that starts at x = 100, so the second piece begins where
    // the first WWW, measured at its own size of 60, ends.
    const float split = 100 + engine::TextMetrics::Width("WWW", 60.f);
    // Two pixels on each side of the split are left out, because the smoothed edges of
    // neighbouring glyphs can meet there.
    const auto left = count(100, static_cast<int>(split) - 2, 1000, 1200);
    const auto right = count(static_cast<int>(split) + 2, 900, 1000, 1200);
    EXPECT_GT(left.red, 500);
    EXPECT_EQ(left.green, 0);
    // Twice the size, 120 against 60, means 2 x 2 = 4 times the area. The count can exceed four
    // times because the blended edges, which are not counted, take a smaller share of a larger
    // glyph.
    EXPECT_GT(right.green, 4 * left.red) << "the second piece is drawn at twice the size";
    EXPECT_EQ(right.red, 0);
    // The test leaves text.color alone and takes white as the colour that would show if a piece
    // lost its tag's colour.
    EXPECT_EQ(left.white + right.white, 0) << "no piece in the graphic's own colour";
}

TEST_F(UiRendererTest, PopupCanvasCoversThePageWhateverTheTreeOrder) {
    // The popup's canvas comes first in the tree but sorts above the page's.
    auto& popupCanvas = engine::CreateCanvas(engine().activeScene(), "Popups", 10);
    Paint(Box(popupCanvas, "Dimmer", {0, 0, 1080, 1920}), {0, 1, 0, 1});
    auto& page = engine::CreateCanvas(engine().activeScene(), "Page", 0);
    Paint(Box(page, "Page", {0, 0, 1080, 1920}), {1, 0, 0, 1});
    auto px = Screenshot::Capture();
    // Both images cover the full screen, so this one pixel tells which canvas was drawn last:
    // order 10 over order 0.
    EXPECT_TRUE(Same(px.At(540, 960), kGreen));
    // Within one canvas, later siblings draw over earlier ones.
    Paint(Box(page, "Over", {0, 0, 100, 100}), {0, 0, 1, 1});
    // The popup covers the whole screen, so the order inside the page can be seen only once it is
    // hidden.
    popupCanvas.SetActive(false);
    px = Screenshot::Capture();
    EXPECT_TRUE(Same(px.At(50, 50), (Rgba{0, 0, 255, 255})));
    // This point lies outside the 100 x 100 blue box, so the page's own red must still be there.
    EXPECT_TRUE(Same(px.At(540, 960), kRed));
}

TEST_F(UiRendererTest, RotatedImagesTurnAboutTheirCentre) {
    // Moves the pivot to the centre without moving the box. Box places a rectangle by its lower
    // left corner, so the position has to grow by half the size: for the square, 400 + 100 = 500
    // and 800 + 100 = 900. Without that shift the box would end up centred on its old corner.
    auto turn = [](engine::GameObject& go, float degrees) {
        auto& rt = RT(go);
        const engine::Vector2 size = rt.rect().size(), at = rt.anchoredPosition();
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition({at.x + size.x / 2, at.y + size.y / 2});
        go.transform().localEulerAngles.z = degrees;
    };
    // A filled square turned 45 degrees: a diamond inside its bounds.
    auto& square = Box(*canvas, "Square", {400, 800, 200, 200});
    Paint(square, {1, 0, 0, 1});
    turn(square, 45.f);
    // A textured square turned 90 degrees counter-clockwise: its top-left corner ends bottom left.
    std::vector<uint8_t> rgba{255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<engine::Texture2D>();
    // The pixels go in as an encoded PNG, so the test covers decoding too, and a failure there
    // stops it before anything is drawn.
    ASSERT_TRUE(texture->LoadImage(engine::PngFile::Encode(2, 2, rgba)));
    auto& pic = Box(*canvas, "Pic", {0, 0, 200, 200});
    pic.GetComponent<engine::Image>()->sprite = engine::Sprite::Create(texture, {0, 0, 2, 2});
    turn(pic, 90.f);
    const auto px = Screenshot::Capture();
    EXPECT_TRUE(Same(px.At(500, 900), kRed));
    // Half the diagonal is 100 x 1.414 = 141 pixels, so the diamond reaches up to about y = 1041,
    // while the unturned square ends at 1000.
    EXPECT_TRUE(Same(px.At(500, 1035), kRed)) << "a diamond reaches past the square's own top";
    // From the centre this point is 90 left and 90 down. The sum, 180, is more than 141, so it
    // falls outside the diamond.
    EXPECT_TRUE(Same(px.At(410, 810), kBlack)) << "the bounds' corner stays empty";
    // The red quarter starts at offset (-50, 50) from the centre (100, 100). A quarter turn
    // counter-clockwise takes (x, y) to (-y, x), here (-50, -50), which is the pixel (50, 50).
    EXPECT_TRUE(Same(px.At(50, 50), kRed));
    EXPECT_TRUE(Same(px.At(50, 150), (Rgba{255, 255, 255, 255})));
    EXPECT_TRUE(Same(px.At(150, 50), (Rgba{255, 255, 255, 255})));
}

TEST_F(UiRendererTest, MaskClipsItsChildren) {
    auto& window = Box(*canvas, "Window", {100, 100, 200, 200});
    // With the graphic hidden, the window's own image adds no colour of its own, so all the ink on
    // screen comes from the child.
    window.AddComponent<engine::Mask>().showMaskGraphic = false;
    // The child's place is relative to the window, so on screen it spans 0 to 800 both ways and
    // overhangs the window on all four sides. Unclipped, the samples at 50 and 400 would be red.
    Paint(Box(window, "Content", {-100, -100, 800, 800}), {1, 0, 0, 1});
    auto px = Screenshot::Capture();
    EXPECT_TRUE(Same(px.At(150, 150), kRed));
    EXPECT_TRUE(Same(px.At(50, 50), kBlack));
    EXPECT_TRUE(Same(px.At(400, 400), kBlack));
    EXPECT_EQ(Ink(px, {100, 100, 200, 200}).second, 0);
}

TEST_F(UiRendererTest, CanvasGroupAlphaFadesTheSubtree) {
    auto& group = Box(*canvas, "Group", {0, 0, 400, 400}, false);
    // The alpha is set on the parent only; the white child keeps its full alpha and has to take
    // the fade from above.
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Paint(Box(group, "White", {0, 0, 400, 400}), engine::Color::white());
    auto p = Screenshot::Capture().At(200, 200);
    // White at half alpha over black is 127.5, and the tolerance of 2 allows for rounding in
    // either direction.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.g, 128, 2);
}

TEST_F(UiRendererTest, SpriteTextureIsDrawnUprightAndUploadedOnce) {
    // 2 x 2, rows top to bottom: the top-left pixel red, the rest white.
    std::vector<uint8_t> rgba{255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<engine::Texture2D>();
    ASSERT_TRUE(texture->LoadImage(engine::PngFile::Encode(2, 2, rgba)));
    auto sprite = engine::Sprite::Create(texture, {0, 0, 2, 2});
    ASSERT_TRUE(sprite);
    Box(*canvas, "Pic", {0, 0, 200, 200}).GetComponent<engine::Image>()->sprite = sprite;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, which is what
    // the pixel reader below counts on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends this object before SDL_DestroyRenderer runs below, while the SDL
        // renderer it was given still exists.
        engine::UiRenderer renderer(sdl);
        auto vp = engine::Viewport::Fit(1080, 1920, 1080, 1920);
        renderer.Draw(vp);
        // The second draw has to reuse the texture that the first one uploaded; an upload per draw
        // would make the count 2.
        renderer.Draw(vp);
        EXPECT_EQ(renderer.texturesUploaded(), 1);
    }
    auto at = [&](int x, int y) {
        // Surface rows run from the top down, so y = 0 is row 1919. Rows are stepped by pitch,
        // since SDL may pad a row beyond 1080 x 4 bytes.
        auto* p = static_cast<uint8_t*>(surface->pixels) + (1919 - y) * surface->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Same(at(50, 150), kRed));
    EXPECT_TRUE(Same(at(150, 50), (Rgba{255, 255, 255, 255})));
    // The lower left quarter is the one that would be red if the texture were drawn upside down.
    EXPECT_TRUE(Same(at(50, 50), (Rgba{255, 255, 255, 255})));
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST_F(UiRendererTest, SpriteRendererFollowsTheCameraPanAndZoom) {
    auto& cam = engine().activeScene().CreateObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;  // 10 units over 1920 pixels
    auto& actor = engine().activeScene().CreateObject("Actor");
    auto& sr = actor.AddComponent<engine::SpriteRenderer>();
    sr.sprite = std::make_shared<engine::Sprite>("Actor", engine::Rect{0, 0, 100, 100});  // 1 x 1 unit
    sr.color = {1, 0, 0, 1};
    auto px = Screenshot::Capture();
    EXPECT_TRUE(Same(px.At(540, 960), kRed));
    EXPECT_TRUE(Same(px.At(540 + 100, 960), kBlack));  // half a unit is 96 pixels
    // Panning right moves the world left; zooming in makes it bigger.
    cam.transform().SetPosition({1, 0, -10});
    camera.orthographicSize = 2.5f;
    px = Screenshot::Capture();
    // The view is now 5 units high, so a unit is 1920 / 5 = 384 pixels. The actor sits one unit
    // left of the camera, at x = 156, and reaches 192 pixels to either side, to 348. The middle of
    // the screen is therefore empty.
    EXPECT_TRUE(Same(px.At(540 - 384, 960), kRed));
    EXPECT_TRUE(Same(px.At(540, 960), kBlack));
}

TEST_F(UiRendererTest, WorldSpaceCanvasIsSeenThroughTheCamera) {
    auto& cam = engine().activeScene().CreateObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;  // 192 pixels a unit
    auto& world = engine::CreateCanvas(engine().activeScene(), "WorldCanvas", 0);
    world.GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    auto& rt = RT(world);
    rt.SetSizeDelta({2, 2});
    rt.SetAnchoredPosition({0, 0});
    Paint(Box(world, "Red", {0, 0, 2, 2}), {1, 0, 0, 1});  // 2 x 2 units from the canvas's lower left
    auto px = Screenshot::Capture();
    // The canvas is centred on the world's origin and covers one unit each way, 192 pixels from
    // the middle of the screen. The samples at 190 are just inside and the one at 200 just
    // outside.
    EXPECT_TRUE(Same(px.At(540 - 190, 960 - 190), kRed));
    EXPECT_TRUE(Same(px.At(540 + 190, 960 + 190), kRed));
    EXPECT_TRUE(Same(px.At(540 + 200, 960), kBlack));
    camera.orthographicSize = 2.5f;  // zoomed in: twice as big
    px = Screenshot::Capture();
    // At 384 pixels a unit the edge moves out to 384, between the samples at 380 and 400.
    EXPECT_TRUE(Same(px.At(540 + 380, 960 + 380), kRed));
    EXPECT_TRUE(Same(px.At(540 + 400, 960), kBlack));
}

TEST_F(UiRendererTest, SkeletonRegionsAreDrawnThroughTheCameraInFrontOfACameraCanvasBehindThem) {
    auto& cam = engine().activeScene().CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().orthographicSize = 5;  // 192 pixels a unit
    // A backdrop on a camera canvas sorted behind the world (order -10), and an overlay canvas above.
    auto& back = engine::CreateCanvas(engine().activeScene(), "Backdrop", -10);
    back.GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
    Paint(Box(back, "Blue", {0, 0, 1080, 1920}), {0, 0, 1, 1});
    Paint(Box(*canvas, "Corner", {0, 0, 100, 100}), {1, 1, 1, 1});
    // Two regions: a red body and a green head over it; an attachment without a region draws nothing.
    std::string error;
    // A region is x, y, width and height in units around the bone. The body covers y from -2 to 0
    // and the head from -0.5 to 0.5, so they overlap just below the bone, where the later slot has
    // to win.
    auto data = engine::SkeletonData::FromJson(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "head", "bone": "root", "attachment": "head"},
                  {"name": "hat", "bone": "root", "attachment": "hat"}],
        "skins": {"default": {"body": [{"name": "body", "region": [-1, -2, 2, 2], "color": "#FF0000"}],
                              "head": [{"name": "head", "region": [-0.5, -0.5, 1, 1], "color": "#00FF00"}],
                              "hat": ["hat"]}}})", "Figure", &error);
    ASSERT_TRUE(data) << error;
    auto& figure = engine().activeScene().CreateObject("Figure");
    figure.AddComponent<engine::MeshRenderer>();
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
    skeleton.skeletonDataAsset = data;
    skeleton.Initialize(true);
    figure.transform().SetPosition({1, 0, 0});  // 192 pixels right of the middle
    auto px = Screenshot::Capture();
    EXPECT_TRUE(Same(px.At(540 + 192, 960 - 300), kRed)) << "the body, a unit and a half below";
    EXPECT_TRUE(Same(px.At(540 + 192, 960 - 60), kGreen)) << "the head over the body's top";
    EXPECT_TRUE(Same(px.At(540 + 192, 960 + 60), kGreen));
    // The head ends half a unit up, 96 pixels, so 150 is clear of both regions.
    EXPECT_TRUE(Same(px.At(540 + 192, 960 + 150), (Rgba{0, 0, 255, 255}))) << "the backdrop around the figure";
    EXPECT_TRUE(Same(px.At(50, 50), (Rgba{255, 255, 255, 255}))) << "the overlay canvas over everything";
    // Mirrored and faded out: the body flips about the figure's place, and a clear figure is gone.
    figure.transform().localScale = {-1, 1, 1};
    // The body is symmetrical about its bone, so a flip in place still covers x = 582. A flip
    // about the world's origin would move it to 156 up to 540 and leave this pixel blue.
    EXPECT_TRUE(Same(Screenshot::Capture().At(540 + 192 - 150, 960 - 300), kRed));
    skeleton.skeleton()->color.a = 0;
    // The same spot below the head was red before the fade, so blue here means that the skeleton's
    // alpha reaches its regions.
    EXPECT_TRUE(Same(Screenshot::Capture().At(540 + 192, 960 - 300), (Rgba{0, 0, 255, 255})));
}

TEST_F(UiRendererTest, ScreenshotCommandWritesAPngOfTheScreen) {
    // Only the lower left quarter is painted, so an image saved upside down would fail the corner
    // checks below.
    Paint(Box(*canvas, "Red", {0, 0, 540, 960}), {1, 0, 0, 1});
    testing_support::TempFolder folder;
    std::ostringstream out;
    // The reader moves the engine on through this callback, one frame a call, and writes its
    // output to the stream instead of the console.
    engine::CommandReader reader([this] { RunFrames(1); return true; }, 1.0 / 60, out);
    auto r = reader.Execute("screenshot " + (folder / "shot.png"));
    ASSERT_TRUE(r.ok) << r.message;
    auto bytes = engine::FileUtil::ReadAllBytes(folder / "shot.png");
    ASSERT_TRUE(bytes);
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(*bytes));
    EXPECT_EQ(decoded.width(), 1080);
    EXPECT_EQ(decoded.height(), 1920);
    // PNG rows run from the top down, so the bottom row is 1919. Its first pixel starts at byte
    // 1919 x 1080 x 4 = 8290080, with red first.
    size_t bottomLeft = (static_cast<size_t>(1919) * 1080) * 4;
    EXPECT_EQ(decoded.pixels()[bottomLeft], 255);
    EXPECT_EQ(decoded.pixels()[bottomLeft + 1], 0);
    EXPECT_EQ(decoded.pixels()[0], 0);  // top left: background

    // The folder "missing" is never created, so the file cannot be opened. The command has to
    // report that in its result.
    auto bad = reader.Execute("screenshot " + (folder / "missing/shot.png"));
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.message.find("cannot write"), std::string::npos);
}

}  // namespace

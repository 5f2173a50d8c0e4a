/*
 * Renders a small scene with the real Renderer into a hidden window and compares single pixels of
 * the captured picture. The fixture sets up camera, sun, floor and cube; a test changes the scene
 * and calls Draw, which steps the engine once and stores the picture, and At finds the pixel where
 * a point of the world appears. Most checks compare with the material's own colour.
 */
#include "platform/desktop/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/input.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/world_text.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

constexpr Color kFloor = Hex(0x46557a);
constexpr Color kRed = Hex(0xe01030);
constexpr Vec3 kCubeTop{0, 2, 0};

Window OffscreenWindow() {
  // Has to be set before the window is made, since SDL chooses its video driver when it starts.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  return Window({.width = 640, .height = 360, .hidden = true});
}

float Difference(Color a, Color b) { return Distance(Rgb(a), Rgb(b)); }

// A red cube on a floor, with the sun on its left.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    // No events arrive here to report the size, so it is set by hand.
    Engine::Get<Input>().screenSize = window.PixelSize();
    // A vignette would darken the picture towards its edges and spoil the comparison of colours.
    Engine::Get<Atmosphere>().vignette = 0;
    NewObject("Camera").Add<Camera>().Owner().SetPose({0, 12, -9}, Euler(52, 0, 0));
    NewObject("Sun").Add<DirectionalLight>().Owner().SetRotation(Euler(55, 90, 0));
    NewObject("Floor").Add<MeshRenderer>(SharedMesh("Floor",
                                                    [](MeshBuilder& b) {
                                                      b.Plane({14, 10});
                                                    }),
                                         Material{.color = kFloor, .receivesShadow = true});
  }

  static MeshRenderer& AddCube() {
    // Two units a side and raised by one, the cube stands on the floor with its top at y = 2. All
    // cubes share one mesh.
    const Mesh& mesh = SharedMesh("Cube", [](MeshBuilder& b) { b.Box(kOne * 2.0f, {.at = kUp}); });
    return NewObject("Cube").Add<MeshRenderer>(mesh, Material{.color = kRed});
  }

  void Draw() {
    engine.Step(Time::kFixedStep, [&] { renderer.Draw(window.PixelSize()); });
    picture = renderer.Capture();
    ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }

  Color At(Vec3 world, glm::ivec2 pixelsAside = {0, 0}) const {
    const Vec3 place = Camera::Main()->WorldToViewport(world);
    // The viewport counts from the bottom and the picture's rows from the top, hence the flip.
    const glm::ivec2 pixel = glm::ivec2(place.x * picture.width, (1 - place.y) * picture.height) + pixelsAside;
    const uint8_t* bytes = &picture.rgba.at(4 * (pixel.y * picture.width + pixel.x));
    return Hex(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
  }

  Window window = OffscreenWindow();
  Resources resources{FindResourceFolder()};
  Renderer renderer{resources};
  Engine engine;
  // Made after the engine, which holds the scene, and before the constructor's body adds the rest.
  MeshRenderer& cube = AddCube();
  Bitmap picture;
};

TEST_F(RendererTest, LightsShadowsAndFlashesACube) {
  // The sun shines to the right, 55 degrees down, so an edge 2 high casts a shadow 1.4 long.
  // Starting at the cube's side, x = 1, it reaches about 2.4.
  constexpr Vec3 kInShadow{1.8f, 0, 0};
  Draw();
  EXPECT_LT(Difference(At(kCubeTop), kRed), 0.06f);
  EXPECT_LT(At({0, 1, -1}).r, 0.7f * kRed.r);
  EXPECT_LT(Difference(At({-2, 0, 0}), kFloor), 0.03f);
  EXPECT_LT(At(kInShadow).b, 0.75f * kFloor.b);
  // The floor ends at x = 7, so only the background is seen here.
  EXPECT_LT(Difference(At({9, 0, 0}), Engine::Get<Atmosphere>().background), 0.01f);

  cube.material.emissionRatio = 1;
  Draw();
  // Green shows the flash best, because the cube's red has almost none of it.
  EXPECT_GT(At(kCubeTop).g, kRed.g + 0.15f);

  cube.SetEnabled(false);
  Draw();
  EXPECT_LT(Difference(At(kCubeTop), kFloor), 0.03f);
  EXPECT_LT(Difference(At(kInShadow), kFloor), 0.03f);
}

TEST_F(RendererTest, ASlantedEdgeHasNoSteps) {
  cube.Owner().SetRotation(Yaw(8));
  Draw();
  // How much of the cube each column holds across its far edge; a step would change that by a whole pixel.
  const auto covered = [&](int x) {
    float sum = 0;
    // Each pixel counts from 0 for floor to 1 for cube, so a half covered one adds a half.
    for (int y = -6; y <= 6; ++y) sum += (At({0, 2, 1}, {x, y}).r - kFloor.r) / (kRed.r - kFloor.r);
    return sum;
  };
  // The edge is turned by 8 degrees and climbs about 0.14 of a pixel from column to column, while
  // a hard step would be 1.
  for (int x = -15; x < 15; ++x) EXPECT_NEAR(covered(x), covered(x + 1), 0.3f) << x;
}

TEST_F(RendererTest, DrawsEffectsBehindSolidsAndLabelsOverThem) {
  constexpr Vec3 kGlow{-4, 1, 0};
  AddParticles(NewObject("Hit"), {.burst = 1, .size = 2}, kGlow).Play();
  NewObject("Beam").Add<LineRenderer>(LineStyle{.width = 0.5f}).points = {{-5, 0.5f, 1.5f}, {5, 0.5f, 1.5f}};
  Draw();
  EXPECT_GT(At(kGlow).g, 0.9f);
  EXPECT_GT(At({4, 0.5f, 1.5f}).g, 0.9f);
  // The beam passes behind the cube, which hides it in the middle but not at x = 4.
  EXPECT_LT(At({0, 0.5f, 1.5f}).g, 0.2f);

  WorldText& label = cube.Owner().AddChild("Label", kUp).Add<WorldText>();
  label.text = "I";
  label.size = 2;
  Draw();
  // The label sits at the middle of the cube, so it is visible only if solids do not cover it.
  EXPECT_LT(Difference(At(kUp), kWhite), 0.05f);
}

TEST_F(RendererTest, DrawCallsDoNotGrowWithTheScene) {
  AddCube();
  AddCube();
  // The first frame also warms up the painter.
  Draw();
  Draw();
  const int withFew = renderer.DrawCalls();
  // The cubes differ only in their place, so they can be drawn together.
  for (int i = 0; i < 200; ++i) AddCube().Owner().SetPosition(kRight * (i * 0.02f));
  Draw();
  EXPECT_EQ(renderer.DrawCalls(), withFew);
}

}  // namespace
}  // namespace brakkon

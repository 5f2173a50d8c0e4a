/*
 * Measures how long whole frames take with 0, 150 or 450 moving boxes. `BuildBoxes` fills the
 * scene, and `DrawBoxes` steps the engine and draws into a hidden window, first unmeasured and
 * then timed. The frame times and the draw calls are reported with the benchmark's own figures.
 */
#include "benchmarks/frame_times.h"
#include "platform/core/animator.h"
#include "platform/core/random.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/window.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/world_text.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

constexpr int kBoxesPerLabel = 3;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;

class Counter : public Component {
 public:
  explicit Counter(WorldText& label) : label_(label) {}
  // Sets the text anew on every update, so that the cost of changing labels is part of the frame.
  void Update() override { label_.text = std::to_string(Random().Range(1, 1000)); }

 private:
  WorldText& label_;
};

// Every box stays in view as it circles its own spot.
void BuildBoxes(int count) {
  NewObject("Camera").Add<Camera>().Owner().SetPose({0, 26, -17}, Euler(58, 0, 0));
  NewObject("Sun").Add<DirectionalLight>().Owner().SetRotation(Euler(55, 65, 0));
  NewObject("Floor").Add<MeshRenderer>(SharedMesh("Floor",
                                                  [](MeshBuilder& b) {
                                                    b.Plane({80, 60});
                                                  }),
                                       Material{.color = Hex(0x46557a), .receivesShadow = true});
  // One cube mesh serves all the boxes, which differ in colour and place.
  const Mesh& cube = SharedMesh("Cube", [](MeshBuilder& b) { b.Box(kOne, {.at = {0, 0.5f, 0}, .bevel = 0.07f}); });
  for (int i = 0; i < count; ++i) {
    Object& spot = NewObject("Spot");
    spot.SetPose({Random().Range(-17.0f, 17.0f), 0, Random().Range(-10.0f, 14.0f)}, Yaw(Random().Range(0.0f, 360.0f)));
    // The spot turns and the box stands one step to its right, so the box moves in a circle around
    // it.
    spot.Add<Spinner>(kUp * 90.0f);
    Object& box =
        AddModel(spot, "Box", cube, {.color = Lerp(Hex(0x18a8ff), Hex(0xff1030), Random().Value())}, kRight).Owner();
    // Boxes 0, 3, 6 and so on get a label: 50 labels for 150 boxes.
    if (i % kBoxesPerLabel != 0) continue;
    WorldText& label = box.AddChild("Label", kUp).Add<WorldText>();
    label.size = 0.6f;
    box.Add<Counter>(label);
  }
}

void DrawBoxes(benchmark::State& state) {
  // The order of these locals matters: they are destroyed in reverse, so the engine goes before
  // the renderer, and the window goes last.
  Window window({.hidden = true});
  const Resources resources(FindResourceFolder());
  Renderer renderer(resources);
  Engine engine;
  BuildBoxes(state.range(0));
  const auto frame = [&] {
    // Each frame advances the game by the same fixed step, however long the drawing takes.
    engine.Step(Time::kFixedStep, [&] { renderer.Draw(window.PixelSize()); });
    // Without this the GPU could still be at work when the clock is read, and the frame would seem
    // too short.
    glFinish();
  };
  // Run outside the timed loop, so that the costs of the first frames stay out of the results.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  std::vector<double> times;
  for (auto _ : state) {
    const double start = Now();
    frame();
    times.push_back(Now() - start);
  }
  ReportFrameTimes(state, times);
  state.counters["draw_calls"] = renderer.DrawCalls();
}

// No boxes gives the cost of the bare scene, against which the other two counts can be read. The
// fixed number of iterations gives each count the same 300 measured frames.
BENCHMARK(DrawBoxes)
    ->Arg(0)
    ->Arg(150)
    ->Arg(450)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace brakkon

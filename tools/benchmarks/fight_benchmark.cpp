/*
 * Plays the same 20 seconds of a sustained fight, undrawn at four cube counts and drawn flat out
 * or paced at the default one.
 */
#include "benchmarks/timed_game.h"
#include "benchmarks/worst_fight.h"

namespace brakkon {
namespace {

constexpr double kFightSeconds = 20;

void Fight(benchmark::State& state, Drawing drawing) {
  TimedGame timed(WorstFight::Record(), drawing);
  WorstFight fight(timed.game, timed.player, state.range(0));
  // Drops the frames of launch and setup, so that they don't count as the fight's.
  timed.TakeFrames();
  for (auto _ : state) fight.Play(kFightSeconds);
  timed.Report(state);
}

BENCHMARK_CAPTURE(Fight, step, Drawing::None)->Arg(50)->Arg(150)->Arg(300)->Arg(600)->Apply(Once);
BENCHMARK_CAPTURE(Fight, drawn, Drawing::FlatOut)->Arg(WorstFight::kCubes)->Apply(Once);
BENCHMARK_CAPTURE(Fight, paced, Drawing::Paced)->Arg(WorstFight::kCubes)->Apply(Once);

}  // namespace
}  // namespace brakkon

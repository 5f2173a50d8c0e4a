#pragma once

#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace brakkon {

// One kind of particle in an effect on a canvas. A Vec2 named for a single quantity is the range that it is drawn from.
struct CanvasEmitter {
  // A picture's name in the art folder; without one the particles are slips of paper.
  std::string sprite;
  // Thrown at once by Play, and per second from then until Stop.
  int burst = 0;
  float rate = 0;
  Vec2 life{0.6f, 1};
  Vec2 size{16, 28};
  // The size at the end of life, as a share of the first.
  float endScale = 1;
  Vec2 speed{0, 0};
  // Degrees anticlockwise from the right.
  Vec2 direction{0, 360};
  // Degrees per second, either way.
  float spin = 0;
  float gravity = 0;
  // The rate per second at which speed is lost.
  float drag = 0;
  std::vector<Color> colors{kWhite};
  bool additive = false;
};

// Particles that start anywhere in the widget's rectangle. They run in real time, like the panels that show them.
class CanvasParticles : public Widget {
 public:
  explicit CanvasParticles(std::vector<CanvasEmitter> emitters);

  void Play();
  // Those in flight live on.
  void Stop() { playing_ = false; }
  void StopAndClear();
  size_t ParticleCount() const { return particles_.size(); }

  void Update() override;
  void OnDisable() override { StopAndClear(); }
  void Draw(Painter& painter, const Spot& spot) const override;

 private:
  struct Source {
    CanvasEmitter emitter;
    std::string path;
    // The fraction of a particle that the rate has earned.
    float owed = 0;
  };

  struct Particle {
    const Source* source;
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float life;
    Color color;
    float age = 0;
  };

  void Emit(const Source& source, int count);

  std::vector<Source> sources_;
  std::vector<Particle> particles_;
  bool playing_ = false;
};

}  // namespace brakkon

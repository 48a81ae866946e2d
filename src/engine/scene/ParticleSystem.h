// A burst of particles, defined by a property list (docs/assets.md has its keys). It plays once from its position and
// then removes itself.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    /// A definition that cannot be read is logged, and gives a system without particles.
    explicit ParticleSystem(std::string_view path);

    void draw(DrawList& list, const Placement& placement) const override;

private:
    struct Definition;
    struct Library;

    /// A particle's flight is settled at its birth, so drawing needs only the time.
    struct Particle {
        float birth;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float spin;
        float startSize;
        float endSize;
    };

    std::shared_ptr<const Definition> definition_;
    std::vector<Particle> particles_;
    float age_ = 0;
};

}  // namespace engine

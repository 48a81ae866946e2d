/*
 * Plays a burst of particles whose courses are settled at random in the constructor. Each draw
 * computes their state afresh from the system's age, so no particle is updated between frames.
 * `Library` loads definitions by path and shares them, pictures included, among systems. The "age"
 * timer is the only thing that moves time on, and it removes the node once the last particle has
 * ended.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "engine/core/Singleton.h"
#include "engine/graphics/DrawList.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr float kMaxCount = 1000;

struct Varying {
    float mean;
    float variance;
};

// Reads the mean under `key` and the variance under the same key with "Variance" added, such as
// "life" and "lifeVariance".
Varying varying(const PropertyList& list, const std::string& key) {
    return {list[key].number(), list[key + "Variance"].number()};
}

Texture* loadPicture(const std::string& path) {
    auto bitmap = Bitmap::load(path);
    return bitmap ? new Texture(std::move(*bitmap)) : nullptr;
}

}  // namespace

struct ParticleSystem::Definition {
    Definition() = default;
    explicit Definition(const PropertyList& list)
        : picture(loadPicture(list["image"].text)),
          count(varying(list, "count")),
          duration(varying(list, "duration")),
          life(varying(list, "life")),
          speed(varying(list, "speed")),
          angle(varying(list, "angle")),
          spin(varying(list, "spin")),
          startSize(varying(list, "startSize")),
          endSize(varying(list, "endSize")),
          spread{list["spreadX"].number(), list["spreadY"].number()},
          gravity{list["gravityX"].number(), list["gravityY"].number()},
          startOpacity(std::clamp(list["startOpacity"].number(), 0.0f, 1.0f)),
          endOpacity(std::clamp(list["endOpacity"].number(), 0.0f, 1.0f)),
          blend(list["additive"].number() != 0 ? Blend::Additive : Blend::Normal) {}

    SpriteFrame picture;
    Varying count{}, duration{}, life{}, speed{}, angle{}, spin{}, startSize{}, endSize{};
    Vec2 spread;
    Vec2 gravity;
    float startOpacity = 0;
    float endOpacity = 0;
    Blend blend = Blend::Normal;
};

/// Forty systems may start in one frame, so each of the few definitions is read once and kept.
struct ParticleSystem::Library : Singleton<Library> {
    std::shared_ptr<const Definition> get(std::string_view path) {
        auto& definition = definitions[std::string(path)];
        // A file that fails to load leaves an empty definition, which is kept as well, so the file
        // is not tried again. Its count is 0, so such a system draws nothing and removes itself at
        // its first tick.
        if (!definition) {
            const auto list = PropertyList::load(path);
            definition = list ? std::make_shared<Definition>(*list) : std::make_shared<Definition>();
        }
        return definition;
    }

    float draw(Varying value) {
        // The variance is the greatest distance from the mean, evenly spread: a mean of 10 and a
        // variance of 2 give 8 to 12.
        return value.mean + value.variance * std::uniform_real_distribution(-1.0f, 1.0f)(dice);
    }

    std::map<std::string, std::shared_ptr<const Definition>> definitions;
    std::minstd_rand dice;  ///< Its own, so that decoration takes no draws from the games.
};

ParticleSystem::ParticleSystem(std::string_view path) : definition_(Library::getInstance()->get(path)) {
    Library& library = *Library::getInstance();
    const Definition& kind = *definition_;
    // Clamped before the cast, because a negative count must not reach `reserve` and a huge one
    // would not fit an int.
    const int count = static_cast<int>(std::clamp(library.draw(kind.count), 0.0f, kMaxCount));
    const float duration = library.draw(kind.duration);

    float end = 0;
    particles_.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Rotations are clockwise, so the minus sign makes the definition's angles run
        // anticlockwise from the right.
        const Transform heading = Transform::placing({}, -library.draw(kind.angle));
        // Births are spaced evenly: 4 particles over 2 seconds appear at 0, 0.5, 1 and 1.5. A
        // count of 0 never gets here to divide.
        particles_.push_back({.birth = duration * static_cast<float>(i) / static_cast<float>(count),
                              .life = library.draw(kind.life),
                              .origin = {library.draw({0, kind.spread.x}), library.draw({0, kind.spread.y})},
                              .velocity = heading.apply({library.draw(kind.speed), 0}),
                              .spin = library.draw(kind.spin),
                              .startSize = library.draw(kind.startSize),
                              .endSize = library.draw(kind.endSize)});
        // Lives vary, so the last particle born need not be the last to end.
        end = std::max(end, particles_.back().birth + particles_.back().life);
    }

    schedule("age", 0, [this, end](float seconds) {
        age_ += seconds;
        if (age_ >= end) removeFromParent();
    });
}

void ParticleSystem::draw(DrawList& list, const Placement& placement) const {
    const Definition& kind = *definition_;
    Placement own = placement;
    for (const Particle& particle : particles_) {
        const float time = age_ - particle.birth;
        // Passes over particles not yet born or already gone. A life of 0 or less is caught here
        // too, before the division below.
        if (time < 0 || time >= particle.life) continue;

        const float done = time / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, done);
        // Computes velocity times time plus half of gravity times time squared. At 2 seconds, a
        // velocity of 100 and a gravity of -50 give (100 - 50) * 2, or 100.
        const Vec2 position = particle.origin + (particle.velocity + kind.gravity * (time / 2)) * time;
        own.toWorld = placement.toWorld * Transform::placing(position, particle.spin * time, {size, size});
        own.opacity = static_cast<int>(placement.opacity * std::lerp(kind.startOpacity, kind.endOpacity, done));
        // A unit square about the origin, which the transform scales to `size`; the picture's own
        // measurements and proportions play no part.
        list.addPicture(kind.picture, {-kCenter, {1, 1}}, own, kind.blend);
    }
}

}  // namespace engine

// A tile on its way from a key to a cell. It lives for one flight, and removes itself at the end.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace nqsudoku {

class FlyNumber : public engine::Node {
public:
    explicit FlyNumber(int number);

    /// An accepted digit: it twirls on the cell and then has `landed` run.
    void flyWithShakeAndStay(engine::Vec2 target, std::function<void()> landed);
    /// A wrong digit: it shakes on the cell and returns.
    void flyWithShakeAndBack(engine::Vec2 target);
    /// Lands an accepted digit.
    void flyOverHandler() const;

private:
    float flightSecondsTo(engine::Vec2 target) const;

    std::function<void()> landed_;
};

}  // namespace nqsudoku

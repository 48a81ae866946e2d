// The page of the records that resets them, after asking once more.
#pragma once

#include "engine/scene/Layer.h"

namespace nqsudoku {

class ResetLayer : public engine::Layer {
public:
    bool init() override;
};

}  // namespace nqsudoku

// One of the four markers that turn from green to red as errors are made. It is centred on its origin.
#pragma once

#include "shared/Layout.h"

namespace nqsudoku {

class ErrorFlag : public engine::Node {
public:
    ErrorFlag() {
        addChild(sprite("error_flag_green.png"));
        red_ = addChild(sprite("error_flag_red.png"));
        setError(false);
    }

    void setError(bool error) { red_->setVisible(error); }

private:
    engine::Node* red_;
};

}  // namespace nqsudoku

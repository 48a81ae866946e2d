// An observer of the level that is being played.
#pragma once

namespace nqsudoku {

class LevelDataHandler {
public:
    virtual void levelDataChangeHandler() = 0;

protected:
    ~LevelDataHandler() = default;
};

}  // namespace nqsudoku

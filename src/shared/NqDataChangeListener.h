// An observer of a record: the player's, or a game's.
#pragma once

class NqDataChangeListener {
public:
    virtual void datachangeHandler() = 0;

protected:
    ~NqDataChangeListener() = default;
};

// An observer of the sign-in award and its countdown.
#pragma once

class SigninAwardListener {
public:
    virtual void signinAwardDataChangeHandler() = 0;

protected:
    ~SigninAwardListener() = default;
};

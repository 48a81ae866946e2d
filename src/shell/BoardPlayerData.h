// The player record: the coin balance, the day's five timed sign-in awards, and the day's advertisement awards. Its
// countdown runs from its first use, in the hall and in the games alike.
#pragma once

#include "engine/core/Singleton.h"
#include "shared/Observers.h"
#include "shell/SigninAwardListener.h"

class BoardPlayerData : public engine::Object, public engine::Singleton<BoardPlayerData> {
public:
    bool init() override;

    int getPlayerMoney() const { return playerMoney_; }
    /// Ignores an amount that is not positive.
    void addMoney(int coins);
    /// Whether a finished game is followed by an interstitial.
    bool getIsNeedAd() const { return isNeedAd_; }
    /// Stores the balance and the advertisement count, and tells the data observers.
    void saveBoardPlayerData();

    /// Seconds until the next sign-in award.
    int getCurAwardTime() const { return curAwardTime_; }
    bool isCurSigninAwardAvailable() const { return curAwardTime_ <= 0; }
    bool isReachMaxSigninAward() const;
    /// Takes the award that is due, and returns its coins: 0 if none is due.
    int getCurSigninAwardMoney();

    bool isLeftAdAward() const;
    int getAdAward() const;
    void viewedAd() { ++adCount_; }

    // An observer is told at once when it is added.
    void addAListener(NqDataChangeListener* listener) { dataListeners_.add(listener); }
    void removeAListener(NqDataChangeListener* listener) { dataListeners_.remove(listener); }
    void addASigninAwardListener(SigninAwardListener* listener) { signinListeners_.add(listener); }
    void removeASigninAwardListener(SigninAwardListener* listener) { signinListeners_.remove(listener); }

private:
    void dataChange() const { dataListeners_.notify(); }
    void startCountdown();
    void countDown();
    void writeSigninGroup() const;

    int curDate_ = 0;  ///< The day of the month on which this run began.
    int playerMoney_ = 0;
    int todayAwardIndex_ = 0;
    int curAwardTime_ = 0;
    bool isNeedAd_ = true;
    int adCount_ = 0;

    DataObservers dataListeners_;
    Observers<SigninAwardListener, &SigninAwardListener::signinAwardDataChangeHandler> signinListeners_;
};

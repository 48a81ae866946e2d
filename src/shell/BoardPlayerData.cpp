/*
 * Keeps the player's coins, the count of advertisements and the day's sign-in awards, and stores
 * them in two groups of keys. init() reads both groups and starts a timer that counts down to the
 * next award. Claiming an award moves on to the next wait, adds the coins and saves both groups,
 * after which the listeners are told.
 */
#include "shell/BoardPlayerData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::Store;

namespace {

// The coin group.
constexpr std::string_view kMoneyKey = "boardssdfnik32ls";
constexpr std::string_view kAdDateKey = "djfhakhakgak2hd";
constexpr std::string_view kAdCountKey = "dafkanadmdl";
constexpr std::string_view kNeedAdKey = "dafajjeiij39x0jdu";
// The sign-in group.
constexpr std::string_view kSigninDateKey = "boarddnfi231ds";
constexpr std::string_view kAwardIndexKey = "boardndkksn3231";
constexpr std::string_view kAwardTimeKey = "boardsdfsdfki32kksii";

struct SigninAward {
    int waitSeconds;
    int coins;
};

// In the order in which they are claimed. The last wait is also the upper limit for a stored wait
// in init(), so it must remain the longest.
constexpr std::array<SigninAward, 5> kSigninAwards{{{300, 20}, {900, 30}, {1800, 40}, {3600, 50}, {7200, 60}}};
constexpr std::array kAdAwards{30, 30, 30, 20, 20, 20, 10, 10, 10, 10};
constexpr int kLateAdAward = 1;

constexpr int kStartingMoney = 100;
constexpr int kMostMoney = std::numeric_limits<int>::max();
constexpr int kSecondsBetweenSaves = 10;
constexpr std::string_view kCountdown = "countdown";

// Keeps a stored number within 0 and max, so that the code below can index tables and subtract
// from limits without checking again.
int readClamped(std::string_view key, int fallback, int max) {
    const int stored = Store::getInstance()->getInt(key, fallback);
    const int value = std::clamp(stored, 0, max);
    if (value != stored) engine::logError("the stored value {} is {}, and is taken as {}", key, stored, value);
    return value;
}

}  // namespace

bool BoardPlayerData::init() {
    Store& store = *Store::getInstance();
    curDate_ = engine::Clock::dayOfMonth();

    playerMoney_ = readClamped(kMoneyKey, kStartingMoney, kMostMoney);
    isNeedAd_ = store.getBool(kNeedAdKey, true);
    // The count holds only for the day it was stored on. The limit is the table's size, 10, and
    // not its last index, since 10 means that the table is used up.
    if (store.getInt(kAdDateKey) == curDate_) adCount_ = readClamped(kAdCountKey, 0, kAdAwards.size());

    if (store.getInt(kSigninDateKey) == curDate_) {
        todayAwardIndex_ = readClamped(kAwardIndexKey, 0, kSigninAwards.size());
        curAwardTime_ = readClamped(kAwardTimeKey, 0, kSigninAwards.back().waitSeconds);
    } else {
        curAwardTime_ = kSigninAwards.front().waitSeconds;
        // Stores the new date at once, so that a restart on the same day goes on with the
        // countdown instead of beginning it again.
        writeSigninGroup();
        store.flush();
    }
    startCountdown();
    return true;
}

void BoardPlayerData::addMoney(int coins) {
    // A negative amount adds nothing, and a large one only fills the room that is left: at 5 below
    // the limit, 10 coins add 5. So the sum cannot overflow.
    playerMoney_ += std::clamp(coins, 0, kMostMoney - playerMoney_);
}

void BoardPlayerData::saveBoardPlayerData() {
    Store& store = *Store::getInstance();
    store.setInt(kMoneyKey, playerMoney_);
    store.setInt(kAdDateKey, curDate_);
    store.setInt(kAdCountKey, adCount_);
    store.setBool(kNeedAdKey, isNeedAd_);
    store.flush();
    dataChange();
}

// Does not flush, so that a caller can put other values into the same flush.
void BoardPlayerData::writeSigninGroup() const {
    Store& store = *Store::getInstance();
    store.setInt(kSigninDateKey, curDate_);
    store.setInt(kAwardIndexKey, todayAwardIndex_);
    store.setInt(kAwardTimeKey, curAwardTime_);
}

bool BoardPlayerData::isReachMaxSigninAward() const {
    return todayAwardIndex_ >= std::ssize(kSigninAwards);
}

int BoardPlayerData::getCurSigninAwardMoney() {
    // The first test also keeps the index below within the table.
    if (isReachMaxSigninAward() || !isCurSigninAwardAvailable()) return 0;

    const int coins = kSigninAwards[todayAwardIndex_++].coins;
    if (!isReachMaxSigninAward()) {
        // The wait now belongs to the next award: claiming the first pays 20 coins and sets 900
        // seconds. After the last there is none to set.
        curAwardTime_ = kSigninAwards[todayAwardIndex_].waitSeconds;
        startCountdown();
    }
    addMoney(coins);
    // One flush for both groups, or a kill in between would pay the award twice or not at all.
    writeSigninGroup();
    saveBoardPlayerData();
    // Comes last, so that the listeners find the new index, wait and coins in place.
    signinListeners_.notify();
    return coins;
}

bool BoardPlayerData::isLeftAdAward() const {
    return adCount_ < std::ssize(kAdAwards);
}

int BoardPlayerData::getAdAward() const {
    // Counts 0 to 2 give 30 coins and count 9 gives 10; from 10 on each gives 1. Asking does not
    // advance the count.
    return isLeftAdAward() ? kAdAwards[adCount_] : kLateAdAward;
}

void BoardPlayerData::startCountdown() {
    schedule(kCountdown, 1, [this](float) { countDown(); });
}

void BoardPlayerData::countDown() {
    // The tick that finds the award available stops the timer and leaves the wait alone, but still
    // tells the listeners below.
    if (isCurSigninAwardAvailable()) {
        unschedule(kCountdown);
    } else {
        --curAwardTime_;
    }
    // Saving at every tenth second limits what a kill can cost: at 283 seconds left the stored
    // wait is 290, so seven seconds are waited again.
    if (curAwardTime_ % kSecondsBetweenSaves == 0) {
        writeSigninGroup();
        Store::getInstance()->flush();
    }
    signinListeners_.notify();
}

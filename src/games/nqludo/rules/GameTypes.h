// The words and counts that all of ludo shares. The enumerations are stored by value, so their order is fixed.
#pragma once

#include <array>

namespace nqludo {

/// Also the number of the seat that plays it.
enum GAME_COLOR : int { kGreen, kRed, kYellow, kBlue };

inline constexpr int kSeatCount = 4;
inline constexpr std::array<GAME_COLOR, kSeatCount> kColors{kGreen, kRed, kYellow, kBlue};

enum class PlayerType { Human, Computer, None };
enum class PlayerState { Waiting, Acting, Done };
enum class GameState { Resetting, Playing, Over };

enum class PlaneStyle { Airliner, Jet, Propeller, Paper };
inline constexpr int kPlaneStyleCount = 4;

/// The rolls that launch a plane.
enum class FlyNumber { Odd, Even, FiveOrSix, Six };
inline constexpr int kFlyNumberCount = 4;

inline constexpr int kPlanesPerSeat = 4;
inline constexpr int kSix = 6;

// Route indexes.
inline constexpr int kInHangar = -1;  ///< Before its launch, after a hit, and after its arrival.
inline constexpr int kTakeoffIndex = 0;
inline constexpr int kLastRingIndex = 50;
inline constexpr int kGoalIndex = 56;

}  // namespace nqludo

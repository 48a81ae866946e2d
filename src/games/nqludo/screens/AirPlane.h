// One plane on the board. It knows how far it has come, pulses while it may be chosen and reports a tap; the board
// moves it.
#pragma once

#include "engine/scene/Node.h"
#include "games/nqludo/rules/Cells.h"
#include "games/nqludo/rules/Referee.h"

namespace nqludo {

class AirPlane : public engine::Node {
public:
    using SelectCallback = std::function<void(AirPlane&)>;

    AirPlane(PlaneId id, SelectCallback selectCallback) : id_(id), selectCallback_(std::move(selectCallback)) {}

    bool init() override;

    PlaneId getId() const { return id_; }
    GAME_COLOR getPlaneColor() const { return id_.color; }
    /// The cell of its slot in the hangar.
    int getAirportNumber() const { return hangarCell(id_.color, id_.number); }
    PlaneState getState() const { return state_; }
    int getRouteIndex() const { return state_.routeIndex; }
    bool getReachTarget() const { return state_.reached; }

    /// A plane that has arrived ignores it.
    void setSelectEnable(bool isEnabled);
    void moveToTargetInRoute(int routeIndex) { state_.routeIndex = routeIndex; }
    void reachTarget();
    /// Leaves an explosion where it stands.
    void hitByOtherPlane();

private:
    PlaneId id_;
    PlaneState state_;
    SelectCallback selectCallback_;
    bool isSelectEnable_ = false;
    Node* checkMark_ = nullptr;
};

}  // namespace nqludo

#pragma once

#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::zamrok {

// The first moments of the player's turn, in which taking the pile's card is a fifty.
class FiftyWindow {
public:
    FiftyWindow(const GraphicsController& table, const Node& button) : table(table), button(button) {}

    // Online the time runs from the discard's write, moved on by the `delay` with which this client showed it.
    Routine Open(double delay);
    bool IsOpen() const { return button.Active(); }
    void Close() { button.SetActive(false); }

private:
    bool PileIsOnOffer() const;

    const GraphicsController& table;
    Node button;
};

}  // namespace tavlo::zamrok

#pragma once

#include <QObject>

#include "platform/base/routine.h"

namespace tavlo {

class Clock;
class Random;

// How the wheel turns: a spin starts at a random speed and brakes by a random amount in each sixtieth of a second,
// on the fixed step. The sector that stops under the pointer is the prize.
class WheelMotion : public QObject {
    Q_OBJECT

public:
    static constexpr int sectorCount = 6;

    WheelMotion(Clock& clock, Random& random);

    // The sector that points up at this angle of the wheel, in degrees: sector k covers 60k - 30 to 60k + 30.
    static int SectorAt(double degrees);

    double Angle() const { return angle; }
    bool IsSpinning() const { return isSpinning; }
    // Back at the angle 0, standing, for a spin.
    void Reset();
    void SpinWheel();

signals:
    void turned();
    // Once for each spin, when the wheel stands.
    void Stopped(int sector);

private:
    Routine Turn();
    void FinalizePrize();

    Random& random;
    double angle = 0;
    double genSpeed = 0;  // Degrees in a sixtieth of a second.
    double subSpeed = 0;  // What each sixtieth takes off it.
    bool isSpinning = false;
    bool startedRotation = false;
    bool gotPrize = false;
    Routines routines;
};

}  // namespace tavlo

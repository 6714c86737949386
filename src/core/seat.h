#pragma once

#include <array>
#include <compare>
#include <cstddef>

namespace tavlo {

inline constexpr int seatCount = 4;

// One of the four places at a table, or none (-1). Play passes from a seat to its Next().
class Seat {
public:
    constexpr Seat() = default;
    constexpr explicit Seat(int index) : index(index) {}
    static constexpr Seat None() { return {}; }

    constexpr int Index() const { return index; }
    constexpr bool IsValid() const { return index >= 0 && index < seatCount; }

    // Counts round the table; negative steps go backwards.
    constexpr Seat Next(int steps = 1) const { return Seat((index + steps) & (seatCount - 1)); }
    constexpr Seat Previous() const { return Next(-1); }
    constexpr Seat Partner() const { return Next(2); }
    constexpr int Team() const { return index & 1; }
    constexpr int StepsFrom(Seat origin) const { return Next(-origin.index).index; }

    constexpr auto operator<=>(const Seat&) const = default;

private:
    int index = -1;
};

inline constexpr std::array<Seat, seatCount> allSeats{Seat(0), Seat(1), Seat(2), Seat(3)};

// One value for each seat. Indexing is checked, since seats are decoded from what other players write.
template <class T>
struct PerSeat : std::array<T, seatCount> {
    constexpr T& operator[](Seat seat) { return (*this)[seat.Index()]; }
    constexpr const T& operator[](Seat seat) const { return (*this)[seat.Index()]; }
    constexpr T& operator[](int index) { return this->at(static_cast<std::size_t>(index)); }
    constexpr const T& operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }
};

}  // namespace tavlo

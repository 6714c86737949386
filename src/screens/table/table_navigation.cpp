/*
 * Wraps the navigator with sounds, a leaving signal and panels built on first use.
 */
#include "screens/table/table_navigation.h"

#include "ui/audio/audio_manager.h"

namespace tavlo {

TableNavigation::TableNavigation(Clock& clock, const Node& canvas, AudioManager& audio)
    : navigator(clock, canvas, "HUD"), audio(audio) {}

void TableNavigation::NavigateTo(const QString& destination) {
    // Checked before the sound and the signal, so asking for the panel already on top has no
    // effect.
    if (navigator.Top() == destination) return;
    if (destination != "End") audio.PlaySound("Click");
    emit Leaving();
    NavigateToSilent(destination);
}

void TableNavigation::NavigateToSilent(const QString& destination) {
    if (navigator.Top() == destination) return;
    // `take` removes the maker, so it runs once, and before the push, so the panel exists when
    // shown.
    if (const auto make = makers.take(destination)) make();
    navigator.Push(destination, destination == "HUD");
}

void TableNavigation::NavigateBack() {
    const QString top = navigator.Top();
    if (navigator.navigationStack().size() < 2 || top == "End" || top == "Connection Lost") return;
    audio.PlaySound("Back");
    emit Leaving();
    navigator.Pop();
}

}  // namespace tavlo

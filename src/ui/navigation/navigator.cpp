#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

constexpr double hideSeconds = 0.1;

bool IsHome(const QString& name) { return name == "Main" || name == "HUD"; }

}  // namespace

Navigator::Navigator(Clock& clock, const Node& canvas, const QString& home)
    : canvas(canvas), stack{home}, routines(clock) {
    ShowPanel(home, true);
}

Node Navigator::FindPanel(const QString& name) const {
    const Node panel = canvas.Find(name);
    // A table may keep its HUD beside the canvas of its other panels.
    return !panel && name == "HUD" ? canvas.Parent().Find(name) : panel;
}

void Navigator::Push(const QString& newPanel, bool resetStack, bool im) {
    Navigate(Top(), newPanel, im);
    if (resetStack) stack.clear();
    stack << newPanel;
    emit TopChanged(Top());
}

void Navigator::Pop() {
    if (stack.size() < 2) return;
    const QString from = stack.takeLast();
    Navigate(from, Top(), false);
    emit TopChanged(Top());
}

void Navigator::ShowPanel(const QString& panelName, bool im) {
    // One dialog may follow another at once, in the same panel.
    hiding.take(panelName).Stop();
    const Node panel = FindPanel(panelName);
    panel.SetActive(true);
    panel.Trigger(im ? "showIm" : "show");
}

void Navigator::HidePanel(const QString& panelName) {
    const Node panel = FindPanel(panelName);
    panel.Trigger("hide");
    hiding.take(panelName).Stop();
    hiding.insert(panelName, routines.Invoke([panel] { panel.SetActive(false); }, hideSeconds));
}

void Navigator::Navigate(const QString& from, const QString& to, bool im) {
    // Switches differ in length, so a later one could otherwise overtake an earlier and leave two panels showing.
    FinishSwitch();
    FindPanel(from).Trigger(im ? "hideIm" : "hide");
    pendingSwitch = [this, from, to, im] {
        ShowPanel(to, im);
        if (from != to) FindPanel(from).SetActive(false);
    };
    switching = routines.Invoke([this] { FinishSwitch(); }, IsHome(from) ? 0 : hideSeconds);
}

void Navigator::FinishSwitch() {
    switching.Stop();
    if (const auto finish = std::exchange(pendingSwitch, {})) finish();
}

}  // namespace tavlo

#pragma once

#include <QGuiApplication>

#include <memory>

class QQuickWindow;

namespace tavlo {

// Connects to the display and chooses how to draw on it. Without a display the program ends here, with one clear line.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv);

// Gives the window its title, and a size that suits the screen.
void DressWindow(QQuickWindow& window, const QString& title);

}  // namespace tavlo

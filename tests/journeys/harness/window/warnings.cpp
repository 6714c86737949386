/*
 * Prints Qt's debug and info messages, and turns any other into a test failure unless a living
 * ExpectedWarning claims it by its text.
 */
#include "journeys/harness/window/warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace tavlo {
namespace {

// Qt's message handler is a bare function, so this is the only way to reach it.
std::vector<ExpectedWarning*> expected;

void OnMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cerr << qUtf8Printable(message) << '\n';
    } else if (std::ranges::none_of(expected, [&](ExpectedWarning* warning) { return warning->Claims(message); })) {
        ADD_FAILURE() << "Warning: " << qUtf8Printable(message);
    }
}

}  // namespace

void FailTestsOnWarnings() { qInstallMessageHandler(OnMessage); }

ExpectedWarning::ExpectedWarning(QString text) : text(std::move(text)) { expected.push_back(this); }

ExpectedWarning::~ExpectedWarning() {
    std::erase(expected, this);
    EXPECT_TRUE(seen) << "No warning said: " << qUtf8Printable(text);
}

// The handler stops asking at the first claim, so when two expected texts match one message, only
// the older is marked as seen and the younger still needs a message of its own.
bool ExpectedWarning::Claims(const QString& warning) {
    const bool matches = warning.contains(text);
    seen |= matches;
    return matches;
}

}  // namespace tavlo

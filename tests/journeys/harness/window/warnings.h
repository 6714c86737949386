#pragma once

#include <QString>

namespace tavlo {

// From now on any warning that Qt, QML or the game logs fails the running test.
void FailTestsOnWarnings();

// While it lives, warnings that contain the text are let through. The test fails if there was none.
class ExpectedWarning {
public:
    explicit ExpectedWarning(QString text);
    ExpectedWarning(const ExpectedWarning&) = delete;
    ExpectedWarning& operator=(const ExpectedWarning&) = delete;
    ~ExpectedWarning();

    bool Claims(const QString& warning);

private:
    QString text;
    bool seen = false;
};

}  // namespace tavlo

#pragma once

#include <QCoreApplication>

#include <memory>

namespace tavlo {

// An application for test windows: no screen, no speaker and none of the developer's own files.
std::unique_ptr<QCoreApplication> MakeHeadlessApplication(int& argc, char** argv);

}  // namespace tavlo

#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace tavlo::tools {

int BenchRules(const QStringList& arguments);
int BenchServer(const QStringList& arguments);
int BenchClient(const QStringList& arguments);
// The client's benchmarks run whole games in windows without a screen.
std::unique_ptr<QCoreApplication> MakeClientApplication(int& argc, char** argv);

}  // namespace tavlo::tools

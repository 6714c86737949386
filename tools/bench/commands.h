#pragma once

#include <QStringList>

namespace tavlo::tools {

int BenchRules(const QStringList& arguments);
int BenchServer(const QStringList& arguments);

}  // namespace tavlo::tools

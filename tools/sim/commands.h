/*
 * Declares the handlers that the tool's command table binds to names.
 */
#pragma once

#include <QStringList>

namespace tavlo::tools {

int RunPlay(const QStringList& arguments);
int RunReplay(const QStringList& arguments);
int RunOnline(const QStringList& arguments);

}  // namespace tavlo::tools

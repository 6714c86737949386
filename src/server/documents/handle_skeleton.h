#pragma once

#include <QString>

namespace tavlo::server {

// What a handle looks like, so that two handles that a reader could take for one another have the same: Unicode's
// confusable skeleton of the handle with its case folded, after the Arabic letters that read the same are made one.
QString HandleSkeleton(const QString& handle);

}  // namespace tavlo::server

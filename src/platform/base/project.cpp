/*
 * Translates between title names and Project values by position.
 */
#include "platform/base/project.h"

#include <algorithm>
#include <array>

namespace tavlo {
namespace {

// Must follow the order of Project, since indexes are cast both ways: "Hearts" is 3.
constexpr std::array productNames{"Zamrok", "Whist", "Dominoes", "Hearts", "Zindo"};

}  // namespace

ProjectSelector::ProjectSelector(const QString& productName) {
    const auto found = std::find(productNames.begin(), productNames.end(), productName);
    if (found != productNames.end()) selected = static_cast<Project>(found - productNames.begin());
}

QString ProjectSelector::productName() const { return productNames[static_cast<int>(selected)]; }

}  // namespace tavlo

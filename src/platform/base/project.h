#pragma once

#include <QString>

namespace tavlo {

// The titles of this code base. Zindo has no game.
enum class Project { Zamrok, Whist, Dominoes, Hearts, Zindo };

// Says which title is running.
class ProjectSelector {
public:
    explicit ProjectSelector(Project project) : selected(project) {}
    // The name must be a title's exactly; any other selects Zamrok.
    explicit ProjectSelector(const QString& productName);

    Project project() const { return selected; }
    // "Zamrok".
    QString productName() const;
    // "ZAMROK", as in resource paths.
    QString projectName() const { return productName().toUpper(); }

private:
    Project selected = Project::Zamrok;
};

}  // namespace tavlo

/*
 * Gives each title that has a game one shared, constant rules object, and throws
 * std::invalid_argument for the others.
 */
#include "games/titles/titles.h"

#include <stdexcept>

#include "games/dominoes/rules/dominoes_rules.h"
#include "games/hearts/rules/hearts_rules.h"
#include "games/whist/rules/whist_rules.h"
#include "games/zamrok/rules/zamrok_rules.h"

namespace tavlo {

namespace {

template <class Rules>
const GameRules& Shared() {
    // Each Rules type gets its own static, built on the first call and kept until the program
    // ends, so callers may hold on to the reference.
    static const Rules rules{};
    return rules;
}

}  // namespace

const GameRules& RulesOf(Project project) {
    switch (project) {
        case Project::Zamrok: return Shared<zamrok::ZamrokRules>();
        case Project::Whist: return Shared<whist::WhistRules>();
        case Project::Dominoes: return Shared<dominoes::DominoesRules>();
        case Project::Hearts: return Shared<hearts::HeartsRules>();
        default: throw std::invalid_argument(ProjectSelector(project).productName().toStdString() + " has no game");
    }
}

}  // namespace tavlo

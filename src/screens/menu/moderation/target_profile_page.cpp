#include "screens/menu/moderation/target_profile_page.h"

#include "accounts/user_manager.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

QString Field(const TextMap& entry, const QString& key) {
    const auto found = entry.find(key);
    return found != entry.end() ? found->second : QString();
}

QString TimeOf(const TextMap& entry) {
    if (!entry.contains("createdAt")) return Field(entry, "time");
    return QDateTime::fromString(entry.at("createdAt"), Qt::ISODate).toLocalTime().toString("dd/MM/yyyy \n HH:mm:ss");
}

}  // namespace

void TargetProfilePage::GetTargetProfile(const User& user) {
    SetTarget(user);
    const auto adoptCached = [this, id = user.id](const Error&) {
        const UserPtr cached = context.users.cache.GetCachedUser(id);
        if (cached && *cached == target) SetTarget(*cached);
    };
    const auto read = [this, adoptCached](const Error& error, const UserPtr& profile) {
        if (!profile) return;
        adoptCached(error);
        context.users.social.moderation.GetPlayerReports(profile->id, {this, adoptCached});
    };
    context.users.cache.GetUserById(user.id, {this, read});
}

void TargetProfilePage::SetTarget(const User& user) {
    target = user;
    file.SetRows(FileOf(target, context));
    SelectTab(tab);
}

void TargetProfilePage::SelectTab(int which) {
    tab = which;
    UpdatReports();
    emit changed();
}

void TargetProfilePage::UpdatReports() {
    const bool warnings = tab == Warnings;
    std::vector<ComplaintRow> rows;
    QSet<QString> reporters;
    for (const TextMap& entry : warnings ? target.warnings : target.reports) {
        rows.push_back({.number = static_cast<int>(rows.size()),
                        .header = warnings ? Text{"Warnings", "تحذير"} : Text{"Reports", "تقرير"},
                        .reporterId = Field(entry, "reporter"),
                        .message = Field(entry, warnings ? "warning" : "reason"),
                        .comment = Field(entry, "comments"),
                        .time = TimeOf(entry)});
        reporters << rows.back().reporterId;
    }
    complaints.SetRows(std::move(rows));

    const auto read = [this](const Error&, const UserPtr& reporter) {
        if (reporter) NameReporter(*reporter);
    };
    for (const QString& id : reporters) context.users.cache.GetUserById(id, {this, read});
}

void TargetProfilePage::NameReporter(const User& reporter) {
    std::vector<ComplaintRow> rows = complaints.All();
    for (ComplaintRow& row : rows) {
        if (row.reporterId == reporter.id) row.reporter = '-' + reporter.handle;
    }
    complaints.SetRows(std::move(rows));
}

}  // namespace tavlo

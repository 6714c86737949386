#pragma once

#include "core/user.h"
#include "screens/menu/moderation/target_file.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

// A warning or a report.
struct ComplaintRow {
    Q_GADGET
    Q_PROPERTY(tavlo::Text header MEMBER header)
    Q_PROPERTY(QString reporter MEMBER reporter)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(QString time MEMBER time)

public:
    int number = 0;
    Text header;
    QString reporterId;
    // Empty until the profile is read.
    QString reporter = {};
    QString message;
    QString comment;
    QString time;
};

// "Target Profile": all that an administrator may know of one player.
class TargetProfilePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(QVariant summary READ Summary NOTIFY changed)
    Q_PROPERTY(int tab MEMBER tab NOTIFY changed)
    Q_PROPERTY(tavlo::Rows* complaints READ Complaints CONSTANT)
    Q_PROPERTY(tavlo::Rows* file READ File CONSTANT)

public:
    explicit TargetProfilePage(MenuShell& shell) : MenuPage(shell, "Target Profile", "TargetProfilePanel.qml") {}

    // Makes the user the target at once, and again with their full profile and their reports.
    void GetTargetProfile(const User& user);
    const User& Target() const { return target; }

    void OnOpened() override { SelectTab(Warnings); }
    Q_INVOKABLE void SelectTab(int which);

signals:
    void changed();

private:
    enum Tab { Warnings, Reports };

    QVariant Summary() const { return QVariant::fromValue(TargetSummary::Of(target, context)); }
    Rows* Complaints() { return &complaints; }
    Rows* File() { return &file; }

    void SetTarget(const User& user);
    void UpdatReports();
    void NameReporter(const User& reporter);

    User target;
    int tab = Warnings;
    RowModel<ComplaintRow> complaints{&ComplaintRow::number};
    RowModel<FileSection> file{&FileSection::name};
};

}  // namespace tavlo

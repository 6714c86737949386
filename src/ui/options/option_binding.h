#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>

#include <limits>

namespace tavlo {

class Node;
class Options;

// Ties one control to the preference that `setting` names: its value, its lock and its caption.
class OptionBinding : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString setting MEMBER setting NOTIFY configured)
    Q_PROPERTY(bool isSelector MEMBER isSelector NOTIFY configured)
    // The control's own bounds, where the title's rules give none. A stored value outside the bounds is shown as the
    // nearer one.
    Q_PROPERTY(int minimum MEMBER minimum NOTIFY configured)
    Q_PROPERTY(int maximum MEMBER maximum NOTIFY configured)
    Q_PROPERTY(int lowest READ Lowest NOTIFY updated)
    Q_PROPERTY(int highest READ Highest NOTIFY updated)
    Q_PROPERTY(int value READ Shown NOTIFY updated)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY updated)
    Q_PROPERTY(QString caption READ Caption NOTIFY updated)

public:
    Q_INVOKABLE void Choose(int value);
    // Runs the reaction that a control of this kind has when its panel is prepared, if it has one.
    void Prepare();

signals:
    void configured();
    void updated();

private:
    void classBegin() override;
    void componentComplete() override {}

    int Shown() const;
    int Lowest() const;
    int Highest() const;
    bool IsLocked() const;
    QString Caption() const;

    Options* options = nullptr;
    QString setting;
    bool isSelector = false;
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
};

// Brings the preferences behind a panel of options in line with the title's rules. The controls themselves are bound
// from the moment that they exist, so every one is in place before the first reaction runs.
void PrepareOptionsRecursive(const Node& panel);

}  // namespace tavlo

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace tavlo {

class Node;
struct MenuContext;

// The picture behind the menu.
class MenuTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its theme")
    Q_PROPERTY(int number MEMBER number NOTIFY changed)
    Q_PROPERTY(bool isSky READ IsSky NOTIFY changed)
    Q_PROPERTY(bool isFlames READ IsFlames NOTIFY changed)
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY changed)

public:
    static constexpr int accountTheme = -1;

    MenuTheme(const MenuContext& context, const Node& parent);

    // Shows the built-in picture at once, and the full one when it has been fetched.
    void SetTheme(int theme);

signals:
    void changed();

private:
    bool IsSky() const;
    bool IsFlames() const;
    void FetchFullPicture();

    const MenuContext& context;
    int number = 0;
    QUrl picture;
};

}  // namespace tavlo

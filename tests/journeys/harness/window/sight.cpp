#include "journeys/harness/window/sight.h"

#include <QFont>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <ranges>

namespace tavlo::sight {
namespace {

constexpr double faintest = 0.01;
// Shares of an item's width and height at which a press is tried: a card in a hand shows only one edge.
constexpr std::array probes{0.5, 0.3, 0.7, 0.15, 0.85, 0.06, 0.94};

bool IsDrawn(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > faintest && std::abs(item->scale()) > faintest;
}

void Collect(QQuickItem* item, const QStringList& names, qsizetype matched, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (!IsDrawn(child)) continue;
        const bool matches = child->objectName() == names[matched];
        const bool last = matched + 1 == names.size();
        if (matches && last) found.push_back(child);
        Collect(child, names, matches && !last ? matched + 1 : matched, found);
    }
}

QString OwnText(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput")) return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) return {};
    // An icon is drawn from its name, which no player reads.
    if (item->property("font").value<QFont>().family() == "Material Icons") return {};
    const bool plain = item->property("textFormat").toInt() == Qt::PlainText;
    QString text = item->property("text").toString();
    if (!plain) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The marks that keep a figure in its order are not read: "-6" is what a player sees.
    return text.remove(QRegularExpression("[\\x{2066}-\\x{2069}]"));
}

bool TakesPresses(const QQuickItem* item) {
    if (!item->isEnabled()) return false;
    // A text claims the button for its links, and passes on every other press.
    if (item->inherits("QQuickText")) return false;
    if (item->inherits("QQuickMouseArea") && !item->property("enabled").toBool()) return false;
    // An item with handlers claims every button, whether or not they want a press.
    bool hasHandler = false;
    for (const QObject* child : item->children()) {
        if (!child->inherits("QQuickPointerHandler")) continue;
        hasHandler = true;
        const bool wantsPress = !child->inherits("QQuickHoverHandler") && !child->inherits("QQuickWheelHandler");
        if (wantsPress && child->property("enabled").toBool()) return true;
    }
    const Qt::MouseButtons buttons = item->acceptedMouseButtons();
    return buttons.testFlag(Qt::LeftButton) && !(hasHandler && buttons == Qt::AllButtons);
}

// The topmost item under the pixel that takes presses, in the order in which Qt offers them.
QQuickItem* Receiver(QQuickItem* item, QPointF pixel) {
    const bool inside = item->contains(item->mapFromScene(pixel));
    if (!item->isVisible() || (item->clip() && !inside)) return nullptr;
    const bool takes = inside && TakesPresses(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (takes && child->z() < 0) break;
        if (QQuickItem* receiver = Receiver(child, pixel)) return receiver;
    }
    return takes ? item : nullptr;
}

bool IsOnScreen(const QQuickItem* item, QPointF pixel) {
    if (!QRectF({}, item->window()->size()).contains(pixel)) return false;
    for (; item; item = item->parentItem()) {
        if (!IsDrawn(item) || (item->clip() && !item->contains(item->mapFromScene(pixel)))) return false;
    }
    return true;
}

bool HoldsControl(const QQuickItem* item) {
    const bool handled =
        std::ranges::any_of(item->children(), [](auto* c) { return c->inherits("QQuickPointerHandler"); });
    const bool control = handled || (item->acceptedMouseButtons() && !item->inherits("QQuickText"));
    return control || std::ranges::any_of(item->childItems(), HoldsControl);
}

bool PressReaches(QQuickItem* item, QPointF pixel) {
    QQuickItem* receiver = Receiver(item->window()->contentItem(), pixel);
    if (!receiver) return false;
    // A mere label is tapped through the control that it lies in.
    return receiver == item || item->isAncestorOf(receiver) || (receiver->isAncestorOf(item) && !HoldsControl(item));
}

}  // namespace

std::vector<QQuickItem*> FindVisible(QQuickItem* root, const QString& path) {
    std::vector<QQuickItem*> found;
    Collect(root, path.split('/'), 0, found);
    return found;
}

QStringList VisibleTexts(QQuickItem* item) {
    QStringList texts;
    if (!IsDrawn(item)) return texts;
    if (const QString own = OwnText(item); !own.isEmpty()) texts << own;
    for (QQuickItem* child : item->childItems()) texts << VisibleTexts(child);
    return texts;
}

std::optional<QPointF> PressPoint(QQuickItem* item) {
    if (!item || !item->window() || !item->isEnabled()) return std::nullopt;
    for (const double down : probes) {
        for (const double across : probes) {
            const QPointF pixel = item->mapToScene({item->width() * across, item->height() * down}).toPoint();
            if (IsOnScreen(item, pixel) && PressReaches(item, pixel)) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace tavlo::sight

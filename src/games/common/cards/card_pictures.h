#pragma once

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

class QQuickWindow;

namespace tavlo {

// The faces of the cards as pictures, "image://cards/drawn/12" and "image://cards/back", drawn from their SVGs as the
// engine would draw the files. One pack, the faces of a style at the size that a table's cards have in the window,
// is drawn ahead, a face at a time, and kept, so that a card turned up during a hand finds its face ready. A face that
// is not ready yet, or at another size, is drawn when it is asked for, as a file would be.
class CardPictures : public QQuickImageProvider {
public:
    static constexpr const char* name = "cards";

    CardPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The pack of the classic or the drawn style at `requested` is the one kept. A pack kept before is let go; its
    // faces still on the screen stay with their items.
    void Prepare(bool classic, const QSize& requested);
    // Draws a face of the pack that is not drawn yet. False once the whole pack is drawn.
    bool DrawNext();
    // The size that a card `cardHeight` units high asks its face for in `window`, as a VectorPicture does.
    static QSize RequestedSize(double cardHeight, const QQuickWindow& window);

private:
    // A face, with the SVG's own size, which sizes its item as a file's would.
    struct Face {
        QImage image;
        QSize original;
    };
    static Face Draw(const QString& id, const QSize& requested);

    // The engine asks from its own thread for a picture that is loaded asynchronously.
    QMutex mutex;
    QString style;
    QSize requested;
    QHash<QString, Face> pack;
};

}  // namespace tavlo

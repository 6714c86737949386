/*
 * Looks at an offscreen window, waits for what should appear in it and takes its picture. Searches
 * go through the sight functions, and the waits run virtual time until a condition holds. When one
 * runs out, Fail saves a picture and throws. The window is on VirtualTime's list for as long as it
 * lives.
 */
#include "journeys/harness/window/test_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickRenderTarget>

#include <algorithm>

#include "journeys/harness/window/sight.h"

namespace tavlo {
namespace {

constexpr double longestTransition = 0.4;
// QQuickImageBase::Loading, whose class Qt keeps private.
constexpr int loading = 2;

// Hidden items are searched too. Only an image that loads asynchronously counts, and the first one
// found ends the search.
bool DecodesBelow(const QQuickItem* item) {
    if (item->inherits("QQuickImageBase") && item->property("asynchronous").toBool() &&
        item->property("status").toInt() == loading)
        return true;
    const auto children = item->childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return DecodesBelow(child); });
}

void Save(const QImage& picture, const QString& name) {
    // For a PNG, Qt takes a higher quality to mean less compression, so no detail is lost.
    constexpr int lightCompression = 80;
    const QFileInfo file(QDir(TAVLO_SHOTS), name + ".png");
    QDir().mkpath(file.path());
    EXPECT_TRUE(picture.save(file.filePath(), nullptr, lightCompression)) << qPrintable(file.filePath());
}

}  // namespace

TestWindow::TestWindow(VirtualTime& time, QSize size) : time(time) {
    time.windows.push_back(this);
    for (const auto request : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested}) {
        QObject::connect(&control, request, &window, [this] { ++redrawRequests; });
    }
    // No window system will give this window the focus, so the event is sent by hand.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focus);
    Resize(size);
}

TestWindow::~TestWindow() { std::erase(time.windows, this); }

void TestWindow::Resize(QSize size) {
    window.resize(size);
    // The content item does not follow the size of a window that is driven by a render control.
    window.contentItem()->setSize(size);
    time.Flush();
}

void TestWindow::SetMinimised(bool minimised) {
    window.setWindowState(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
    time.Flush();
}

bool TestWindow::Decoding() const { return DecodesBelow(window.contentItem()); }

std::vector<Node> TestWindow::FindAll(const QString& path) const {
    const auto items = sight::FindVisible(window.contentItem(), path);
    return {items.begin(), items.end()};
}

Node TestWindow::Find(const QString& path) const {
    const auto found = FindAll(path);
    return found.empty() ? Node() : found.front();
}

QString TestWindow::Text(const QString& path) const {
    QQuickItem* item = path.isEmpty() ? window.contentItem() : Find(path).Item();
    return item ? sight::VisibleTexts(item).join('\n') : QString();
}

bool TestWindow::CanTap(const QString& path) const { return static_cast<bool>(FindTappable(path)); }

Node TestWindow::FindTappable(const QString& path) const {
    // Several items can share a path, so one that is covered or disabled is passed over for the
    // next.
    for (const Node& node : FindAll(path)) {
        if (sight::PressPoint(node.Item())) return node;
    }
    return {};
}

Node TestWindow::WaitFor(const QString& path, double limit) {
    if (!time.WaitUntil([&] { return Sees(path); }, limit)) Fail('"' + path + "\" never appeared");
    // Fail throws, so this line is reached only once the item is there.
    return Find(path);
}

void TestWindow::WaitForText(const QString& text, double limit) {
    if (!time.WaitUntil([&] { return Text().contains(text); }, limit)) Fail('"' + text + "\" was never shown");
}

QImage TestWindow::Picture() {
    time.Flush();
    // The render target points into this image, so both are renewed together, and only when the
    // size has changed.
    if (surface.size() != window.size()) {
        surface = QImage(window.size(), QImage::Format_RGB32);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&surface));
    }
    control.sync();
    control.render();
    // The next picture is drawn into the same surface, so the caller gets a copy of its own.
    return surface.copy();
}

QImage TestWindow::SavePicture(const QString& name, std::optional<QSize> size) {
    const QSize before = window.size();
    // Resizing comes before the wait, so transitions that it sets off can end as well.
    Resize(size.value_or(before));
    time.Wait(longestTransition);
    const QImage picture = Picture();
    Save(picture, name);
    Resize(before);
    return picture;
}

void TestWindow::Fail(const QString& why) {
    // A tool that drives windows runs outside any test.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // A slash in the name of a parameterised test would make a folder: "Sizes/Look.Fits/3" becomes
    // "Sizes_Look.Fits_3".
    const QString name =
        test ? QString("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '_') : QString("outside-tests");
    Save(Picture(), "failures/" + name);
    // Both arguments go in with one call, so a "%2" within the reason is left as it is.
    throw std::runtime_error(QString("%1; see shots/failures/%2.png").arg(why, name).toStdString());
}

}  // namespace tavlo

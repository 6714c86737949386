/*
 * Answers the plain HTTP requests: GET for pictures, GET and POST for the reset page, and "Not
 * found" for the rest. Serve splits the path from the query and picks the answer, which for a
 * submitted form comes through a callback.
 */
#include "server/net/web.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrlQuery>

#include "server/service.h"

namespace tavlo::server {
namespace {

constexpr int statusOk = 200;
constexpr int statusNotFound = 404;

WebResponse NotFound() { return {statusNotFound, "text/plain", "Not found\n"}; }

WebResponse ToResponse(const Page& page) { return {page.status, "text/html; charset=utf-8", page.html}; }

QString FormField(QByteArray form, const QString& name) {
    // In a form "+" stands for a space, which QUrlQuery does not decode. Replacing it first keeps
    // a real plus apart: "a+b%2Bc" becomes "a b+c".
    return QUrlQuery(QString::fromUtf8(form.replace('+', "%20"))).queryItemValue(name, QUrl::FullyDecoded);
}

}  // namespace

void Web::Serve(const WebRequest& request, const Answer& answer) {
    const qsizetype mark = request.target.indexOf('?');
    const QString path = QString::fromUtf8(mark < 0 ? request.target : request.target.left(mark));
    const QByteArray query = mark < 0 ? QByteArray() : request.target.mid(mark + 1);

    if (request.method == "GET") {
        answer(path == resetPath ? ToResponse(service.ShowResetPage(FormField(query, "token"))) : Picture(path));
    } else if (request.method == "POST" && path == resetPath) {
        service.SubmitResetPage(FormField(request.body, "token"), FormField(request.body, "password"),
                                [answer](const Page& page) { answer(ToResponse(page)); });
    } else {
        answer(NotFound());
    }
}

WebResponse Web::Picture(const QString& path) {
    // The whole path must match, so only names like "themes/12.jpg" or "tables_3.jpg" ever reach
    // the file system.
    static const QRegularExpression picturePath(R"(\A/resources/((?:themes/|tables_)[0-9]{1,4}\.jpg)\z)");
    const QString name = picturePath.match(path).captured(1);
    if (name.isEmpty()) return NotFound();

    if (!pictures.contains(name)) {
        QFile file(picturesDir + '/' + name);
        // A missing file is not remembered and is looked for again next time, while one that was
        // read is served from memory from then on.
        if (!file.open(QIODevice::ReadOnly)) return NotFound();
        pictures.insert(name, file.readAll());
    }
    return {statusOk, "image/jpeg", pictures.value(name), true};
}

}  // namespace tavlo::server

#include "server/auth/reset_mail.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryFile>

#include "server/auth/reset_page.h"

namespace tavlo::server {
namespace {

constexpr int sendmailTimeoutMs = 5000;

constexpr char letter[] = R"(To: %1
Subject: Reset your %2 password
MIME-Version: 1.0
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: 8bit

Follow this link to choose a new password for %2. It works once, for an hour.
افتح هذا الرابط لاختيار كلمة مرور جديدة. يعمل مرة واحدة خلال ساعة.

%3

If you did not ask for this, ignore this message.
إذا لم تطلب ذلك فتجاهل هذه الرسالة.
)";

// The recipient is read from the mail itself, so nothing that a player typed reaches the command line.
bool HandToSendmail(const QString& program, const QByteArray& mail) {
    QProcess sendmail;
    sendmail.start(program, {"-t", "-i"});
    if (!sendmail.waitForStarted(sendmailTimeoutMs)) return false;
    sendmail.write(mail);
    sendmail.closeWriteChannel();
    return sendmail.waitForFinished(sendmailTimeoutMs) && sendmail.exitStatus() == QProcess::NormalExit &&
           sendmail.exitCode() == 0;
}

// A temporary file has a fresh name, and only its owner reads it.
bool LeaveInOutbox(const QDir& dataDir, const QByteArray& mail) {
    QTemporaryFile file(dataDir.absoluteFilePath("outbox/reset-XXXXXX.eml"));
    const bool written = dataDir.mkpath("outbox") && file.open() && file.write(mail) == mail.size() && file.flush();
    file.setAutoRemove(!written);
    // On Linux the file has no name, and would vanish with its handle, until it is asked for one.
    return written && !file.fileName().isEmpty();
}

}  // namespace

bool SendResetMail(const Options& options, const QString& email, const QString& token) {
    const QString site = options.publicUrl.endsWith('/') ? options.publicUrl.chopped(1) : options.publicUrl;
    const QString link = site + resetPath + "?token=" + token;
    const QByteArray mail = QString(letter).arg(email, ProjectSelector(options.title).productName(), link).toUtf8();
    return options.sendmail.isEmpty() ? LeaveInOutbox(options.dataDir, mail) : HandToSendmail(options.sendmail, mail);
}

}  // namespace tavlo::server

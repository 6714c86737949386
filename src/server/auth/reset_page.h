#pragma once

#include <QByteArray>
#include <QString>

namespace tavlo::server {

inline constexpr char resetPath[] = "/reset";

// An HTTP answer in UTF-8 HTML. It holds a secret, so it must not be cached.
struct Page {
    int status;
    QByteArray html;
};

// The pages of a password reset, each in English and Arabic.
Page ResetFormPage(const QString& token);
Page WeakPasswordPage(const QString& token);
Page ResetDonePage();
Page DeadLinkPage();
Page ResetFailedPage();

}  // namespace tavlo::server

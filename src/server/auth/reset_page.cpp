/*
 * Builds the pages of a password reset as complete HTML answers. Each page function picks a status
 * and its two texts, and Say sets them into the shared frame. The two pages that let the player
 * type a password also put Form below the texts, which carries the token on to the next post.
 */
#include "server/auth/reset_page.h"

#include "server/base/limits.h"

namespace tavlo::server {
namespace {

enum Status { Ok = 200, BadRequest = 400, Gone = 410, Unavailable = 503 };

// The page's address can hold the token, so the referrer policy keeps it out of requests to other
// sites. In this text a percent sign before a digit marks a place to fill, while those in the
// widths stay as they are.
constexpr char frame[] = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>Reset your password</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #12201c; color: #f4efe2;
         font: 18px/1.5 "Noto Sans", "Noto Kufi Arabic", sans-serif; }
  main { width: min(24em, 80vw); padding: 1.5em; border-radius: 1em; background: #1d332c; text-align: center; }
  input, button { box-sizing: border-box; width: 100%; margin-top: .8em; padding: .7em; border: 0;
                  border-radius: .5em; font: inherit; }
  button { background: #e3b55a; color: #12201c; font-weight: bold; cursor: pointer; }
</style>
<main>
<p>%1</p>
<p lang="ar" dir="rtl">%2</p>
%3
</main>
</html>
)";

// Without an action the form posts to the page's own address, wherever a proxy has put it.
constexpr char form[] = R"(<form method="post">
<input type="hidden" name="token" value="%1">
<input type="password" name="password" aria-label="New password" autocomplete="new-password" minlength="%2" required autofocus>
<button>Save · حفظ</button>
</form>)";

// Inserts its texts as they are, so whatever comes from outside must be escaped beforehand, as
// Form does with the token.
Page Say(Status status, const QString& english, const QString& arabic, const QString& below = {}) {
    return {status, QString(frame).arg(english, arabic, below).toUtf8()};
}

QString Form(const QString& token) {
    return QString(form).arg(token.toHtmlEscaped(), QString::number(limits::shortestPassword));
}

}  // namespace

Page ResetFormPage(const QString& token) {
    return Say(Ok, "Choose a new password.", "اختر كلمة مرور جديدة.", Form(token));
}

// A weak password does not use up the link, so the form comes back with the same token for another
// try.
Page WeakPasswordPage(const QString& token) {
    return Say(BadRequest, QString("Use at least %1 characters.").arg(limits::shortestPassword),
               QString("استخدم %1 أحرف على الأقل.").arg(limits::shortestPassword), Form(token));
}

Page ResetDonePage() {
    return Say(Ok, "Your password has been changed. Log in with it from the game.",
               "تم تغيير كلمة المرور. سجّل الدخول بها من اللعبة.");
}

Page DeadLinkPage() {
    return Say(Gone, "This link has expired or has already been used. Ask for a new one from the game.",
               "انتهت صلاحية هذا الرابط أو تم استخدامه. اطلب رابطاً جديداً من اللعبة.");
}

// Also the answer when the server is too busy to hash, which leaves the ticket in place and the
// link working.
Page ResetFailedPage() {
    return Say(Unavailable, "Something went wrong. Please try again later.", "حدث خطأ. الرجاء معاودة المحاولة لاحقا.");
}

}  // namespace tavlo::server

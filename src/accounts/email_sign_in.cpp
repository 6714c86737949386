/*
 * Passes e-mail registration, login and password resets to Auth, and adds to the outcome a text
 * for the player. The requests share Explaining, which wraps the caller's answer and looks up the
 * text by error code.
 */
#include "accounts/email_sign_in.h"

#include "accounts/failure.h"
#include "core/account_state.h"
#include "platform/base/log.h"
#include "platform/cloud/auth.h"

namespace tavlo {

Text GetErrorMessage(ErrorCode code) {
    using enum ErrorCode;
    // Built at the first call and kept. A code that is not listed gets the general text below.
    static const std::map<ErrorCode, Text> messages{
        {UserDisabled, {"This account is deactivated", "هذا الحساب معطل بواسطة الاشراف"}},
        {EmailInUse, {"Email already in use", "الايميل مستخدم بالفعل"}},
        {AlreadyLinked, {"Credential already in use", "تم التسجيل بهذه الطريقة بالفعل"}},
        {InvalidEmail, {"Invalid email", "الايميل غير صحيح"}},
        {WrongPassword, {"Wrong password", "كلمة المرور خاطئة"}},
        {TooManyRequests,
         {"User submitted too many requests", "عدد المحاولات اكثر من الحد المسموح, الرجاء العودة لاحقا"}},
        {UserNotFound, {"User not found", "هذا الحساب غير موجود, الرجاء مراجعة الايميل المدخل"}},
        {WeakPassword, {"Weak password", "كلمة المرور ضعيفة"}},
        {NotSignedIn, {"User not signed in", "لم يتم تسجيل دخول المستخدم"}},
        {MissingEmail, {"Missing email", "لا يوجد ايميل"}},
        {MissingPassword, {"Missing password", "لا توجد كلمة مرور"}},
    };
    const auto known = messages.find(code);
    return known != messages.end() ? known->second : Text{"Operation failed", "فشل في اكمال العملية"};
}

QString EmailSignIn::GetUserEmail() const {
    const auto& user = context.auth.CurrentUser();
    return user ? user->email : QString();
}

void EmailSignIn::RegisterEmail(const QString& email, const QString& password, Answer answer) {
    // With no id there is no account to link the address to. This refusal brings its own text
    // instead of the table's, and is posted so that the answer does not run inside the call.
    if (context.account.GetUserId().isEmpty()) {
        return context.clock.Post(this, [answer] { answer(NoAccount(), {"Your account is invalid"}); });
    }
    // Linking adds the address to the current user, whereas LoginEmail signs in as the address's
    // own user.
    context.auth.LinkEmail(email, password, Explaining(std::move(answer)));
}

void EmailSignIn::LoginEmail(const QString& email, const QString& password, Answer answer) {
    context.auth.SignInWithEmail(email, password, Explaining(std::move(answer)));
}

void EmailSignIn::ResetPassword(const QString& email, Answer answer) {
    context.auth.SendPasswordReset(email, Explaining(std::move(answer)));
}

Done EmailSignIn::Explaining(Answer answer) const {
    const auto explain = [answer = std::move(answer)](const Error& error) {
        if (error) TAVLO_DEBUG() << "ERROR CODE " << static_cast<int>(error.code);
        // The answer is called on success too, then with an empty text.
        answer(error, error ? GetErrorMessage(error.code) : Text());
    };
    return {this, explain};
}

}  // namespace tavlo

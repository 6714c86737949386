#include "server/documents/handle_skeleton.h"

#include <unicode/normalizer2.h>
#include <unicode/uspoof.h>

#include <memory>

namespace tavlo::server {
namespace {

constexpr UChar tatweel = u'\u0640';
constexpr UChar tehMarbuta = u'\u0629';
constexpr UChar heh = u'\u0647';
constexpr UChar alef = u'\u0627';
constexpr UChar alefWasla = u'\u0671';
// The hamza that the confusables give for the hamza above of a letter's presentation forms, and of the alef with a
// wavy hamza.
constexpr UChar highHamza = u'\u0674';

icu::UnicodeString FromQt(const QString& text) {
    return {reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size())};
}

QString ToQt(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Madda and hamza above and below, as a decomposition leaves them on alef, waw and yeh.
bool IsHamzaOrMadda(UChar c) { return c >= u'\u0653' && c <= u'\u0655'; }

// Unicode's confusables make Farsi yeh and alef maksura one with yeh, keheh one with kaf, and each presentation form
// one with its letter, but keep the alef forms, waw and yeh with hamza, teh marbuta and the elongating tatweel apart
// from the letters that they read as. Those are made one here: the marks that a decomposition leaves go, with the
// tatweel and the high hamza, alef wasla becomes alef and teh marbuta heh.
icu::UnicodeString AsArabicReads(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? decomposition->normalize(text, status) : text;
    if (U_FAILURE(status)) return text;
    icu::UnicodeString read;
    for (int32_t at = 0; at < decomposed.length(); ++at) {
        const UChar c = decomposed.charAt(at);
        if (IsHamzaOrMadda(c) || c == tatweel || c == highHamza) continue;
        read.append(c == tehMarbuta ? heh : c == alefWasla ? alef : c);
    }
    return read;
}

struct SpoofCheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Set up once; its skeletons may then be asked for from any thread.
const USpoofChecker* Checker() {
    static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, SpoofCheckerClose> opened(uspoof_open(&status));
        uspoof_setChecks(opened.get(), USPOOF_CONFUSABLE, &status);
        if (U_FAILURE(status)) qFatal("The confusables of Unicode cannot be loaded: %s", u_errorName(status));
        return opened;
    }();
    return checker.get();
}

}  // namespace

QString HandleSkeleton(const QString& handle) {
    icu::UnicodeString folded = FromQt(handle);
    folded.foldCase();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString firstPass;
    icu::UnicodeString skeleton;
    // The confusables turn a presentation form of alef, waw or yeh with hamza into the letter and the high hamza, and
    // one of teh marbuta into teh marbuta, so the Arabic reading goes after them too, and they again after it.
    uspoof_getSkeletonUnicodeString(Checker(), 0, AsArabicReads(folded), firstPass, &status);
    uspoof_getSkeletonUnicodeString(Checker(), 0, AsArabicReads(firstPass), skeleton, &status);
    if (U_FAILURE(status)) return handle.toLower();
    // A skeleton may hold capitals, as in the mapping of "|" to "l", and folding keeps it stable.
    return ToQt(skeleton.foldCase());
}

}  // namespace tavlo::server

/*
 * Makes random ids and tokens, and the hashes stored in place of tokens and passwords. A token is
 * long and random, so a fast hash without salt is enough and lets its ticket be looked up by that
 * hash. A password gets a slow, salted hash, which can only be verified, not looked up.
 */
#include "server/auth/secrets.h"

#include <sodium.h>

#include <string_view>

#include "server/base/options.h"

namespace tavlo::server {
namespace {

constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Each of the 62 characters gives about 5.95 bits: 43 make 256, while 42 would make only 250.
constexpr int tokenLength = 43;  // 256 bits

// Keyboards differ in how they compose the same letters.
QByteArray PasswordBytes(const QString& password) { return password.normalized(QString::NormalizationForm_C).toUtf8(); }

}  // namespace

void InitSecrets() {
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0) throw StartError("The system has no secure source of random numbers.");
}

QString RandomId(int length, Random* draws) {
    const auto size = static_cast<int>(alphabet.size());
    QString id(length, Qt::Uninitialized);
    for (QChar& letter : id) letter = QLatin1Char(alphabet[draws ? draws->Range(0, size) : randombytes_uniform(size)]);
    return id;
}

QString NewToken() { return RandomId(tokenLength); }

QByteArray HashToken(const QString& token) {
    const QByteArray bytes = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), nullptr, 0);
    return hash;
}

QByteArray HashPassword(const QString& password, bool cheaply) {
    const QByteArray bytes = PasswordBytes(password);
    // The costs and the salt are written into the hash, so PasswordMatches needs no flag and
    // verifies cheap and dear hashes alike.
    const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    const int failed =
        crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), passes, memory, crypto_pwhash_ALG_ARGON2ID13);
    return failed ? QByteArray() : QByteArray(hash);
}

bool PasswordMatches(const QByteArray& hash, const QString& password) {
    const QByteArray bytes = PasswordBytes(password);
    // An empty hash matches no password.
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
}

}  // namespace tavlo::server

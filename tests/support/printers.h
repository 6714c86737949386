#pragma once

#include <QString>

#include <ostream>

// Makes a failed expectation show the text rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

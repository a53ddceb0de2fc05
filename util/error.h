#pragma once
// Errors of the program are exceptions carrying a class name (shown by the
// error capture) and the text to show.
#include <QString>
#include <exception>
#include <string>

namespace bx::util {

class Error : public std::exception {
public:
    explicit Error(QString message, QString className = QStringLiteral("Exception"))
        : m_message(std::move(message)), m_class(std::move(className)), m_utf8(m_message.toStdString()) {}
    const char *what() const noexcept override { return m_utf8.c_str(); }
    const QString &message() const { return m_message; }
    const QString &className() const { return m_class; }

private:
    QString m_message;
    QString m_class;
    std::string m_utf8;
};

// A value that does not convert (a port that is not a number, an amount out of range).
class ConvertError : public Error {
public:
    explicit ConvertError(QString message) : Error(std::move(message), QStringLiteral("EConvertError")) {}
};

} // namespace bx::util

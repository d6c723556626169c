#pragma once

#include <QString>
#include <stdexcept>

// Every failure while encoding or drawing a symbol. The message is the exact text
// that ends up as the result of an item list, so it is kept as a QString.
class SymbolError : public std::runtime_error
{
public:
    explicit SymbolError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

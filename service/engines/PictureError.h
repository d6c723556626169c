#pragma once

#include <QString>

#include <stdexcept>

// A picture that cannot be read where the job insists on it (an unreadable ".bmp"), or that
// does not fit the job's budget; its message ends the item list and becomes the result text.
class PictureError : public std::runtime_error
{
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

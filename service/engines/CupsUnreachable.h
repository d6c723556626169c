#pragma once

#include <QString>

#include <stdexcept>

// CUPS could not be reached or gave no answer: the connection was refused, the scheduler died
// or is starting, or it stayed silent past the time-out. Unlike a refusal by CUPS (no such
// queue, a job it will not take), the same job may be sent again once CUPS answers.
class CupsUnreachable : public std::runtime_error
{
public:
    explicit CupsUnreachable(const QString& why) : std::runtime_error(why.toStdString()) {}
};

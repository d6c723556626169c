#pragma once

#include <QString>

#include <functional>

// Asks a person whether a web site may print (UnknownOrigins=ask in window mode). The window
// shows a message box; tests answer through their own implementation. Without one (headless)
// the service treats the question as answered "no".
class TOriginQuestion
{
public:
    virtual ~TOriginQuestion() = default;
    // Must not block: answer is called later, on the main thread, exactly once.
    virtual void ask(const QString& origin, std::function<void(bool allowed)> answer) = 0;
};

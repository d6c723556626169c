#pragma once

#include <QString>

#include <functional>

// Questions open at once about web sites (UnknownOrigins=ask): a page from yet another site is
// refused as a headless service refuses it, and asked about at a later job once one is answered.
inline constexpr int kMaxOpenOriginQuestions = 3;

// Asks a person whether a web site may print (UnknownOrigins=ask in window mode). The window
// shows a message box; tests answer through their own implementation. Without one (headless)
// the service treats the question as answered "no".
class TOriginQuestion
{
public:
    virtual ~TOriginQuestion() = default;
    // Must not block: answer is called later, on the main thread, exactly once, unless the
    // question is withdrawn first.
    virtual void ask(const QString& origin, std::function<void(bool allowed)> answer) = 0;
    // The question about origin is no longer needed (its pages have gone): it closes, and its
    // answer is never called. Nothing happens when no question about origin is open.
    virtual void withdraw(const QString& origin) = 0;
};

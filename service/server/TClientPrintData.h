#pragma once

#include <QString>

// One queued job: who sent it (the reply goes to Guid), on which document, and its text
// without the separator that ended it.
struct TClientPrintData
{
    QString IP;
    QString Port;
    QString Guid;
    QString Document;
    QString ReceiveData;
};

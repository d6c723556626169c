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
    qint64 JournalSeq = 0;   // its row in the job journal; 0 when it has none
    QString ClientId = {};   // a job of /jobs: its page hears of it through the journal, not by a reply
    QString Refusal = {};    // not printed: in its turn this line is logged and the job answered -1
};

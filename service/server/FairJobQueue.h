#pragma once

#include "service/server/TClientPrintData.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>

// The jobs waiting for the worker, one line per connection (by Guid). Connections take turns:
// each turn serves the head of one connection's line, and when the turn is over (the next job
// is taken) that connection goes to the back of the round if it has more. A connection that
// sends its first job while another's job is under way is therefore next: a page that sends
// many slow jobs holds another page's order for one job's time, not for all of its jobs. A
// connection's own jobs keep the order they came in, so its replies do too. Not guarded: the
// owner locks.
class FairJobQueue
{
public:
    void enqueue(TClientPrintData job);
    // The job whose turn it is; the turn taken before it is over. False when none waits.
    bool takeNext(TClientPrintData* job);
    void clear();

    bool isEmpty() const { return m_size == 0; }
    qsizetype size() const { return m_size; }
    // Jobs of this connection still waiting (the one under way not included).
    qsizetype waitingFor(const QString& guid) const;
    // What the waiting jobs hold in memory, as jobBytes counts it.
    qint64 bytes() const { return m_bytes; }
    // Every waiting job in the order the worker will take them.
    QList<TClientPrintData> jobsInTurnOrder() const;

    // What one job holds in memory: its texts, two bytes per character.
    static qint64 jobBytes(const TClientPrintData& job);

private:
    QHash<QString, QQueue<TClientPrintData>> m_lines;   // never holds an empty line
    QQueue<QString> m_round;                            // connections with a line, next turn first
    QString m_inTurn;   // whose job was taken last; its line, if any, is not in the round yet
    qsizetype m_size = 0;
    qint64 m_bytes = 0;
};

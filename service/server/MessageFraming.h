#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Job texts arrive over WebSocket messages, each job ended by a grave accent; one message may
// carry several jobs and one job may span several messages.

inline constexpr QChar kJobSeparator = u'`';

// Cuts a message into its non-empty pieces. Separators are the grave accent, CR, LF and the
// end of the scan; the scan stops at the first U+0000. CR and LF are skipped at the start of a
// piece. The grave accent ends a job wherever it stands. Within one job (the text between two
// grave accents), an apostrophe or a quotation mark that the same character closes later in
// that job opens a quoted stretch, and CR and LF inside it do not cut. A quote with no closing
// partner in its job is an ordinary character. Quotes stay in the piece. Each message is
// scanned alone: a quote left open in a buffered message does not carry into the next one.
QStringList SplitMessage(QStringView message);

// Feeds one message of a connection through its partial-text buffer and answers the complete
// job texts in order. The buffer is updated in place: it keeps the text that still waits for
// its separator.
QStringList FrameMessage(QString& buffer, const QString& message);

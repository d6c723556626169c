#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Job texts arrive over WebSocket messages, each job ended by a grave accent; one message may
// carry several jobs and one job may span several messages.

inline constexpr QChar kJobSeparator = u'`';

// Cuts a message into its non-empty pieces. Separators are the grave accent, CR, LF and the
// end of the scan; the scan stops at the first U+0000. CR and LF are skipped at the start of a
// piece. An apostrophe or a quotation mark opens a quoted stretch closed only by the same
// character (or the end of the scan); separators inside it do not cut. Quotes stay in the piece.
QStringList SplitMessage(QStringView message);

// Feeds one message of a connection through its partial-text buffer and answers the complete
// job texts in order. The buffer is updated in place: it keeps the text that still waits for
// its separator.
QStringList FrameMessage(QString& buffer, const QString& message);

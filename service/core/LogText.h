#pragma once

#include <QString>

// A log line quotes what peers send (job text, Origin, Host, request targets) as one line of
// plain text: CR, LF and TAB become \r, \n, \t, other controls (C0, DEL, C1) \xNN, and the
// line and paragraph separators and the bidirectional controls \uNNNN, so that a quoted value
// can neither start a line of its own nor ring, colour or reorder the reader's terminal.
// Every line the service logs passes through it once more on its way out; a line without such
// characters comes back as it was.
QString EscapeLogControls(const QString& line);

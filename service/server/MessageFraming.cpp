#include "service/server/MessageFraming.h"

#include <algorithm>

namespace {
bool isLineBreak(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// True when something besides controls and spaces (U+0000..U+0020) is left after trimming.
bool hasVisibleText(const QString& piece)
{
    return std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return c.unicode() > 0x20; });
}
}   // namespace

QStringList SplitMessage(QStringView message)
{
    const char16_t* const data = message.utf16();
    const qsizetype size = message.size();
    const qsizetype nul = message.indexOf(QChar(u'\0'));   // vectorised search
    const qsizetype end = nul < 0 ? size : nul;
    const QStringView scan = message.first(end);

    QStringList pieces;
    qsizetype i = 0;
    while (i < end) {
        // A grave accent always ends a job: a quote pairs only with a partner in the same job,
        // so O'Brien in one job and D'Angelo in the next stay two jobs with two replies.
        qsizetype jobEnd = scan.indexOf(kJobSeparator, i);
        if (jobEnd < 0)
            jobEnd = end;
        const QStringView job = scan.first(jobEnd);
        // Once a quote character has no closing partner left in the job, none of its later
        // occurrences has one either: remembering that keeps the scan linear.
        bool apostropheUnpaired = false;
        bool quotationUnpaired = false;
        while (i < jobEnd) {
            while (i < jobEnd && isLineBreak(data[i]))
                ++i;
            const qsizetype start = i;
            for (; i < jobEnd; ++i) {
                const char16_t c = data[i];
                if (c > u'\'')
                    continue;   // above every line break and quote: the common case
                if (c == u'\'' || c == u'"') {
                    // A quote opens a stretch only when the same character closes it later in
                    // the job; an unpaired one (O'Brien, 12" pizza) is an ordinary character.
                    bool& unpaired = c == u'\'' ? apostropheUnpaired : quotationUnpaired;
                    if (unpaired)
                        continue;
                    const qsizetype close = job.indexOf(QChar(c), i + 1);
                    if (close < 0)
                        unpaired = true;
                    else
                        i = close;   // line breaks inside the stretch do not cut
                } else if (isLineBreak(c)) {
                    break;
                }
            }
            if (i > start)
                pieces.append(message.sliced(start, i - start).toString());
            if (i < jobEnd)
                ++i;   // past the line break
        }
        i = jobEnd + 1;   // past the grave accent (or the end)
    }
    return pieces;
}

QStringList FrameMessage(QString& buffer, const QString& message)
{
    if (!message.contains(kJobSeparator)) {
        buffer.append(message);
        return {};
    }

    QStringList pieces = SplitMessage(message);
    const qsizetype n = pieces.size();
    if (n == 0)
        return {};   // only separators: a waiting buffer stays as it is

    QStringList jobs;
    jobs.reserve(n);
    jobs.append(buffer.isEmpty() ? std::move(pieces.first()) : buffer + pieces.first());
    buffer.clear();
    for (qsizetype k = 1; k + 1 < n; ++k)
        jobs.append(std::move(pieces[k]));
    if (n >= 2) {
        QString& last = pieces.last();
        if (hasVisibleText(last)) {
            if (message.back() == kJobSeparator)
                jobs.append(std::move(last));
            else
                buffer = std::move(last);
        }
    }
    return jobs;
}

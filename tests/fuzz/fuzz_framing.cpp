// Message framing: the input is cut into messages at every 0x01 byte and fed through one
// connection's buffer; each message is also split on its own.
#include "service/server/MessageFraming.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    QString buffer;
    for (const QStringView message : QStringView(text).split(QChar(u'\x01'))) {
        SplitMessage(message);
        for (const QString& job : FrameMessage(buffer, message.toString()))
            if (job.isEmpty())
                __builtin_trap();   // framing never hands on an empty job
    }
    return 0;
}
